/*
 * Evaluates a path through control points, giving location, direction, rotation and scale by input
 * key, distance or time. A time becomes a key directly or by way of a distance, and a distance
 * becomes a key through the table of lengths; the key then picks a segment and an alpha within it,
 * which is evaluated in local space and moved to world space on request. Edits to the points or
 * the loop flag mark the cached curve dirty. Refresh rebuilds the tangents and the table from
 * them, and has to run before the private evaluation helpers, which read the cache without
 * checking it.
 */
#include "world/SplineComponent.h"

#include <algorithm>
#include <cmath>

namespace
{
// Hermite basis and its derivative.
FVector Hermite(const FVector& P0, const FVector& T0, const FVector& P1, const FVector& T1, float A)
{
    return FMath::CubicInterp(P0, T0, P1, T1, A);
}

// The derivative is taken by A, so it equals T0 at A = 0 and T1 at A = 1. With P1 - P0 = 100 and
// both tangents 100, A = 0.5 gives 150 - 25 - 25 = 100, the even pace of a straight segment.
FVector HermiteDerivative(const FVector& P0, const FVector& T0, const FVector& P1, const FVector& T1, float A)
{
    const float A2 = A * A;
    return P0 * (6.f * A2 - 6.f * A) + T0 * (3.f * A2 - 4.f * A + 1.f) + T1 * (3.f * A2 - 2.f * A) +
           P1 * (6.f * A - 6.f * A2);
}

// Separates the types whose scale is blended with tangents from Linear and Constant, which need
// none.
bool IsCurve(ESplinePointType::Type Type)
{
    return Type == ESplinePointType::Curve || Type == ESplinePointType::CurveClamped ||
           Type == ESplinePointType::CurveCustomTangent;
}

// A clamped tangent is flat along every axis on which the point is a peak or a dip.
FVector ClampTangent(const FVector& Tangent, const FVector& Prev, const FVector& Here, const FVector& Next)
{
    FVector Result = Tangent;
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        const float In = Here[Axis] - Prev[Axis];
        const float Out = Next[Axis] - Here[Axis];
        // The differences have opposite signs at a peak or a dip: coming from 0 to 10 and going on
        // to 4 gives 10 * -6 = -60, so the axis is flattened. A product of 0, where a neighbour is
        // level with the point, flattens it too.
        if (!(In * Out > 0.f))
        {
            Result[Axis] = 0.f;
        }
    }
    return Result;
}

// The rotation whose X axis is Forward and whose Z axis is as near Up as X allows.
FQuat MakeFromXZ(const FVector& Forward, const FVector& Up)
{
    const FVector X = Forward.GetSafeNormal();
    FVector Z = Up.GetSafeNormal();
    // An Up that is zero or almost parallel to X would leave the cross product below without a
    // usable direction, so another axis takes its place.
    if (Z.IsZero() || FMath::Abs(FVector::DotProduct(X, Z)) > 0.9999f)
    {
        // World up serves unless X itself is nearly vertical; then the forward axis is used, which
        // cannot also be parallel to X.
        Z = FMath::Abs(X.Z) < 0.9999f ? FVector::UpVector : FVector::ForwardVector;
    }
    const FVector Y = FVector::CrossProduct(Z, X).GetSafeNormal();
    // Y is perpendicular to both inputs, so crossing X with Y gives a Z exactly perpendicular to
    // X, even when Up was tilted towards it.
    Z = FVector::CrossProduct(X, Y);
    // The matrix whose columns are X, Y and Z, as a quaternion.
    const double M00 = X.X, M10 = X.Y, M20 = X.Z;
    const double M01 = Y.X, M11 = Y.Y, M21 = Y.Z;
    const double M02 = Z.X, M12 = Z.Y, M22 = Z.Z;
    const double Trace = M00 + M11 + M22;
    double QX, QY, QZ, QW;
    // Each branch takes the square root for a component that is well away from zero and divides
    // the others by S, which is four times that component. The identity has a trace of 3, so S = 4
    // and QW = 1. A half turn about Z has a trace of -1 and reaches the last branch, where S = 4,
    // QZ = 1 and QW = 0.
    if (Trace > 0.0)
    {
        const double S = std::sqrt(Trace + 1.0) * 2.0;
        QW = 0.25 * S;
        QX = (M21 - M12) / S;
        QY = (M02 - M20) / S;
        QZ = (M10 - M01) / S;
    }
    else if (M00 > M11 && M00 > M22)
    {
        const double S = std::sqrt(1.0 + M00 - M11 - M22) * 2.0;
        QW = (M21 - M12) / S;
        QX = 0.25 * S;
        QY = (M01 + M10) / S;
        QZ = (M02 + M20) / S;
    }
    else if (M11 > M22)
    {
        const double S = std::sqrt(1.0 + M11 - M00 - M22) * 2.0;
        QW = (M02 - M20) / S;
        QX = (M01 + M10) / S;
        QY = 0.25 * S;
        QZ = (M12 + M21) / S;
    }
    else
    {
        const double S = std::sqrt(1.0 + M22 - M00 - M11) * 2.0;
        QW = (M10 - M01) / S;
        QX = (M02 + M20) / S;
        QY = (M12 + M21) / S;
        QZ = 0.25 * S;
    }
    return FQuat(float(QX), float(QY), float(QZ), float(QW)).GetNormalized();
}

// Five-point Gauss-Legendre nodes and weights on [-1, 1].
constexpr float GaussNodes[5] = {0.f, -0.5384693101f, 0.5384693101f, -0.9061798459f, 0.9061798459f};
// Weights pair with the nodes by index, so the two arrays must keep the same order. They add up to
// 2, the width of [-1, 1], which is why SegmentLength scales its sum by half the interval.
constexpr float GaussWeights[5] = {0.5688888889f, 0.4786286705f, 0.4786286705f, 0.2369268851f, 0.2369268851f};
} // namespace

// The cache needs no marking here because bCurveDirty starts out true.
USplineComponent::USplineComponent()
{
    Points.emplace_back(0.f, FVector(0.f, 0.f, 0.f));
    Points.emplace_back(1.f, FVector(100.f, 0.f, 0.f));
}

// Leaves the spline without points, a state that the queries handle; the closed-loop flag is kept.
void USplineComponent::ClearSplinePoints(bool /*bUpdateSpline*/)
{
    Points.clear();
    MarkDirty();
}

void USplineComponent::AddSplinePoint(const FVector& Position, ESplineCoordinateSpace::Type CoordinateSpace,
                                      bool bUpdateSpline)
{
    // Points are stored in local space, so the path follows the component when it moves.
    const FVector Local = CoordinateSpace == ESplineCoordinateSpace::World
                              ? GetComponentTransform().InverseTransformPosition(Position)
                              : Position;
    // One more than the last key places the point after all the others: with keys 0, 1, 2 the new
    // one gets 3.
    AddPoint(FSplinePoint(Points.empty() ? 0.f : Points.back().InputKey + 1.f, Local), bUpdateSpline);
}

void USplineComponent::AddPoint(const FSplinePoint& Point, bool /*bUpdateSpline*/)
{
    // The search relies on Points being sorted by InputKey. Adding key 0.5 to points at 0, 1, 2
    // inserts at index 1, and the old points 1 and 2 then become 2 and 3.
    const auto It = std::upper_bound(Points.begin(), Points.end(), Point.InputKey,
                                     [](float Key, const FSplinePoint& P) { return Key < P.InputKey; });
    Points.insert(It, Point);
    // Points sit at keys 0, 1, 2, ...
    for (size_t I = 0; I < Points.size(); ++I)
    {
        // Queries work with indices and do not read InputKey; the renumbering keeps the keys right
        // for the next insertion.
        Points[I].InputKey = float(I);
    }
    MarkDirty();
}

// The new points start with the default type, rotation and scale, so those settings of the
// replaced points are lost.
void USplineComponent::SetSplinePoints(const std::vector<FVector>& InPoints,
                                       ESplineCoordinateSpace::Type CoordinateSpace, bool bUpdateSpline)
{
    Points.clear();
    for (const FVector& Position : InPoints)
    {
        AddSplinePoint(Position, CoordinateSpace, bUpdateSpline);
    }
    // Matters for an empty list, where no added point has marked the cache after the clear.
    MarkDirty();
}

void USplineComponent::SetLocationAtSplinePoint(int32 PointIndex, const FVector& InLocation,
                                                ESplineCoordinateSpace::Type CoordinateSpace,
                                                bool /*bUpdateSpline*/)
{
    if (PointIndex < 0 || PointIndex >= GetNumberOfSplinePoints())
    {
        return;
    }
    Points[size_t(PointIndex)].Position = CoordinateSpace == ESplineCoordinateSpace::World
                                              ? GetComponentTransform().InverseTransformPosition(InLocation)
                                              : InLocation;
    MarkDirty();
}

void USplineComponent::SetTangentAtSplinePoint(int32 PointIndex, const FVector& InTangent,
                                               ESplineCoordinateSpace::Type CoordinateSpace,
                                               bool /*bUpdateSpline*/)
{
    if (PointIndex < 0 || PointIndex >= GetNumberOfSplinePoints())
    {
        return;
    }
    const FVector Local = CoordinateSpace == ESplineCoordinateSpace::World
                              ? GetComponentTransform().InverseTransformVector(InTangent)
                              : InTangent;
    FSplinePoint& Point = Points[size_t(PointIndex)];
    Point.ArriveTangent = Local;
    Point.LeaveTangent = Local;
    // Without this type Refresh would ignore the stored tangents and derive its own. A Linear or
    // Constant point therefore also turns the segment that leaves it into a curve.
    Point.Type = ESplinePointType::CurveCustomTangent;
    MarkDirty();
}

void USplineComponent::SetRotationAtSplinePoint(int32 PointIndex, const FRotator& InRotation,
                                                ESplineCoordinateSpace::Type CoordinateSpace,
                                                bool /*bUpdateSpline*/)
{
    if (PointIndex < 0 || PointIndex >= GetNumberOfSplinePoints())
    {
        return;
    }
    // The rotation steers only the up direction wherever the path moves; LocalQuaternion uses it
    // whole where the derivative is zero.
    Points[size_t(PointIndex)].Rotation =
        CoordinateSpace == ESplineCoordinateSpace::World
            ? GetComponentTransform().InverseTransformRotation(InRotation.Quaternion()).Rotator()
            : InRotation;
    MarkDirty();
}

void USplineComponent::SetScaleAtSplinePoint(int32 PointIndex, const FVector& InScale, bool /*bUpdateSpline*/)
{
    if (PointIndex < 0 || PointIndex >= GetNumberOfSplinePoints())
    {
        return;
    }
    Points[size_t(PointIndex)].Scale = InScale;
    // Scale does not alter the path or its length, but the scale tangents are part of the cache.
    MarkDirty();
}

void USplineComponent::SetSplinePointType(int32 PointIndex, ESplinePointType::Type Type,
                                          bool /*bUpdateSpline*/)
{
    if (PointIndex < 0 || PointIndex >= GetNumberOfSplinePoints())
    {
        return;
    }
    // Tangents stored on the point are left alone, so going back to CurveCustomTangent brings them
    // into use again.
    Points[size_t(PointIndex)].Type = Type;
    MarkDirty();
}

// Closing adds a segment and extends the valid keys from [0, N - 1] to [0, N]. It also changes the
// automatic tangents at the first and last points, which gain a neighbour on their open side.
void USplineComponent::SetClosedLoop(bool bInClosedLoop, bool /*bUpdateSpline*/)
{
    bClosedLoop = bInClosedLoop;
    MarkDirty();
}

int32 USplineComponent::GetNumberOfSplineSegments() const
{
    const int32 N = GetNumberOfSplinePoints();
    // Two points in a closed loop make two segments, one out and one back.
    return N < 2 ? 0 : (bClosedLoop ? N : N - 1);
}

// On a closed loop the last point leads back to index 0. On an open spline it would be its own
// successor, but segment numbers end at N - 2 there and do not reach it.
int32 USplineComponent::NextIndex(int32 Index) const
{
    const int32 N = GetNumberOfSplinePoints();
    return Index + 1 < N ? Index + 1 : (bClosedLoop ? 0 : N - 1);
}

ESplinePointType::Type USplineComponent::GetSplinePointType(int32 PointIndex) const
{
    return PointIndex >= 0 && PointIndex < GetNumberOfSplinePoints() ? Points[size_t(PointIndex)].Type
                                                                     : ESplinePointType::Curve;
}

// Runs from const queries and writes the mutable cache, doing nothing when no edit has happened
// since the last build.
void USplineComponent::Refresh() const
{
    if (!bCurveDirty)
    {
        return;
    }
    bCurveDirty = false;
    const int32 N = GetNumberOfSplinePoints();
    ArriveTangents.assign(size_t(N), FVector::ZeroVector);
    LeaveTangents.assign(size_t(N), FVector::ZeroVector);
    ScaleTangents.assign(size_t(N), FVector::ZeroVector);
    // A lone point has no neighbour to take a difference from and keeps zero tangents, even if it
    // is of type CurveCustomTangent.
    for (int32 I = 0; I < N && N >= 2; ++I)
    {
        const FSplinePoint& Here = Points[size_t(I)];
        const bool bFirst = I == 0 && !bClosedLoop;
        const bool bLast = I == N - 1 && !bClosedLoop;
        // Adding N before the remainder keeps the index from going negative: with 4 points in a
        // loop, point 0 finds point 3. An open end uses itself as the absent neighbour.
        const FSplinePoint& Prev = Points[size_t(bFirst ? I : (I + N - 1) % N)];
        const FSplinePoint& Next = Points[size_t(bLast ? I : (I + 1) % N)];
        // Central differences inside; a one-sided difference at an open end.
        const float Factor = bFirst || bLast ? 1.f : 0.5f;
        ScaleTangents[size_t(I)] = (Next.Scale - Prev.Scale) * Factor;
        if (Here.Type == ESplinePointType::CurveCustomTangent)
        {
            ArriveTangents[size_t(I)] = Here.ArriveTangent;
            LeaveTangents[size_t(I)] = Here.LeaveTangent;
            continue;
        }
        // With points at 0, 100 and 300 on an open spline, the middle tangent is 300 * 0.5 = 150
        // and the end tangents are 100 and 200.
        FVector Tangent = (Next.Position - Prev.Position) * Factor;
        // Open ends are left out because one neighbour is the point itself; that difference would
        // be 0 and ClampTangent would flatten the whole tangent.
        if (Here.Type == ESplinePointType::CurveClamped && !bFirst && !bLast)
        {
            Tangent = ClampTangent(Tangent, Prev.Position, Here.Position, Next.Position);
        }
        ArriveTangents[size_t(I)] = Tangent;
        LeaveTangents[size_t(I)] = Tangent;
    }

    const int32 Segments = GetNumberOfSplineSegments();
    // Entry 0 is the start, and each step adds one entry for its end, so 3 segments take 49
    // entries. Without segments a single 0 remains.
    ReparamDistances.assign(size_t(Segments * ReparamStepsPerSegment + 1), 0.f);
    float Total = 0.f;
    for (int32 Segment = 0; Segment < Segments; ++Segment)
    {
        for (int32 Step = 0; Step < ReparamStepsPerSegment; ++Step)
        {
            // SegmentLength reads the tangents filled in above, so the table can only be built
            // after them.
            Total += SegmentLength(Segment, float(Step) / float(ReparamStepsPerSegment),
                                   float(Step + 1) / float(ReparamStepsPerSegment));
            // Running totals never decrease, which the binary search by distance depends on. Step
            // 3 of segment 1 fills entry 20, the distance at key 1.25.
            ReparamDistances[size_t(Segment * ReparamStepsPerSegment + Step + 1)] = Total;
        }
    }
}

// Splits a key into a segment and an alpha: 2.25 becomes segment 2 at alpha 0.25. Without segments
// both indices are 0, so callers must make sure there is a point before using them.
USplineComponent::FSegmentPoint USplineComponent::Locate(float InKey) const
{
    const int32 Segments = GetNumberOfSplineSegments();
    if (Segments == 0)
    {
        return {};
    }
    const float Key = !(InKey > 0.f) ? 0.f : FMath::Min(InKey, float(Segments));
    // The end key belongs to the last segment at alpha 1 instead of starting a new one. With 3
    // segments, key 3 gives segment 2 at alpha 1.
    const int32 Segment = FMath::Min(int32(Key), Segments - 1);
    return {Segment, NextIndex(Segment), Key - float(Segment)};
}

FVector USplineComponent::LocalLocation(const FSegmentPoint& At) const
{
    if (Points.empty())
    {
        return FVector::ZeroVector;
    }
    const FSplinePoint& P0 = Points[size_t(At.From)];
    const FSplinePoint& P1 = Points[size_t(At.To)];
    // Equal indices mean a lone point. Locate gives alpha 1 only at the very end of the spline, so
    // a Constant last segment jumps to its end point there and holds its start before that.
    if (At.From == At.To || P0.Type == ESplinePointType::Constant)
    {
        return At.Alpha < 1.f ? P0.Position : P1.Position;
    }
    if (P0.Type == ESplinePointType::Linear)
    {
        return FMath::Lerp(P0.Position, P1.Position, At.Alpha);
    }
    // A segment leaves its first point and arrives at its second, so each point's two tangents
    // serve different segments.
    return Hermite(P0.Position, LeaveTangents[size_t(At.From)], P1.Position, ArriveTangents[size_t(At.To)],
                   At.Alpha);
}

FVector USplineComponent::LocalDerivative(const FSegmentPoint& At) const
{
    if (Points.empty() || At.From == At.To)
    {
        return FVector::ZeroVector;
    }
    const FSplinePoint& P0 = Points[size_t(At.From)];
    const FSplinePoint& P1 = Points[size_t(At.To)];
    // Zero speed means that a Constant segment adds nothing to the length of the spline, however
    // far apart its points are.
    if (P0.Type == ESplinePointType::Constant)
    {
        return FVector::ZeroVector;
    }
    if (P0.Type == ESplinePointType::Linear)
    {
        return P1.Position - P0.Position;
    }
    return HermiteDerivative(P0.Position, LeaveTangents[size_t(At.From)], P1.Position,
                             ArriveTangents[size_t(At.To)], At.Alpha);
}

// Speed is local distance per unit of key, so integrating it over alpha gives length.
float USplineComponent::SegmentSpeed(int32 Segment, float Alpha) const
{
    return LocalDerivative({Segment, NextIndex(Segment), Alpha}).Size();
}

// Integrates the speed with the five nodes mapped from [-1, 1] onto [From, To]. On a straight
// segment of length 100, the step from 0 to 0.0625 sums to 200, and 200 * 0.03125 gives 6.25.
// Equal bounds give 0.
float USplineComponent::SegmentLength(int32 Segment, float From, float To) const
{
    const float Half = 0.5f * (To - From);
    const float Mid = 0.5f * (To + From);
    float Sum = 0.f;
    for (int32 I = 0; I < 5; ++I)
    {
        Sum += GaussWeights[I] * SegmentSpeed(Segment, Mid + Half * GaussNodes[I]);
    }
    return Sum * Half;
}

FVector USplineComponent::GetLocationAtSplinePoint(int32 PointIndex,
                                                   ESplineCoordinateSpace::Type CoordinateSpace) const
{
    if (PointIndex < 0 || PointIndex >= GetNumberOfSplinePoints())
    {
        return FVector::ZeroVector;
    }
    // Positions come straight from the points, so no Refresh is needed, unlike for the tangents.
    const FVector& Local = Points[size_t(PointIndex)].Position;
    return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().TransformPosition(Local)
                                                            : Local;
}

FVector USplineComponent::GetArriveTangentAtSplinePoint(int32 PointIndex,
                                                        ESplineCoordinateSpace::Type CoordinateSpace) const
{
    if (PointIndex < 0 || PointIndex >= GetNumberOfSplinePoints())
    {
        return FVector::ZeroVector;
    }
    Refresh();
    const FVector& Local = ArriveTangents[size_t(PointIndex)];
    // A tangent is a direction with a size, not a place, so it goes through the vector transform
    // and not the position one.
    return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().TransformVector(Local)
                                                            : Local;
}

FVector USplineComponent::GetLeaveTangentAtSplinePoint(int32 PointIndex,
                                                       ESplineCoordinateSpace::Type CoordinateSpace) const
{
    if (PointIndex < 0 || PointIndex >= GetNumberOfSplinePoints())
    {
        return FVector::ZeroVector;
    }
    Refresh();
    const FVector& Local = LeaveTangents[size_t(PointIndex)];
    return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().TransformVector(Local)
                                                            : Local;
}

FVector USplineComponent::GetLocationAtSplineInputKey(float InKey,
                                                      ESplineCoordinateSpace::Type CoordinateSpace) const
{
    Refresh();
    const FVector Local = LocalLocation(Locate(InKey));
    return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().TransformPosition(Local)
                                                            : Local;
}

// The size of the result is the speed per key and varies with the spacing of the points; normalize
// it where only the direction counts.
FVector USplineComponent::GetTangentAtSplineInputKey(float InKey,
                                                     ESplineCoordinateSpace::Type CoordinateSpace) const
{
    Refresh();
    const FVector Local = LocalDerivative(Locate(InKey));
    return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().TransformVector(Local)
                                                            : Local;
}

// Blends the rotations of the two points, then keeps only the up direction of the blend and takes
// X from the path. Roll therefore comes from the points, while pitch and yaw follow the curve.
FQuat USplineComponent::LocalQuaternion(float InKey) const
{
    if (Points.empty())
    {
        return FQuat::Identity;
    }
    const FSegmentPoint At = Locate(InKey);
    const FSplinePoint& P0 = Points[size_t(At.From)];
    const FSplinePoint& P1 = Points[size_t(At.To)];
    const FQuat Q0 = P0.Rotation.Quaternion();
    const FQuat PointQuat = P0.Type == ESplinePointType::Constant
                                ? (At.Alpha < 1.f ? Q0 : P1.Rotation.Quaternion())
                                : FQuat::Slerp(Q0, P1.Rotation.Quaternion(), At.Alpha);
    const FVector Direction = LocalDerivative(At);
    // There is no direction of travel at a lone point, along a Constant segment or where the
    // derivative vanishes, so the blended rotation is used as it is.
    if (Direction.GetSafeNormal().IsZero())
    {
        return PointQuat;
    }
    return MakeFromXZ(Direction, PointQuat.RotateVector(FVector::UpVector));
}

FQuat USplineComponent::GetQuaternionAtSplineInputKey(float InKey,
                                                      ESplineCoordinateSpace::Type CoordinateSpace) const
{
    Refresh();
    const FQuat Local = LocalQuaternion(InKey);
    // The local rotation applies first and the component's rotation on top of it.
    return CoordinateSpace == ESplineCoordinateSpace::World ? (GetComponentQuat() * Local).GetNormalized()
                                                            : Local;
}

FRotator USplineComponent::GetRotationAtSplineInputKey(float InKey,
                                                       ESplineCoordinateSpace::Type CoordinateSpace) const
{
    return GetQuaternionAtSplineInputKey(InKey, CoordinateSpace).Rotator();
}

FVector USplineComponent::GetScaleAtSplineInputKey(float InKey) const
{
    Refresh();
    // Locate returns index 0 even without points, so this check has to come before the points are
    // read.
    if (Points.empty())
    {
        return FVector::OneVector;
    }
    const FSegmentPoint At = Locate(InKey);
    const FSplinePoint& P0 = Points[size_t(At.From)];
    const FSplinePoint& P1 = Points[size_t(At.To)];
    if (At.From == At.To || P0.Type == ESplinePointType::Constant)
    {
        return At.Alpha < 1.f ? P0.Scale : P1.Scale;
    }
    if (!IsCurve(P0.Type))
    {
        return FMath::Lerp(P0.Scale, P1.Scale, At.Alpha);
    }
    // The scale has one tangent per point for both sides, taken from the neighbours' scales.
    // Clamped or custom tangents shape the path but not the scale.
    return Hermite(P0.Scale, ScaleTangents[size_t(At.From)], P1.Scale, ScaleTangents[size_t(At.To)],
                   At.Alpha);
}

float USplineComponent::GetSplineLength() const
{
    Refresh();
    return ReparamDistances.empty() ? 0.f : ReparamDistances.back();
}

float USplineComponent::GetDistanceAlongSplineAtSplineInputKey(float InKey) const
{
    Refresh();
    const int32 Segments = GetNumberOfSplineSegments();
    if (Segments == 0)
    {
        return 0.f;
    }
    const FSegmentPoint At = Locate(InKey);
    const int32 Step =
        FMath::Min(int32(At.Alpha * float(ReparamStepsPerSegment)), ReparamStepsPerSegment - 1);
    const float StepStart = float(Step) / float(ReparamStepsPerSegment);
    return ReparamDistances[size_t(At.From * ReparamStepsPerSegment + Step)] +
           SegmentLength(At.From, StepStart, At.Alpha);
}

float USplineComponent::GetDistanceAlongSplineAtSplinePoint(int32 PointIndex) const
{
    if (PointIndex < 0 || PointIndex >= GetNumberOfSplinePoints())
    {
        return 0.f;
    }
    // On a closed loop point 0 reads distance 0, not the full length, which belongs to key N.
    return GetDistanceAlongSplineAtSplineInputKey(float(PointIndex));
}

float USplineComponent::GetInputKeyAtDistanceAlongSpline(float Distance) const
{
    Refresh();
    const int32 Segments = GetNumberOfSplineSegments();
    if (Segments == 0)
    {
        return 0.f;
    }
    const float Length = ReparamDistances.back();
    const float D = !(Distance > 0.f) ? 0.f : FMath::Min(Distance, Length);
    // The step whose span holds D, then Newton steps on the length within that step.
    const auto It = std::upper_bound(ReparamDistances.begin(), ReparamDistances.end(), D);
    // upper_bound finds the first entry beyond D, so the one before it starts the step. On a
    // straight segment of length 100 the entries are 6.25 apart, and D = 30 selects entry 4 at 25.
    // At the full length the search runs off the table, and the clamp returns it to the last step.
    const int32 Entry =
        FMath::Clamp(int32(It - ReparamDistances.begin()) - 1, 0, Segments * ReparamStepsPerSegment - 1);
    const int32 Segment = Entry / ReparamStepsPerSegment;
    const float StepStart = float(Entry % ReparamStepsPerSegment) / float(ReparamStepsPerSegment);
    const float StepEnd = StepStart + 1.f / float(ReparamStepsPerSegment);
    const float Start = ReparamDistances[size_t(Entry)];
    const float Span = ReparamDistances[size_t(Entry + 1)] - Start;
    const float Wanted = D - Start;
    // The first guess assumes an even pace within the step. For D = 30 that is 0.25 + 0.0625 * (5
    // / 6.25) = 0.3, already exact on a straight segment.
    float Alpha = Span > 0.f ? StepStart + (StepEnd - StepStart) * (Wanted / Span) : StepStart;
    for (int32 I = 0; I < 3 && Span > 0.f; ++I)
    {
        const float Speed = SegmentSpeed(Segment, Alpha);
        // Dividing by a zero speed must be avoided, so the guess reached so far stands.
        if (!(Speed > 0.f))
        {
            break;
        }
        // Speed is the derivative of the length by alpha, which makes this a Newton step. The
        // clamp holds it inside the step that contains D, where an uneven pace could otherwise
        // throw it out.
        Alpha = FMath::Clamp(Alpha - (SegmentLength(Segment, StepStart, Alpha) - Wanted) / Speed, StepStart,
                             StepEnd);
    }
    return float(Segment) + Alpha;
}

FVector USplineComponent::GetLocationAtDistanceAlongSpline(float Distance,
                                                           ESplineCoordinateSpace::Type CoordinateSpace) const
{
    return GetLocationAtSplineInputKey(GetInputKeyAtDistanceAlongSpline(Distance), CoordinateSpace);
}

FRotator
USplineComponent::GetRotationAtDistanceAlongSpline(float Distance,
                                                   ESplineCoordinateSpace::Type CoordinateSpace) const
{
    return GetRotationAtSplineInputKey(GetInputKeyAtDistanceAlongSpline(Distance), CoordinateSpace);
}

// Take two Linear segments of lengths 100 and 300 with a Duration of 4. Time 2 is a fraction of
// 0.5: by key that is 0.5 * 2 = 1, the middle point, while constant velocity looks up distance 200
// and returns about 1.333.
float USplineComponent::GetInputKeyAtTime(float Time, bool bUseConstantVelocity) const
{
    // Not a number reads the start; an infinite time, like any time past the end, reads that end.
    const float Fraction = Duration > 0.f ? Time / Duration : 0.f;
    if (FMath::IsNaN(Fraction))
    {
        return 0.f;
    }
    if (bUseConstantVelocity)
    {
        return GetInputKeyAtDistanceAlongSpline(Fraction * GetSplineLength());
    }
    const float Key = Fraction * float(GetNumberOfSplineSegments());
    // An infinite time on a spline without segments multiplies to not a number, which the negated
    // test turns into 0.
    return !(Key > 0.f) ? 0.f : FMath::Min(Key, float(GetNumberOfSplineSegments()));
}

FVector USplineComponent::GetLocationAtTime(float Time, ESplineCoordinateSpace::Type CoordinateSpace,
                                            bool bUseConstantVelocity) const
{
    return GetLocationAtSplineInputKey(GetInputKeyAtTime(Time, bUseConstantVelocity), CoordinateSpace);
}

FRotator USplineComponent::GetRotationAtTime(float Time, ESplineCoordinateSpace::Type CoordinateSpace,
                                             bool bUseConstantVelocity) const
{
    return GetRotationAtSplineInputKey(GetInputKeyAtTime(Time, bUseConstantVelocity), CoordinateSpace);
}

// The result stays in local space, as in the query by key, so there is no coordinate space to
// choose.
FVector USplineComponent::GetScaleAtTime(float Time, bool bUseConstantVelocity) const
{
    return GetScaleAtSplineInputKey(GetInputKeyAtTime(Time, bUseConstantVelocity));
}
