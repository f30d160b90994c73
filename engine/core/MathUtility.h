#pragma once

#include "core/Types.h"

#include <algorithm>
#include <cmath>

struct FMath
{
    template <typename T> static constexpr T Max(T A, T B) { return A < B ? B : A; }
    template <typename T> static constexpr T Min(T A, T B) { return B < A ? B : A; }
    template <typename T> static constexpr T Abs(T A) { return A < T(0) ? -A : A; }
    template <typename T> static constexpr T Square(T A) { return A * A; }
    template <typename T> static constexpr T Clamp(T X, T Lo, T Hi)
    {
        return X < Lo ? Lo : (Hi < X ? Hi : X);
    }
    template <typename T> static constexpr T Sign(T A) { return A > T(0) ? T(1) : (A < T(0) ? T(-1) : T(0)); }

    // Float to int conversions saturate and read NaN as 0, so hostile values never reach undefined casts.
    static int32 TruncToInt(double F) { return SaturateToInt(std::trunc(F)); }
    static int32 FloorToInt(double F) { return SaturateToInt(std::floor(F)); }
    static int32 CeilToInt(double F) { return SaturateToInt(std::ceil(F)); }
    static int32 RoundToInt(double F) { return SaturateToInt(std::floor(F + 0.5)); }
    static float TruncToFloat(float F) { return std::trunc(F); }
    static float FloorToFloat(float F) { return std::floor(F); }
    static float Fmod(float X, float Y) { return Y == 0.f ? 0.f : std::fmod(X, Y); }

    static bool IsNaN(float F) { return std::isnan(F); }
    static bool IsFinite(float F) { return std::isfinite(F); }
    static bool IsNearlyZero(float F, float Tolerance = SMALL_NUMBER) { return Abs(F) <= Tolerance; }
    static bool IsNearlyEqual(float A, float B, float Tolerance = SMALL_NUMBER)
    {
        return Abs(A - B) <= Tolerance;
    }

    static float Sqrt(float F) { return std::sqrt(F); }
    static float Pow(float A, float B) { return std::pow(A, B); }
    static float Sin(float F) { return std::sin(F); }
    static float Cos(float F) { return std::cos(F); }

    template <typename T, typename U> static constexpr T Lerp(const T& A, const T& B, const U& Alpha)
    {
        return T(A + Alpha * (B - A));
    }

private:
    static int32 SaturateToInt(double F)
    {
        if (!(F == F))
        {
            return 0;
        }
        if (F >= double(MAX_int32))
        {
            return MAX_int32;
        }
        if (F <= double(MIN_int32))
        {
            return MIN_int32;
        }
        return int32(F);
    }
};
