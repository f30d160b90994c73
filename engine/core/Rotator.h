#pragma once

#include "core/Vector.h"

struct FQuat;

// An orientation in degrees: Yaw about Z (positive turns X towards Y), Pitch about Y (positive lifts X
// towards Z), Roll about X (positive lowers Y towards -Z). Applied roll first, then pitch, then yaw.
struct FRotator
{
    float Pitch = 0.f;
    float Yaw = 0.f;
    float Roll = 0.f;

    constexpr FRotator() = default;
    constexpr FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
    explicit FRotator(const FQuat& Quat);

    static const FRotator ZeroRotator;

    constexpr FRotator operator+(const FRotator& R) const
    {
        return {Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll};
    }
    constexpr FRotator operator-(const FRotator& R) const
    {
        return {Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll};
    }
    constexpr FRotator operator*(float S) const { return {Pitch * S, Yaw * S, Roll * S}; }
    friend constexpr FRotator operator*(float S, const FRotator& R) { return R * S; }
    constexpr FRotator operator-() const { return {-Pitch, -Yaw, -Roll}; }
    FRotator& operator+=(const FRotator& R)
    {
        Pitch += R.Pitch;
        Yaw += R.Yaw;
        Roll += R.Roll;
        return *this;
    }
    FRotator& operator-=(const FRotator& R)
    {
        Pitch -= R.Pitch;
        Yaw -= R.Yaw;
        Roll -= R.Roll;
        return *this;
    }
    constexpr bool operator==(const FRotator& R) const
    {
        return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll;
    }

    // An angle brought into [0, 360): the remainder of 360 (a quotient of 2^23 or more is used without
    // truncation, as its fraction is gone anyway), kept within [-360, 360], then lifted when negative.
    static float ClampAxis(float Angle)
    {
        const float Quotient = Angle / 360.f;
        const float Whole = FMath::Abs(Quotient) < 8388608.f ? FMath::TruncToFloat(Quotient) : Quotient;
        float R = Angle - 360.f * Whole;
        R = R < -360.f ? -360.f : (R > 360.f ? 360.f : R);
        if (R < 0.f)
        {
            R += 360.f;
        }
        return R;
    }
    // An angle brought into (-180, 180]; -180 becomes 180. NaN stays NaN.
    static float NormalizeAxis(float Angle)
    {
        float R = ClampAxis(Angle);
        if (R > 180.f)
        {
            R -= 360.f;
        }
        return R;
    }

    FRotator GetNormalized() const { return {NormalizeAxis(Pitch), NormalizeAxis(Yaw), NormalizeAxis(Roll)}; }
    void Normalize() { *this = GetNormalized(); }
    FRotator Clamp() const { return {ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll)}; }

    bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance &&
               FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
    }
    bool IsZero() const { return Pitch == 0.f && Yaw == 0.f && Roll == 0.f; }
    // Equal as orientations of each axis: the difference of each axis, normalised, is within Tolerance.
    bool Equals(const FRotator& R, float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance &&
               FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance &&
               FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
    }
    bool ContainsNaN() const
    {
        return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll);
    }

    FQuat Quaternion() const;
    // The X axis of this orientation.
    FVector Vector() const;
    FVector RotateVector(const FVector& V) const;
    FVector UnrotateVector(const FVector& V) const;

    friend std::ostream& operator<<(std::ostream& Out, const FRotator& R)
    {
        return Out << "(P=" << R.Pitch << ", Y=" << R.Yaw << ", R=" << R.Roll << ")";
    }
};

inline constexpr FRotator FRotator::ZeroRotator{0.f, 0.f, 0.f};
