#pragma once

#include "core/Rotator.h"

// A rotation as a unit quaternion (X, Y, Z, W). A * B rotates by B first, then by A.
struct FQuat
{
    float X = 0.f;
    float Y = 0.f;
    float Z = 0.f;
    float W = 1.f;

    constexpr FQuat() = default;
    constexpr FQuat(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
    explicit FQuat(const FRotator& R);
    // A rotation of AngleRad radians about Axis (a unit vector), right-handed about the axis.
    FQuat(const FVector& Axis, float AngleRad);

    static const FQuat Identity;

    FQuat operator*(const FQuat& Q) const
    {
        return {W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y, W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
                W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W, W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z};
    }
    FQuat& operator*=(const FQuat& Q) { return *this = *this * Q; }
    constexpr FQuat operator*(float S) const { return {X * S, Y * S, Z * S, W * S}; }
    constexpr FQuat operator+(const FQuat& Q) const { return {X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W}; }
    constexpr FQuat operator-(const FQuat& Q) const { return {X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W}; }
    constexpr bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }

    constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
    float Size() const { return FMath::Sqrt(SizeSquared()); }
    // The unit quaternion; the identity when the length is (nearly) zero or not a number.
    FQuat GetNormalized(float Tolerance = SMALL_NUMBER) const;
    void Normalize(float Tolerance = SMALL_NUMBER) { *this = GetNormalized(Tolerance); }
    bool IsIdentity(float Tolerance = SMALL_NUMBER) const { return Equals(Identity, Tolerance); }
    // The conjugate, which is the inverse of a unit quaternion.
    constexpr FQuat Inverse() const { return {-X, -Y, -Z, W}; }
    // Same rotation within Tolerance per component; Q and -Q are the same rotation.
    bool Equals(const FQuat& Q, float Tolerance = KINDA_SMALL_NUMBER) const;
    static float Dot(const FQuat& A, const FQuat& B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z + A.W * B.W; }

    FVector RotateVector(const FVector& V) const;
    FVector UnrotateVector(const FVector& V) const { return Inverse().RotateVector(V); }
    FVector GetAxisX() const { return RotateVector(FVector::ForwardVector); }
    FVector GetAxisY() const { return RotateVector(FVector::RightVector); }
    FVector GetAxisZ() const { return RotateVector(FVector::UpVector); }
    FVector GetForwardVector() const { return GetAxisX(); }
    FVector GetRightVector() const { return GetAxisY(); }
    FVector GetUpVector() const { return GetAxisZ(); }

    // Pitch in [-90, 90], yaw and roll in (-180, 180].
    FRotator Rotator() const;

    // Spherical interpolation along the shorter arc, normalised.
    static FQuat Slerp(const FQuat& A, const FQuat& B, float Alpha);

    friend std::ostream& operator<<(std::ostream& Out, const FQuat& Q)
    {
        return Out << "(X=" << Q.X << ", Y=" << Q.Y << ", Z=" << Q.Z << ", W=" << Q.W << ")";
    }
};

inline constexpr FQuat FQuat::Identity{0.f, 0.f, 0.f, 1.f};
