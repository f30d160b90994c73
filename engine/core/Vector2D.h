/*
 * Small float value types: a vector with componentwise arithmetic, a box held as two corners plus
 * a validity flag, and per-side margins. They are plain data with public fields and no shared
 * state. Equality is exact on floats, while the vector also offers tests with a tolerance for
 * computed values.
 */
#pragma once

#include "core/MathUtility.h"

#include <ostream>

struct FVector2D
{
    float X = 0.f;
    float Y = 0.f;

    constexpr FVector2D() = default;
    constexpr FVector2D(float InX, float InY) : X(InX), Y(InY) {}

    static constexpr FVector2D ZeroVector() { return FVector2D(0.f, 0.f); }

    constexpr FVector2D operator+(const FVector2D& V) const { return {X + V.X, Y + V.Y}; }
    constexpr FVector2D operator-(const FVector2D& V) const { return {X - V.X, Y - V.Y}; }
    constexpr FVector2D operator*(const FVector2D& V) const { return {X * V.X, Y * V.Y}; }
    /* There is no test for zero: with IEEE floats a zero component in V gives infinity or NaN on
       that axis and leaves the other axis alone. */
    constexpr FVector2D operator/(const FVector2D& V) const { return {X / V.X, Y / V.Y}; }
    constexpr FVector2D operator*(float S) const { return {X * S, Y * S}; }
    constexpr FVector2D operator/(float S) const { return {X / S, Y / S}; }
    constexpr FVector2D operator-() const { return {-X, -Y}; }
    friend constexpr FVector2D operator*(float S, const FVector2D& V) { return V * S; }
    FVector2D& operator+=(const FVector2D& V)
    {
        X += V.X;
        Y += V.Y;
        return *this;
    }
    FVector2D& operator-=(const FVector2D& V)
    {
        X -= V.X;
        Y -= V.Y;
        return *this;
    }
    constexpr bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
    /* Each axis is tested on its own, so the accepted region is a square: with Tolerance 0.1 an
       offset of (0.08, 0.08) passes although its length is about 0.113. A NaN component fails. */
    bool Equals(const FVector2D& V, float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
    }
    bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance;
    }
    friend std::ostream& operator<<(std::ostream& Out, const FVector2D& V)
    {
        return Out << "(X=" << V.X << ", Y=" << V.Y << ")";
    }
};

/* A default box has both corners at zero and bIsValid false, which tells it apart from a real box
   of zero size at the origin. The two-corner constructor sets the flag without checking or sorting
   the corners. */
struct FBox2D
{
    FVector2D Min;
    FVector2D Max;
    bool bIsValid = false;

    constexpr FBox2D() = default;
    constexpr FBox2D(const FVector2D& InMin, const FVector2D& InMax) : Min(InMin), Max(InMax), bIsValid(true)
    {
    }

    constexpr bool operator==(const FBox2D& B) const
    {
        return Min == B.Min && Max == B.Max && bIsValid == B.bIsValid;
    }
    /* Negative on an axis where Min exceeds Max, and zero for a default box; bIsValid is not
       consulted. */
    FVector2D GetSize() const { return Max - Min; }
};

struct FMargin
{
    float Left = 0.f;
    float Top = 0.f;
    float Right = 0.f;
    float Bottom = 0.f;

    constexpr FMargin() = default;
    constexpr explicit FMargin(float Uniform) : Left(Uniform), Top(Uniform), Right(Uniform), Bottom(Uniform)
    {
    }
    /* Each argument fills two opposite sides: FMargin(4, 2) gives Left 4, Top 2, Right 4, Bottom
       2. */
    constexpr FMargin(float Horizontal, float Vertical)
        : Left(Horizontal), Top(Vertical), Right(Horizontal), Bottom(Vertical)
    {
    }
    constexpr FMargin(float InLeft, float InTop, float InRight, float InBottom)
        : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom)
    {
    }
    constexpr bool operator==(const FMargin& M) const
    {
        return Left == M.Left && Top == M.Top && Right == M.Right && Bottom == M.Bottom;
    }
    friend std::ostream& operator<<(std::ostream& Out, const FMargin& M)
    {
        return Out << "(L=" << M.Left << ", T=" << M.Top << ", R=" << M.Right << ", B=" << M.Bottom << ")";
    }
};
