#pragma once

#include "core/MathUtility.h"

#include <ostream>

// A point or direction in single precision: X forward, Y right, Z up.
struct FVector
{
    float X = 0.f;
    float Y = 0.f;
    float Z = 0.f;

    constexpr FVector() = default;
    constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
    constexpr explicit FVector(float InF) : X(InF), Y(InF), Z(InF) {}

    static const FVector ZeroVector;
    static const FVector OneVector;
    static const FVector ForwardVector;
    static const FVector RightVector;
    static const FVector UpVector;

    constexpr FVector operator+(const FVector& V) const { return {X + V.X, Y + V.Y, Z + V.Z}; }
    constexpr FVector operator-(const FVector& V) const { return {X - V.X, Y - V.Y, Z - V.Z}; }
    constexpr FVector operator*(const FVector& V) const { return {X * V.X, Y * V.Y, Z * V.Z}; }
    constexpr FVector operator/(const FVector& V) const { return {X / V.X, Y / V.Y, Z / V.Z}; }
    constexpr FVector operator*(float S) const { return {X * S, Y * S, Z * S}; }
    constexpr FVector operator/(float S) const { return {X / S, Y / S, Z / S}; }
    constexpr FVector operator-() const { return {-X, -Y, -Z}; }
    friend constexpr FVector operator*(float S, const FVector& V) { return V * S; }
    FVector& operator+=(const FVector& V)
    {
        X += V.X;
        Y += V.Y;
        Z += V.Z;
        return *this;
    }
    FVector& operator-=(const FVector& V)
    {
        X -= V.X;
        Y -= V.Y;
        Z -= V.Z;
        return *this;
    }
    FVector& operator*=(float S)
    {
        X *= S;
        Y *= S;
        Z *= S;
        return *this;
    }
    constexpr bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }

    float& operator[](int32 Index) { return Index == 0 ? X : (Index == 1 ? Y : Z); }
    float operator[](int32 Index) const { return Index == 0 ? X : (Index == 1 ? Y : Z); }

    static constexpr float DotProduct(const FVector& A, const FVector& B)
    {
        return A.X * B.X + A.Y * B.Y + A.Z * B.Z;
    }
    static constexpr FVector CrossProduct(const FVector& A, const FVector& B)
    {
        return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
    }
    static float Dist(const FVector& A, const FVector& B) { return (B - A).Size(); }
    constexpr float operator|(const FVector& V) const { return DotProduct(*this, V); }
    constexpr FVector operator^(const FVector& V) const { return CrossProduct(*this, V); }

    float Size() const { return FMath::Sqrt(SizeSquared()); }
    constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z; }
    // The unit vector in this direction, or zero when the length is below Tolerance (or not a number).
    FVector GetSafeNormal(float Tolerance = SMALL_NUMBER) const
    {
        const float SquareSum = SizeSquared();
        if (!(SquareSum > Tolerance))
        {
            return ZeroVector;
        }
        return *this * FMath::InvSqrt(SquareSum);
    }
    bool Normalize(float Tolerance = SMALL_NUMBER)
    {
        const FVector N = GetSafeNormal(Tolerance);
        if (N == ZeroVector)
        {
            return false;
        }
        *this = N;
        return true;
    }
    bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
    }
    bool IsZero() const { return X == 0.f && Y == 0.f && Z == 0.f; }
    bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z); }
    bool Equals(const FVector& V, float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance &&
               FMath::Abs(Z - V.Z) <= Tolerance;
    }
    // Component-wise reciprocal; a zero component gives zero rather than infinity.
    FVector Reciprocal() const
    {
        return {X != 0.f ? 1.f / X : 0.f, Y != 0.f ? 1.f / Y : 0.f, Z != 0.f ? 1.f / Z : 0.f};
    }
    // The orientation that points X along this direction (no roll).
    struct FRotator Rotation() const;

    friend std::ostream& operator<<(std::ostream& Out, const FVector& V)
    {
        return Out << "(X=" << V.X << ", Y=" << V.Y << ", Z=" << V.Z << ")";
    }
};

inline constexpr FVector FVector::ZeroVector{0.f, 0.f, 0.f};
inline constexpr FVector FVector::OneVector{1.f, 1.f, 1.f};
inline constexpr FVector FVector::ForwardVector{1.f, 0.f, 0.f};
inline constexpr FVector FVector::RightVector{0.f, 1.f, 0.f};
inline constexpr FVector FVector::UpVector{0.f, 0.f, 1.f};
