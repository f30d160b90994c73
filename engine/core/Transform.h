#pragma once

#include "core/Quat.h"

// Scale, then rotation, then translation. A * B applies A first, then B, so a child's world transform
// is its relative transform times its parent's world transform.
struct FTransform
{
    FQuat Rotation = FQuat::Identity;
    FVector Translation = FVector::ZeroVector;
    FVector Scale3D = FVector::OneVector;

    FTransform() = default;
    FTransform(const FQuat& InRotation, const FVector& InTranslation,
               const FVector& InScale = FVector::OneVector)
        : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale)
    {
    }
    FTransform(const FRotator& InRotation, const FVector& InTranslation,
               const FVector& InScale = FVector::OneVector)
        : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale)
    {
    }
    explicit FTransform(const FVector& InTranslation) : Translation(InTranslation) {}

    static const FTransform Identity;

    // Rotation = B.R * A.R, Scale = A.S * B.S, Translation = B.R(B.S * A.T) + B.T.
    FTransform operator*(const FTransform& B) const;

    // The transform that undoes this one; exact for uniform scale. A zero scale component inverts to zero.
    FTransform Inverse() const;
    // This transform relative to Other: the R with R * Other == this (exact, also for non-uniform scale).
    FTransform GetRelativeTransform(const FTransform& Other) const;

    FVector TransformPosition(const FVector& V) const
    {
        return Rotation.RotateVector(Scale3D * V) + Translation;
    }
    FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }
    FVector InverseTransformPosition(const FVector& V) const
    {
        return Rotation.UnrotateVector(V - Translation) * Scale3D.Reciprocal();
    }
    FVector InverseTransformVector(const FVector& V) const
    {
        return Rotation.UnrotateVector(V) * Scale3D.Reciprocal();
    }
    FQuat InverseTransformRotation(const FQuat& Q) const { return Rotation.Inverse() * Q; }

    const FQuat& GetRotation() const { return Rotation; }
    const FVector& GetLocation() const { return Translation; }
    const FVector& GetScale3D() const { return Scale3D; }
    FRotator Rotator() const { return Rotation.Rotator(); }
    void SetTranslation(const FVector& V) { Translation = V; }

    bool Equals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return Rotation.Equals(Other.Rotation, Tolerance) &&
               Translation.Equals(Other.Translation, Tolerance) && Scale3D.Equals(Other.Scale3D, Tolerance);
    }

    friend std::ostream& operator<<(std::ostream& Out, const FTransform& T)
    {
        return Out << "(R=" << T.Rotation << ", T=" << T.Translation << ", S=" << T.Scale3D << ")";
    }
};
