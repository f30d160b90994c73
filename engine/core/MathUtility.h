#pragma once

#include "core/Types.h"

#include <algorithm>
#include <cmath>

// Single-precision constants, as the engine spells them.
inline constexpr float PI = 3.1415926535897932f;
inline constexpr float HALF_PI = 1.57079632679489661923f;
inline constexpr float TWO_PI = 6.28318530717958647692f;
inline constexpr float INV_PI = 0.31830988618f;

struct FMath
{
    template <typename T> static constexpr T Max(T A, T B) { return A < B ? B : A; }
    template <typename T> static constexpr T Min(T A, T B) { return B < A ? B : A; }
    template <typename T> static constexpr T Abs(T A) { return A < T(0) ? -A : A; }
    template <typename T> static constexpr T Clamp(T X, T Lo, T Hi)
    {
        return X < Lo ? Lo : (Hi < X ? Hi : X);
    }
    template <typename T> static constexpr T Sign(T A) { return A > T(0) ? T(1) : (A < T(0) ? T(-1) : T(0)); }

    // Float to int conversions saturate and read NaN as 0, so hostile values never reach undefined casts.
    static int32 TruncToInt(double F) { return SaturateToInt(std::trunc(F)); }
    static int32 FloorToInt(double F) { return SaturateToInt(std::floor(F)); }
    static int32 CeilToInt(double F) { return SaturateToInt(std::ceil(F)); }
    static float TruncToFloat(float F) { return std::trunc(F); }

    static bool IsNaN(float F) { return std::isnan(F); }
    static bool IsFinite(float F) { return std::isfinite(F); }
    static bool IsNearlyZero(float F, float Tolerance = SMALL_NUMBER) { return Abs(F) <= Tolerance; }

    // Float overloads only: std::pow(float, int) would promote to double.
    static float Sqrt(float F) { return std::sqrt(F); }
    static float Pow(float A, float B) { return std::pow(A, B); }
    static float Sin(float F) { return std::sin(F); }
    static float Cos(float F) { return std::cos(F); }
    static float InvSqrt(float F) { return 1.f / std::sqrt(F); }

    // A + Alpha * (B - A): at Alpha = 1 the result may differ from B in the last bit.
    template <typename T, typename U> static constexpr T Lerp(const T& A, const T& B, const U& Alpha)
    {
        return T(A + Alpha * (B - A));
    }
    // (1 - Alpha) * A + Alpha * B: exactly B at Alpha = 1.
    template <typename T> static constexpr T LerpStable(const T& A, const T& B, float Alpha)
    {
        return T((A * (1.f - Alpha)) + (B * Alpha));
    }

    // The interpolations below ease Alpha and lerp from A to B. Alpha is used as given (not clamped),
    // so values outside [0, 1] extrapolate, and the circular ones answer NaN outside their domain.
    template <typename T> static T InterpEaseIn(const T& A, const T& B, float Alpha, float Exp)
    {
        return Lerp(A, B, Pow(Alpha, Exp));
    }
    template <typename T> static T InterpEaseOut(const T& A, const T& B, float Alpha, float Exp)
    {
        return Lerp(A, B, 1.f - Pow(1.f - Alpha, Exp));
    }
    template <typename T> static T InterpEaseInOut(const T& A, const T& B, float Alpha, float Exp)
    {
        const float S = 2.f * Alpha;
        return Lerp(A, B, Alpha < 0.5f ? 0.5f * Pow(S, Exp) : 0.5f * (2.f - Pow(2.f - S, Exp)));
    }
    template <typename T> static T InterpSinIn(const T& A, const T& B, float Alpha)
    {
        return Lerp(A, B, 1.f - Cos(Alpha * HALF_PI));
    }
    template <typename T> static T InterpSinOut(const T& A, const T& B, float Alpha)
    {
        return Lerp(A, B, Sin(Alpha * HALF_PI));
    }
    template <typename T> static T InterpSinInOut(const T& A, const T& B, float Alpha)
    {
        const float S = 2.f * Alpha;
        return Lerp(A, B,
                    Alpha < 0.5f ? 0.5f * (1.f - Cos(S * HALF_PI)) : 0.5f * (Sin((S - 1.f) * HALF_PI) + 1.f));
    }
    // The end tests are exact comparisons, so the curve answers exactly 0 and 1 there.
    template <typename T> static T InterpExpoIn(const T& A, const T& B, float Alpha)
    {
        return Lerp(A, B, Alpha == 0.f ? 0.f : Pow(2.f, 10.f * (Alpha - 1.f)));
    }
    template <typename T> static T InterpExpoOut(const T& A, const T& B, float Alpha)
    {
        return Lerp(A, B, Alpha == 1.f ? 1.f : 1.f - Pow(2.f, -10.f * Alpha));
    }
    template <typename T> static T InterpExpoInOut(const T& A, const T& B, float Alpha)
    {
        const float S = 2.f * Alpha;
        float E;
        if (Alpha < 0.5f)
        {
            E = S == 0.f ? 0.f : 0.5f * Pow(2.f, 10.f * (S - 1.f));
        }
        else
        {
            E = (S - 1.f) == 1.f ? 1.f : 0.5f * (2.f - Pow(2.f, -10.f * (S - 1.f)));
        }
        return Lerp(A, B, E);
    }
    template <typename T> static T InterpCircularIn(const T& A, const T& B, float Alpha)
    {
        return Lerp(A, B, 1.f - Sqrt(1.f - Alpha * Alpha));
    }
    template <typename T> static T InterpCircularOut(const T& A, const T& B, float Alpha)
    {
        const float U = Alpha - 1.f;
        return Lerp(A, B, Sqrt(1.f - U * U));
    }
    template <typename T> static T InterpCircularInOut(const T& A, const T& B, float Alpha)
    {
        const float S = 2.f * Alpha;
        if (Alpha < 0.5f)
        {
            return Lerp(A, B, 0.5f * (1.f - Sqrt(1.f - S * S)));
        }
        const float G = S - 2.f;
        return Lerp(A, B, 0.5f * (Sqrt(1.f - G * G) + 1.f));
    }

    // Hermite interpolation between P0 and P1 with tangents T0 and T1, A in [0, 1].
    template <typename T> static T CubicInterp(const T& P0, const T& T0, const T& P1, const T& T1, float A)
    {
        const float A2 = A * A;
        const float A3 = A2 * A;
        return T((((2.f * A3) - (3.f * A2) + 1.f) * P0) + ((A3 - (2.f * A2) + A) * T0) + ((A3 - A2) * T1) +
                 (((-2.f * A3) + (3.f * A2)) * P1));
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
