#pragma once

#include "world/PrimitiveComponent.h"

#include <vector>

namespace ESplinePointType
{
enum Type : uint8
{
    Linear,             // a straight segment to the next point
    Curve,              // a smooth segment; tangents follow the neighbouring points
    Constant,           // the point's values hold until the next point
    CurveClamped,       // as Curve, but flat where the point is a peak or a dip, so it never overshoots
    CurveCustomTangent, // as Curve, with the tangents set on the point
};
}

namespace ESplineCoordinateSpace
{
enum Type : uint8
{
    Local, // relative to the spline component
    World,
};
}

// One point of a spline, in the component's local space.
struct FSplinePoint
{
    // Orders the point among the others when it is added; points then sit at keys 0, 1, 2, ...
    float InputKey = 0.f;
    FVector Position;
    FVector ArriveTangent;
    FVector LeaveTangent;
    // Gives the spline's up direction at the point.
    FRotator Rotation;
    FVector Scale = FVector::OneVector;
    ESplinePointType::Type Type = ESplinePointType::Curve;

    FSplinePoint() = default;
    FSplinePoint(float InInputKey, const FVector& InPosition,
                 ESplinePointType::Type InType = ESplinePointType::Curve)
        : InputKey(InInputKey), Position(InPosition), Type(InType)
    {
    }
};

// A path through points. Point i sits at input key i; the segment from point i to the next runs over the
// keys [i, i + 1] and takes point i's type (a closed loop adds a segment from the last point back to the
// first). The location comes from Hermite segments with automatic tangents (central differences inside,
// the one-sided difference at the ends of an open spline), so a two-point spline is a straight line
// covered at an even pace; the rotation points X along the direction of travel with the points'
// rotations (interpolated) giving the up direction; the scale follows the points' scales.
//
// Time queries map [0, Duration] onto the whole spline: by key evenly per segment, or with constant
// velocity by distance along the spline, through an arc-length table (16 steps per segment, refined by
// Newton steps) that is rebuilt on the first query after the points change. A time outside
// [0, Duration] reads the nearer end; a time that is not a number, or a Duration that is not positive,
// reads the start. A new component
// has two points, (0, 0, 0) and (100, 0, 0).
class USplineComponent : public UPrimitiveComponent
{
    DECLARE_UCLASS(USplineComponent, UPrimitiveComponent, "/Script/Engine")

public:
    USplineComponent();

    // Seconds that the time queries spread over the whole spline.
    float Duration = 1.f;

    // The curve is brought up to date on the next query whatever bUpdateSpline says; the argument is kept
    // for callers written against the engine's API.
    void ClearSplinePoints(bool bUpdateSpline = true);
    void AddSplinePoint(const FVector& Position, ESplineCoordinateSpace::Type CoordinateSpace,
                        bool bUpdateSpline = true);
    // Inserted after the points whose InputKey is not greater.
    void AddPoint(const FSplinePoint& Point, bool bUpdateSpline = true);
    void SetSplinePoints(const std::vector<FVector>& Points, ESplineCoordinateSpace::Type CoordinateSpace,
                         bool bUpdateSpline = true);
    // The setters below ignore an index out of range.
    void SetLocationAtSplinePoint(int32 PointIndex, const FVector& InLocation,
                                  ESplineCoordinateSpace::Type CoordinateSpace, bool bUpdateSpline = true);
    // Sets both tangents and makes the point CurveCustomTangent.
    void SetTangentAtSplinePoint(int32 PointIndex, const FVector& InTangent,
                                 ESplineCoordinateSpace::Type CoordinateSpace, bool bUpdateSpline = true);
    void SetRotationAtSplinePoint(int32 PointIndex, const FRotator& InRotation,
                                  ESplineCoordinateSpace::Type CoordinateSpace, bool bUpdateSpline = true);
    void SetScaleAtSplinePoint(int32 PointIndex, const FVector& InScale, bool bUpdateSpline = true);
    void SetSplinePointType(int32 PointIndex, ESplinePointType::Type Type, bool bUpdateSpline = true);
    void SetClosedLoop(bool bInClosedLoop, bool bUpdateSpline = true);

    int32 GetNumberOfSplinePoints() const { return int32(Points.size()); }
    // Points - 1, or as many as the points for a closed loop; 0 with fewer than two points.
    int32 GetNumberOfSplineSegments() const;
    // Default values for an index out of range.
    ESplinePointType::Type GetSplinePointType(int32 PointIndex) const;
    FVector GetLocationAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace::Type CoordinateSpace) const;
    FVector GetArriveTangentAtSplinePoint(int32 PointIndex,
                                          ESplineCoordinateSpace::Type CoordinateSpace) const;
    FVector GetLeaveTangentAtSplinePoint(int32 PointIndex,
                                         ESplineCoordinateSpace::Type CoordinateSpace) const;

    // By input key, clamped to [0, segments] (not a number reads 0). Without points: the component's
    // origin, its rotation and a unit scale.
    FVector GetLocationAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const;
    // The derivative of the location by key.
    FVector GetTangentAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const;
    FQuat GetQuaternionAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const;
    FRotator GetRotationAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const;
    // Always local: the component's own scale is not applied.
    FVector GetScaleAtSplineInputKey(float InKey) const;

    // Lengths in the component's local space.
    float GetSplineLength() const;
    float GetDistanceAlongSplineAtSplineInputKey(float InKey) const;
    float GetDistanceAlongSplineAtSplinePoint(int32 PointIndex) const;
    // Clamped to [0, length].
    float GetInputKeyAtDistanceAlongSpline(float Distance) const;
    FVector GetLocationAtDistanceAlongSpline(float Distance,
                                             ESplineCoordinateSpace::Type CoordinateSpace) const;
    FRotator GetRotationAtDistanceAlongSpline(float Distance,
                                              ESplineCoordinateSpace::Type CoordinateSpace) const;

    // Time in [0, Duration] over the whole spline (see the class comment).
    FVector GetLocationAtTime(float Time, ESplineCoordinateSpace::Type CoordinateSpace,
                              bool bUseConstantVelocity = false) const;
    FRotator GetRotationAtTime(float Time, ESplineCoordinateSpace::Type CoordinateSpace,
                               bool bUseConstantVelocity = false) const;
    FVector GetScaleAtTime(float Time, bool bUseConstantVelocity = false) const;
    float GetInputKeyAtTime(float Time, bool bUseConstantVelocity = false) const;

    static constexpr int32 ReparamStepsPerSegment = 16;

private:
    struct FSegmentPoint
    {
        int32 From = 0;
        int32 To = 0;
        float Alpha = 0.f;
    };
    FSegmentPoint Locate(float InKey) const;
    void MarkDirty() { bCurveDirty = true; }
    void Refresh() const;
    int32 NextIndex(int32 Index) const;
    FVector LocalLocation(const FSegmentPoint& At) const;
    FVector LocalDerivative(const FSegmentPoint& At) const;
    float SegmentSpeed(int32 Segment, float Alpha) const;
    // The length of segment Segment between two of its alphas.
    float SegmentLength(int32 Segment, float From, float To) const;
    FQuat LocalQuaternion(float InKey) const;

    std::vector<FSplinePoint> Points;
    bool bClosedLoop = false;
    // Made on the first query after a change: the tangents in use (a point's own for
    // CurveCustomTangent, else the automatic ones), the scale tangents, and the distance along the spline
    // at every step of every segment.
    mutable bool bCurveDirty = true;
    mutable std::vector<FVector> ArriveTangents;
    mutable std::vector<FVector> LeaveTangents;
    mutable std::vector<FVector> ScaleTangents;
    mutable std::vector<float> ReparamDistances;
};
