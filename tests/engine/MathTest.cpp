/*
 * Pins down the numeric conventions of rotators, quaternions, transforms and interpolation: angle
 * ranges, axis directions, the order of composition and the answers for degenerate input. The
 * tests share no state. Expected values are either worked by hand or reached by a second route,
 * such as single-axis turns applied in sequence or a conversion there and back.
 */
#include "core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(MathTest, NormalizeAxisBringsAnglesIntoTheHalfOpenRange)
{
    struct FCase
    {
        float In;
        float Out;
    };
    // The lower end is open, so -180 becomes 180, while 190 - 360 gives -170 and 725 - 720 gives
    // 5.
    const FCase Cases[] = {{0.f, 0.f},      {180.f, 180.f}, {-180.f, 180.f}, {190.f, -170.f},
                           {-190.f, 170.f}, {360.f, 0.f},   {-360.f, 0.f},   {540.f, 180.f},
                           {350.f, -10.f},  {725.f, 5.f},   {-725.f, -5.f},  {179.5f, 179.5f}};
    for (const FCase& C : Cases)
    {
        EXPECT_FLOAT_EQ(FRotator::NormalizeAxis(C.In), C.Out) << C.In;
    }
    // Far beyond 2^23 * 360 the quotient is used whole: the result stays inside the range.
    for (const float Huge : {1.e9f, -7.7e8f, 3.e12f})
    {
        // Near 1e9 neighbouring floats are 64 apart, so only the range is checked, not an exact
        // angle.
        const float R = FRotator::NormalizeAxis(Huge);
        EXPECT_TRUE(R > -180.f && R <= 180.f) << Huge;
    }
    EXPECT_TRUE(std::isnan(FRotator::NormalizeAxis(NAN)));
    // ClampAxis counts upwards from zero instead: -90 + 360 = 270.
    EXPECT_FLOAT_EQ(FRotator::ClampAxis(-90.f), 270.f);
}

// The constructor takes pitch, yaw and roll in that order, in degrees.
TEST(MathTest, RotatorsTurnTheEngineAxesTheEngineWay)
{
    // Yaw turns X towards Y, pitch lifts X towards Z, roll lowers Y towards -Z.
    EXPECT_TRUE(FRotator(0.f, 90.f, 0.f).RotateVector(FVector(1, 0, 0)).Equals(FVector(0, 1, 0)));
    EXPECT_TRUE(FRotator(90.f, 0.f, 0.f).RotateVector(FVector(1, 0, 0)).Equals(FVector(0, 0, 1)));
    EXPECT_TRUE(FRotator(0.f, 0.f, 90.f).RotateVector(FVector(0, 1, 0)).Equals(FVector(0, 0, -1)));
    // Roll applies first, then pitch, then yaw.
    const FRotator R(30.f, 40.f, 50.f);
    // The innermost call acts first: roll 50, then pitch 30, then yaw 40. Another nesting would
    // give a different vector.
    const FVector Composed = FRotator(0, 40, 0).RotateVector(
        FRotator(30, 0, 0).RotateVector(FRotator(0, 0, 50).RotateVector(FVector(0.3f, -0.7f, 0.2f))));
    EXPECT_TRUE(R.RotateVector(FVector(0.3f, -0.7f, 0.2f)).Equals(Composed));
    EXPECT_TRUE(FVector(1, 1, 0).Rotation().Equals(FRotator(0, 45, 0)));
    // A drop of 1 over a horizontal length of 1 is a pitch of -45. A direction says nothing about
    // roll, which stays 0.
    EXPECT_TRUE(FVector(1, 0, -1).Rotation().Equals(FRotator(-45, 0, 0)));
}

TEST(MathTest, QuaternionsReadBackNormalisedRotators)
{
    struct FCase
    {
        FRotator In;
        FRotator Out;
    };
    // A pitch of 120 is past the pole, so it reads back as 180 - 120 = 60 with yaw and roll both
    // turned by 180.
    const FCase Cases[] = {
        {{0, 270, 0}, {0, -90, 0}},         {{10, 20, 30}, {10, 20, 30}},  {{0, -180, 0}, {0, 180, 0}},
        {{-89, 45, -120}, {-89, 45, -120}}, {{120, 0, 0}, {60, 180, 180}}, {{0, 0, 540}, {0, 0, 180}},
    };
    for (const FCase& C : Cases)
    {
        const FRotator Back = C.In.Quaternion().Rotator();
        EXPECT_TRUE(Back.Equals(C.Out, 1e-3f)) << C.In << " -> " << Back;
        EXPECT_TRUE(Back.Pitch >= -90.f && Back.Pitch <= 90.f);
        EXPECT_TRUE(Back.Yaw > -180.f && Back.Yaw <= 180.f && Back.Roll > -180.f && Back.Roll <= 180.f);
    }
    // At the poles only one of yaw and roll survives, but the orientation is the same.
    for (const FRotator Pole : {FRotator(90, 30, 10), FRotator(-90, 30, 10)})
    {
        const FRotator Back = Pole.Quaternion().Rotator();
        EXPECT_TRUE(Back.Quaternion().Equals(Pole.Quaternion(), 1e-4f)) << Back;
        EXPECT_FLOAT_EQ(Back.Pitch, Pole.Pitch);
    }
    // A zero quaternion has no length to divide by, so it becomes the identity.
    EXPECT_TRUE(FQuat(0, 0, 0, 0).GetNormalized().IsIdentity());
    EXPECT_TRUE(FQuat::Slerp(FQuat::Identity, FRotator(0, 90, 0).Quaternion(), 0.5f)
                    .Equals(FRotator(0, 45, 0).Quaternion(), 1e-5f));
}

TEST(MathTest, TransformsComposeParentAfterChildAndInvert)
{
    const FTransform Parent(FRotator(0, 90, 0), FVector(10, 0, 0), FVector(2, 3, 1));
    const FTransform Child(FRotator(0, 0, 0), FVector(1, 1, 0), FVector(1, 1, 1));
    // The left operand applies first, so a point goes through the child and then the parent.
    const FTransform World = Child * Parent;
    // T = parentRot(parentScale * childT) + parentT: (2, 3, 0) turned 90 degrees is (-3, 2, 0).
    EXPECT_TRUE(World.GetLocation().Equals(FVector(7, 2, 0))) << World;
    EXPECT_TRUE(World.GetRotation().Equals(Parent.GetRotation()));
    EXPECT_TRUE(World.GetScale3D().Equals(FVector(2, 3, 1)));
    // Back to the child, exactly undoing the non-uniform parent.
    EXPECT_TRUE(World.GetRelativeTransform(Parent).Equals(Child, 1e-5f));
    EXPECT_TRUE(
        Parent.InverseTransformPosition(Parent.TransformPosition(FVector(4, 5, 6))).Equals(FVector(4, 5, 6)));
    // The scale is uniform here because the inverse of a rotated non-uniform scale does not in
    // general fit in one rotation, translation and scale.
    const FTransform Uniform(FRotator(10, 20, 30), FVector(1, 2, 3), FVector(2.f));
    EXPECT_TRUE((Uniform * Uniform.Inverse()).Equals(FTransform::Identity, 1e-5f));
    // A zero scale inverts to zero rather than to infinity.
    EXPECT_FALSE(
        FTransform(FQuat::Identity, FVector(), FVector(0, 1, 1)).Inverse().GetScale3D().ContainsNaN());
}

TEST(MathTest, LerpStableEndsExactlyOnB)
{
    const float A = 0.1f;
    const float B = 0.7f;
    // The comparison is exact on purpose: A + (B - A) in floats can miss B by a rounding step.
    EXPECT_EQ(FMath::LerpStable(A, B, 1.f), B);
    EXPECT_EQ(FMath::LerpStable(A, B, 0.f), A);
    // With both tangents zero the curve is 3t^2 - 2t^3, which at 0.5 is 0.75 - 0.25 = 0.5.
    EXPECT_FLOAT_EQ(FMath::CubicInterp(0.f, 0.f, 1.f, 0.f, 0.5f), 0.5f);
}
