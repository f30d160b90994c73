/*
 * Converts between directions, rotators and quaternions, and composes transforms. Rotators hold
 * degrees and turn vectors by first becoming quaternions; FQuat::Rotator is the way back, reading
 * angles from the rotated axes. The conversions compute in double and round to float at the end.
 * Transforms apply scale, then rotation, then translation, and the inverse and relative forms must
 * keep matching that order.
 */
#include "core/Transform.h"

#include <cmath>

const FTransform FTransform::Identity;

namespace
{
// Converts degrees to radians and halves them in one step, as quaternions are built from half
// angles: 90 becomes pi/4.
constexpr double DegToRadHalf = 3.14159265358979323846 / 360.0;
constexpr double RadToDeg = 180.0 / 3.14159265358979323846;
} // namespace

// A direction cannot fix a roll, so roll is 0. (0, 1, 0) gives yaw 90 and pitch 0, and the zero
// vector gives no rotation because atan2(0, 0) is 0.
FRotator FVector::Rotation() const
{
    const double Yaw = std::atan2(double(Y), double(X)) * RadToDeg;
    const double Pitch = std::atan2(double(Z), std::sqrt(double(X) * X + double(Y) * Y)) * RadToDeg;
    return FRotator(float(Pitch), FRotator::NormalizeAxis(float(Yaw)), 0.f);
}

FRotator::FRotator(const FQuat& Quat)
{
    *this = Quat.Rotator();
}

// Normalizing each angle first makes 360 and 0 give the same quaternion rather than one and its
// negative. Yaw 90 alone gives Z = W = 0.7071.
FQuat FRotator::Quaternion() const
{
    // Yaw about +Z, pitch about -Y and roll about -X, composed as yaw * pitch * roll.
    const double SP = std::sin(double(NormalizeAxis(Pitch)) * DegToRadHalf);
    const double CP = std::cos(double(NormalizeAxis(Pitch)) * DegToRadHalf);
    const double SY = std::sin(double(NormalizeAxis(Yaw)) * DegToRadHalf);
    const double CY = std::cos(double(NormalizeAxis(Yaw)) * DegToRadHalf);
    const double SR = std::sin(double(NormalizeAxis(Roll)) * DegToRadHalf);
    const double CR = std::cos(double(NormalizeAxis(Roll)) * DegToRadHalf);
    return FQuat(float(CR * SP * SY - SR * CP * CY), float(-CR * SP * CY - SR * CP * SY),
                 float(CR * CP * SY - SR * SP * CY), float(CR * CP * CY + SR * SP * SY));
}

FVector FRotator::Vector() const
{
    return Quaternion().GetAxisX();
}

FVector FRotator::RotateVector(const FVector& V) const
{
    return Quaternion().RotateVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
    return Quaternion().UnrotateVector(V);
}

FQuat::FQuat(const FRotator& R)
{
    *this = R.Quaternion();
}

// Axis must have unit length for the result to be a unit quaternion; the angle is in radians.
FQuat::FQuat(const FVector& Axis, float AngleRad)
{
    const float S = FMath::Sin(0.5f * AngleRad);
    X = Axis.X * S;
    Y = Axis.Y * S;
    Z = Axis.Z * S;
    W = FMath::Cos(0.5f * AngleRad);
}

FQuat FQuat::GetNormalized(float Tolerance) const
{
    const float SquareSum = SizeSquared();
    // Written as a negated comparison so that NaN also ends up here; the finite test catches
    // infinity.
    if (!(SquareSum >= Tolerance) || !FMath::IsFinite(SquareSum))
    {
        return Identity;
    }
    return *this * FMath::InvSqrt(SquareSum);
}

bool FQuat::Equals(const FQuat& Q, float Tolerance) const
{
    const auto Near = [Tolerance](const FQuat& A, const FQuat& B)
    {
        return FMath::Abs(A.X - B.X) <= Tolerance && FMath::Abs(A.Y - B.Y) <= Tolerance &&
               FMath::Abs(A.Z - B.Z) <= Tolerance && FMath::Abs(A.W - B.W) <= Tolerance;
    };
    // A quaternion and its negative describe the same rotation, so either sign counts as equal.
    return Near(*this, Q) || Near(*this, Q * -1.f);
}

FVector FQuat::RotateVector(const FVector& V) const
{
    // v' = v + 2w (q x v) + 2 q x (q x v), with q the vector part.
    const FVector Q(X, Y, Z);
    // Needs a unit quaternion. For 90 degrees about Z and V = (1, 0, 0), T is (0, 1.414, 0); T * W
    // adds (0, 1, 0) and the last cross product adds (-1, 0, 0), giving (0, 1, 0).
    const FVector T = FVector::CrossProduct(Q, V) * 2.f;
    return V + (T * W) + FVector::CrossProduct(Q, T);
}

FRotator FQuat::Rotator() const
{
    // Read the orientation back from the rotated axes, in double precision; atan2 stays well conditioned
    // near the poles where asin would not.
    const double QX = X, QY = Y, QZ = Z, QW = W;
    const double Norm = QX * QX + QY * QY + QZ * QZ + QW * QW;
    if (!(Norm > 0.0) || !std::isfinite(Norm))
    {
        return FRotator::ZeroRotator;
    }
    // Dividing by the squared length lets a quaternion of other than unit length give the right
    // angles.
    const double S = 2.0 / Norm;
    // Columns of the rotation matrix: the images of X, Y and Z.
    const double XX = 1.0 - S * (QY * QY + QZ * QZ), XY = S * (QX * QY + QW * QZ),
                 XZ = S * (QX * QZ - QW * QY);
    const double YX = S * (QX * QY - QW * QZ), YY = 1.0 - S * (QX * QX + QZ * QZ),
                 YZ = S * (QY * QZ + QW * QX);
    const double ZZ = 1.0 - S * (QX * QX + QY * QY);
    // This is the cosine of the pitch. Near 0 both XX and XY vanish, and a yaw taken from them
    // would be rounding noise.
    const double Horizontal = std::sqrt(XX * XX + XY * XY);
    const double Pitch = std::atan2(XZ, Horizontal) * RadToDeg;
    double Yaw;
    double Roll;
    if (Horizontal > 1e-6)
    {
        Yaw = std::atan2(XY, XX) * RadToDeg;
        Roll = std::atan2(-YZ, ZZ) * RadToDeg;
    }
    else
    {
        // Looking straight up or down: only yaw minus roll (or plus) is defined; keep yaw at 0.
        Yaw = 0.0;
        // YX changes sign between looking up and looking down, hence the two cases.
        Roll = XZ > 0.0 ? std::atan2(YX, YY) * RadToDeg : std::atan2(-YX, YY) * RadToDeg;
    }
    return FRotator(float(Pitch), FRotator::NormalizeAxis(float(Yaw)), FRotator::NormalizeAxis(float(Roll)));
}

FQuat FQuat::Slerp(const FQuat& A, const FQuat& B, float Alpha)
{
    double Cos = double(A.X) * B.X + double(A.Y) * B.Y + double(A.Z) * B.Z + double(A.W) * B.W;
    // Flipping one end when the dot product is negative makes the blend take the shorter arc.
    const double Sign = Cos < 0.0 ? -1.0 : 1.0;
    Cos *= Sign;
    double WA = 1.0 - Alpha;
    double WB = Alpha;
    // Nearly equal ends keep the linear weights, since sin(Omega) would approach 0 and rounding
    // could push Cos past 1, where acos gives NaN. Otherwise, halfway from identity to 180 degrees
    // about Z, Omega is pi/2 and both weights are 0.7071, which is 90 degrees.
    if (Cos < 0.9999)
    {
        const double Omega = std::acos(Cos);
        const double InvSin = 1.0 / std::sin(Omega);
        WA = std::sin((1.0 - Alpha) * Omega) * InvSin;
        WB = std::sin(Alpha * Omega) * InvSin;
    }
    WB *= Sign;
    return FQuat(float(WA * A.X + WB * B.X), float(WA * A.Y + WB * B.Y), float(WA * A.Z + WB * B.Z),
                 float(WA * A.W + WB * B.W))
        .GetNormalized();
}

// Applies this transform first, then B. A translation of (1, 0, 0) under a B with scale 2, yaw 90
// and translation (5, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
FTransform FTransform::operator*(const FTransform& B) const
{
    FTransform Result;
    Result.Rotation = B.Rotation * Rotation;
    Result.Scale3D = Scale3D * B.Scale3D;
    Result.Translation = B.Rotation.RotateVector(B.Scale3D * Translation) + B.Translation;
    return Result;
}

FTransform FTransform::Inverse() const
{
    FTransform Result;
    Result.Rotation = Rotation.Inverse();
    Result.Scale3D = Scale3D.Reciprocal();
    // Scaling before rotating matches operator*, so multiplying a transform by its inverse cancels
    // the translation.
    Result.Translation = Result.Rotation.RotateVector(Result.Scale3D * -Translation);
    return Result;
}

FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
    const FVector InvScale = Other.Scale3D.Reciprocal();
    const FQuat InvRotation = Other.Rotation.Inverse();
    FTransform Result;
    Result.Rotation = InvRotation * Rotation;
    Result.Scale3D = Scale3D * InvScale;
    // Undoes Other in reverse order: translation, rotation, scale. With Other at (5, 0, 0), scale
    // 2 and no rotation, (9, 0, 0) becomes (2, 0, 0).
    Result.Translation = InvRotation.RotateVector(Translation - Other.Translation) * InvScale;
    return Result;
}
