/*
 * Checks spline queries by input key, by time and by distance against hand-worked points and an
 * independently summed curve length. A fixture builds a fresh world for each test, with one actor
 * whose root component is the spline under test. Tests replace or edit the points and then read
 * the curve back, mostly in local space. An input key counts segments, so key 1 is the second
 * point, while time is scaled by Duration and maps either evenly to keys or, at constant velocity,
 * evenly to length.
 */
#include "world/Actor.h"
#include "world/SplineComponent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
class SplineTest : public ::testing::Test
{
protected:
    // The order matters: the actor needs a world to be spawned in, the spline needs the actor as
    // its outer, and registration comes last, once the spline is the actor's root.
    void SetUp() override
    {
        World = UWorld::CreateWorld(EWorldType::Game, false, FName("SplineWorld"));
        World->BeginPlay();
        Owner = World->SpawnActor<AActor>();
        Spline = NewObject<USplineComponent>(Owner, USplineComponent::StaticClass(), FName("Path"));
        // As the root component the spline takes the actor's transform, which the world space
        // tests rely on when they move, turn and scale the owner.
        Owner->SetRootComponent(Spline);
        Spline->RegisterComponent();
    }
    void TearDown() override
    {
        // The world goes first, so that the collection that follows can reclaim it along with its
        // actor and spline before the next test builds its own.
        World->DestroyWorld(false);
        CollectGarbage();
    }
    void SetPoints(std::initializer_list<FVector> Points)
    {
        Spline->SetSplinePoints(std::vector<FVector>(Points), ESplineCoordinateSpace::Local);
    }
    // These are set in SetUp and usable until TearDown destroys the world. The fixture never
    // deletes them itself.
    UWorld* World = nullptr;
    AActor* Owner = nullptr;
    USplineComponent* Spline = nullptr;
};

// Distance along the curve by summing small chords: an independent measure of the arc length.
float ChordLength(const USplineComponent* Spline, float FromKey, float ToKey, int32 Steps = 20000)
{
    // The sum is kept in double because adding 20000 tiny chords in float would build up rounding
    // error close to the 0.05 tolerance of the callers.
    double Sum = 0.0;
    FVector Prev = Spline->GetLocationAtSplineInputKey(FromKey, ESplineCoordinateSpace::Local);
    for (int32 I = 1; I <= Steps; ++I)
    {
        // The key is worked out from the index instead of by adding a step repeatedly, so error
        // does not pile up and the last sample falls on ToKey.
        const float Key = FromKey + (ToKey - FromKey) * float(I) / float(Steps);
        const FVector Next = Spline->GetLocationAtSplineInputKey(Key, ESplineCoordinateSpace::Local);
        Sum += FVector::Dist(Prev, Next);
        Prev = Next;
    }
    return float(Sum);
}
} // namespace

// The default points lie at 0 and 100 on X. On a straight, evenly covered line both time modes
// must agree: time 0.25 reads X = 25 either way.
TEST_F(SplineTest, ANewSplineIsAStraightLineCoveredEvenly)
{
    EXPECT_EQ(Spline->GetNumberOfSplinePoints(), 2);
    EXPECT_NEAR(Spline->GetSplineLength(), 100.f, 1e-3f);
    for (const bool bConstantVelocity : {false, true})
    {
        for (const float Time : {0.f, 0.25f, 0.5f, 1.f})
        {
            EXPECT_TRUE(Spline->GetLocationAtTime(Time, ESplineCoordinateSpace::Local, bConstantVelocity)
                            .Equals(FVector(100.f * Time, 0.f, 0.f), 1e-3f));
        }
        EXPECT_TRUE(Spline->GetRotationAtTime(0.5f, ESplineCoordinateSpace::Local, bConstantVelocity)
                        .Equals(FRotator::ZeroRotator, 1e-3f));
    }
}

TEST_F(SplineTest, ConstantVelocityCoversEqualLengthsInEqualTimes)
{
    // Uneven segments: by key the first half of the time covers the short segment only.
    SetPoints({FVector(0.f, 0.f, 0.f), FVector(100.f, 0.f, 0.f), FVector(100.f, 300.f, 0.f)});
    // With a duration of 2 a time is no longer the same number as its fraction: time 0.5 stands
    // for a quarter of the length, hence Length * Time / 2 below.
    Spline->Duration = 2.f;
    const float Length = Spline->GetSplineLength();
    EXPECT_NEAR(Length, ChordLength(Spline, 0.f, 2.f), 0.05f);
    for (const float Time : {0.3f, 0.5f, 1.f, 1.7f})
    {
        // The key found for a time is measured back with ChordLength, so the inverse from length
        // to key is checked without trusting the spline's own length table.
        const float Key = Spline->GetInputKeyAtTime(Time, true);
        EXPECT_NEAR(ChordLength(Spline, 0.f, Key), Length * Time / 2.f, 0.05f) << Time;
    }
    // Without constant velocity, time 1 of 2 is half of the two segments, so key 1: the middle
    // point, although it lies only about a quarter of the way along.
    EXPECT_TRUE(Spline->GetLocationAtTime(1.f, ESplineCoordinateSpace::Local, false)
                    .Equals(FVector(100.f, 0.f, 0.f), 1e-3f));
    EXPECT_NEAR(Spline->GetDistanceAlongSplineAtSplinePoint(1), ChordLength(Spline, 0.f, 1.f), 0.05f);
}

TEST_F(SplineTest, RotationPointsAlongTheWayWithThePointsUp)
{
    struct FCase
    {
        FVector To;
        FRotator Expected;
    };
    // FRotator takes pitch, yaw and roll in that order. Going forward and down by equal amounts is
    // pitch -45, and going along negative Y is yaw -90.
    const FCase Cases[] = {
        {FVector(100.f, 100.f, 0.f), FRotator(0.f, 45.f, 0.f)},
        {FVector(100.f, 0.f, -100.f), FRotator(-45.f, 0.f, 0.f)},
        {FVector(0.f, -100.f, 0.f), FRotator(0.f, -90.f, 0.f)},
    };
    for (const FCase& C : Cases)
    {
        // With just two points the path is straight, so its direction halfway is the direction
        // from the origin to C.To.
        SetPoints({FVector::ZeroVector, C.To});
        EXPECT_TRUE(Spline->GetRotationAtTime(0.5f, ESplineCoordinateSpace::Local).Equals(C.Expected, 1e-2f))
            << Spline->GetRotationAtTime(0.5f, ESplineCoordinateSpace::Local);
    }
    // The points' roll turns the up direction; the forward direction stays the path's.
    SetPoints({FVector::ZeroVector, FVector(100.f, 0.f, 0.f)});
    Spline->SetRotationAtSplinePoint(0, FRotator(0.f, 0.f, 30.f), ESplineCoordinateSpace::Local);
    Spline->SetRotationAtSplinePoint(1, FRotator(0.f, 0.f, 30.f), ESplineCoordinateSpace::Local);
    EXPECT_TRUE(Spline->GetRotationAtSplineInputKey(0.5f, ESplineCoordinateSpace::Local)
                    .Equals(FRotator(0.f, 0.f, 30.f), 1e-2f));
}

TEST_F(SplineTest, PointTypesShapeTheSegmentThatLeavesThem)
{
    SetPoints({FVector(0.f, 0.f, 0.f), FVector(100.f, 100.f, 0.f), FVector(200.f, 0.f, 0.f)});
    // Curve points: the path bends smoothly through the middle point, off the straight chord.
    const FVector Curved = Spline->GetLocationAtSplineInputKey(0.5f, ESplineCoordinateSpace::Local);
    EXPECT_FALSE(Curved.Equals(FVector(50.f, 50.f, 0.f), 1.f));
    // Only point 0 changes type, yet the whole stretch from key 0 to key 1 becomes straight, since
    // a segment follows the type of the point it leaves.
    Spline->SetSplinePointType(0, ESplinePointType::Linear);
    EXPECT_TRUE(Spline->GetLocationAtSplineInputKey(0.5f, ESplineCoordinateSpace::Local)
                    .Equals(FVector(50.f, 50.f, 0.f), 1e-3f));
    // A constant segment holds its start value right up to the next key: key 0.99 still reads the
    // origin, and key 1 jumps to the second point.
    Spline->SetSplinePointType(0, ESplinePointType::Constant);
    EXPECT_EQ(Spline->GetLocationAtSplineInputKey(0.99f, ESplineCoordinateSpace::Local), FVector::ZeroVector);
    EXPECT_EQ(Spline->GetLocationAtSplineInputKey(1.f, ESplineCoordinateSpace::Local),
              FVector(100.f, 100.f, 0.f));
    // A clamped middle point at a peak in Y gets no Y slope, so the path does not rise above it.
    Spline->SetSplinePointType(0, ESplinePointType::Curve);
    Spline->SetSplinePointType(1, ESplinePointType::CurveClamped);
    EXPECT_EQ(Spline->GetLeaveTangentAtSplinePoint(1, ESplineCoordinateSpace::Local).Y, 0.f);
    // Setting a tangent by hand also switches the point to CurveCustomTangent, so the clamped type
    // chosen just above no longer applies.
    Spline->SetTangentAtSplinePoint(1, FVector(0.f, 300.f, 0.f), ESplineCoordinateSpace::Local);
    EXPECT_EQ(Spline->GetSplinePointType(1), ESplinePointType::CurveCustomTangent);
    EXPECT_EQ(Spline->GetArriveTangentAtSplinePoint(1, ESplineCoordinateSpace::Local),
              FVector(0.f, 300.f, 0.f));
}

// The points are the corners of a square of side 100. The tangent at the first corner is half the
// way from its previous to its next neighbour: ((100, 0) - (0, 100)) / 2 = (50, -50).
TEST_F(SplineTest, AClosedLoopComesBackToItsFirstPoint)
{
    SetPoints({FVector(0.f, 0.f, 0.f), FVector(100.f, 0.f, 0.f), FVector(100.f, 100.f, 0.f),
               FVector(0.f, 100.f, 0.f)});
    EXPECT_EQ(Spline->GetNumberOfSplineSegments(), 3);
    // Closing adds a segment from the last point back to the first, so four points give four
    // segments instead of three.
    Spline->SetClosedLoop(true);
    EXPECT_EQ(Spline->GetNumberOfSplineSegments(), 4);
    EXPECT_TRUE(
        Spline->GetLocationAtTime(1.f, ESplineCoordinateSpace::Local).Equals(FVector::ZeroVector, 1e-3f));
    // Time 0.75 of four segments is key 3, the fourth point, where the closing segment starts.
    EXPECT_TRUE(Spline->GetLocationAtTime(0.75f, ESplineCoordinateSpace::Local)
                    .Equals(FVector(0.f, 100.f, 0.f), 1e-3f));
    // The loop is smooth at its seam: the tangent there looks along the closing segment's neighbours.
    EXPECT_TRUE(Spline->GetTangentAtSplineInputKey(0.f, ESplineCoordinateSpace::Local)
                    .Equals(FVector(50.f, -50.f, 0.f), 1e-3f));
    // Keys now run to 4, so the measured length has to include the closing segment.
    EXPECT_NEAR(Spline->GetSplineLength(), ChordLength(Spline, 0.f, 4.f), 0.05f);
}

TEST_F(SplineTest, WorldSpaceAppliesTheComponentsTransformAndScaleIsLocal)
{
    Owner->SetActorLocation(FVector(0.f, 0.f, 50.f));
    Owner->SetActorRotation(FRotator(0.f, 90.f, 0.f));
    Owner->SetActorScale3D(FVector(2.f));
    Spline->SetScaleAtSplinePoint(1, FVector(3.f));
    // The local midpoint (50, 0, 0) is scaled to (100, 0, 0), turned by 90 degrees to (0, 100, 0)
    // and raised to (0, 100, 50).
    EXPECT_TRUE(Spline->GetLocationAtTime(0.5f, ESplineCoordinateSpace::World)
                    .Equals(FVector(0.f, 100.f, 50.f), 1e-3f));
    EXPECT_TRUE(Spline->GetRotationAtTime(0.5f, ESplineCoordinateSpace::World)
                    .Equals(FRotator(0.f, 90.f, 0.f), 1e-2f));
    // Halfway between point scales 1 and 3 is 2. The owner's scale of 2 is not multiplied in,
    // which would give 4.
    EXPECT_TRUE(Spline->GetScaleAtTime(0.5f).Equals(FVector(2.f), 1e-3f));
    // Points added in world space land where they were asked for.
    Spline->AddSplinePoint(FVector(0.f, 400.f, 50.f), ESplineCoordinateSpace::World);
    // The inverse transform takes off the height of 50, turns (0, 400, 0) back to (400, 0, 0) and
    // halves it to (200, 0, 0).
    EXPECT_TRUE(Spline->GetLocationAtSplinePoint(2, ESplineCoordinateSpace::Local)
                    .Equals(FVector(200.f, 0.f, 0.f), 1e-3f));
}

TEST_F(SplineTest, OutOfRangeAndBrokenQueriesReadAnEnd)
{
    struct FCase
    {
        float Duration;
        float Time;
        FVector Expected;
    };
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    const float Inf = std::numeric_limits<float>::infinity();
    // Times outside the duration clamp to the nearer end, infinities included, and a NaN time
    // reads the start. A duration that is zero, negative or NaN also reads the start, while a tiny
    // positive one still counts, so time 1 is past its end.
    const FCase Cases[] = {
        {1.f, -1.f, FVector::ZeroVector},        {1.f, 2.f, FVector(100.f, 0.f, 0.f)},
        {1.f, NaN, FVector::ZeroVector},         {1.f, Inf, FVector(100.f, 0.f, 0.f)},
        {1.f, -Inf, FVector::ZeroVector},        {0.f, 0.5f, FVector::ZeroVector},
        {-1.f, 0.5f, FVector::ZeroVector},       {NaN, 0.5f, FVector::ZeroVector},
        {1e-30f, 1.f, FVector(100.f, 0.f, 0.f)},
    };
    for (const FCase& C : Cases)
    {
        Spline->Duration = C.Duration;
        for (const bool bConstantVelocity : {false, true})
        {
            EXPECT_EQ(Spline->GetLocationAtTime(C.Time, ESplineCoordinateSpace::Local, bConstantVelocity),
                      C.Expected)
                << C.Duration << " " << C.Time;
        }
    }
    // The loop leaves the tiny duration of its last case behind, so it is reset before the queries
    // on few or no points.
    Spline->Duration = 1.f;
    Owner->SetActorLocation(FVector(7.f, 0.f, 0.f));
    Spline->ClearSplinePoints();
    EXPECT_EQ(Spline->GetSplineLength(), 0.f);
    // With no points the local location is zero, and world space still applies the component's
    // transform, giving the owner's position.
    EXPECT_EQ(Spline->GetLocationAtTime(0.5f, ESplineCoordinateSpace::World), FVector(7.f, 0.f, 0.f));
    EXPECT_EQ(Spline->GetScaleAtTime(0.5f), FVector::OneVector);
    Spline->AddSplinePoint(FVector(1.f, 2.f, 3.f), ESplineCoordinateSpace::Local);
    // A single point makes a curve of zero length, so constant velocity has no length to share out
    // and must still return that point.
    EXPECT_EQ(Spline->GetLocationAtTime(0.5f, ESplineCoordinateSpace::Local, true), FVector(1.f, 2.f, 3.f));
    // Only index 0 exists here. Writing to index 5 must not make it readable, so the read gives
    // zero instead of 9.
    Spline->SetLocationAtSplinePoint(5, FVector(9.f), ESplineCoordinateSpace::Local);
    EXPECT_EQ(Spline->GetLocationAtSplinePoint(5, ESplineCoordinateSpace::Local), FVector::ZeroVector);
}
