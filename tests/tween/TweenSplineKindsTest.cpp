/*
 * Runs the spline tweens for actors, scene components and widgets in a test world and compares
 * what they write with the spline they follow. The fixture supplies one spline actor per test; a
 * test shapes it, fills a parameter struct, registers the tween through Make and then advances
 * frames. Frames are a quarter of a second long: the first one starts the tween and the second
 * applies alpha 0, so a tween of one second has applied 0.5 after four. The expected positions and
 * rotations follow from that count.
 */
#include "QuelvanSpline.h"
#include "QuelvanTweenFunctionLibrary.h"
#include "QuelvanTweenSplinePathEvent.h"
#include "TweenTestSupport.h"
#include "ui/CanvasPanel.h"
#include "ui/Image.h"

#include <cmath>

namespace
{
// Path keeps its initial two-point spline, from the origin to X = 100, in tests that never call
// SetPoints.
class TweenSplineKindsTest : public TweenWorldTest
{
protected:
    void SetUp() override
    {
        // The base must run first, because it provides the World in which the spline actor is
        // spawned.
        TweenWorldTest::SetUp();
        Path = World->SpawnActor<AQuelvanSpline>();
    }
    // Registers an unnamed tween of a single loop with System. It does nothing until frames are
    // run, so a test can still change the event after this call.
    template <typename T, typename ParamsType> T* Make(const ParamsType& ParamImpl, float Duration = 1.f)
    {
        return Hold(MakeKind<T>(System, TweenParams(nullptr, Duration, 1), ParamImpl));
    }
    void SetPoints(std::initializer_list<FVector> Points,
                   ESplinePointType::Type Type = ESplinePointType::Curve)
    {
        // Points are local to the spline actor, so moving Path moves the whole curve in the world.
        Path->SplineComponent->SetSplinePoints(std::vector<FVector>(Points), ESplineCoordinateSpace::Local);
        for (int32 I = 0; I < int32(Points.size()); ++I)
        {
            // Types are set per index and so need the points to exist first.
            Path->SplineComponent->SetSplinePointType(I, Type);
        }
    }
    // Sets only the target and the spline. The other fields keep their defaults, and tests adjust
    // the returned copy before passing it to Make.
    FQuelvanTweenEventActorMoveSplinePathParameters Follow(AActor* Target)
    {
        FQuelvanTweenEventActorMoveSplinePathParameters Params;
        Params.TweenTargetWeakPtr = Target;
        UQuelvanTweenFunctionLibrary::SetTweenActorSplineComponentByActor(Params, Path);
        return Params;
    }
    AQuelvanSpline* Path = nullptr;
};
} // namespace

TEST_F(TweenSplineKindsTest, AnActorFollowsTheWholeSplineAtConstantSpeed)
{
    SetPoints({FVector(0.f, 0.f, 0.f), FVector(100.f, 0.f, 0.f), FVector(100.f, 300.f, 0.f)});
    // The offset tells the spaces apart: in world space the actor must end at Z = 10, in local
    // space it would end at 0.
    Path->SetActorLocation(FVector(0.f, 0.f, 10.f));
    ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector);
    FQuelvanTweenEventActorMoveSplinePathParameters Params = Follow(Actor);
    Params.bUseConstantVelocity = true;
    Params.TransformParam.CoordinateSpaceType = EQuelvanTweenCoordinateSpace::World;
    Make<UQuelvanTweenActorMoveSplinePathEvent>(Params, 2.f);
    USplineComponent* Spline = Path->SplineComponent;
    const float Length = Spline->GetSplineLength();
    Frames(1);
    // The starting frame has given the spline the tween's duration. The plain spline event, tested
    // further down, leaves the spline's own value of 1.
    EXPECT_EQ(Spline->Duration, 2.f);
    Frames(5); // alphas 0 to 0.5 in steps of 0.125
    // Halfway is measured by distance. The second segment is about three times as long as the
    // first, so this point lies well inside it, whereas halfway by input key would be the corner
    // at (100, 0, 0).
    EXPECT_TRUE(Actor->GetActorLocation().Equals(
        Spline->GetLocationAtDistanceAlongSpline(Length * 0.5f, ESplineCoordinateSpace::World), 1e-2f));
    EXPECT_TRUE(Actor->GetActorRotation().Equals(
        Spline->GetRotationAtDistanceAlongSpline(Length * 0.5f, ESplineCoordinateSpace::World), 1e-2f));
    Frames(5);
    EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(100.f, 300.f, 10.f), 1e-2f));
    // The last segment runs along +Y, hence a yaw of 90.
    EXPECT_TRUE(Actor->GetActorRotation().Equals(FRotator(0.f, 90.f, 0.f), 1e-1f));
}

// Two actors share one spline: the first takes only its rotation, the second its location and
// scale with one axis of each held.
TEST_F(TweenSplineKindsTest, EachPartOfTheTransformIsSwitchedAndHeldOnItsOwn)
{
    SetPoints({FVector(0.f, 0.f, 0.f), FVector(100.f, 100.f, 100.f)});
    Path->SplineComponent->SetScaleAtSplinePoint(1, FVector(3.f));
    ATweenTestActor* Turner = SpawnActorAt(FVector(5.f, 6.f, 7.f));
    FQuelvanTweenEventActorMoveSplinePathParameters Turn = Follow(Turner);
    Turn.bTweenLocation = false;
    Turn.bTweenScale = false;
    Make<UQuelvanTweenActorMoveSplinePathEvent>(Turn);
    ATweenTestActor* Pinned = SpawnActorAt(FVector(0.f, 0.f, 50.f));
    // 9 differs from the spline's scales of 1 and 3, so a write to the held axis would show.
    Pinned->SetActorRelativeScale3D(FVector(1.f, 9.f, 1.f));
    FQuelvanTweenEventActorMoveSplinePathParameters Pin = Follow(Pinned);
    Pin.bTweenRotation = false;
    Pin.LocationConstraintType = EQuelvanTweenVectorConstraints::ZOnly;
    Pin.ScaleConstraintType = EQuelvanTweenVectorConstraints::YOnly;
    Make<UQuelvanTweenActorMoveSplinePathEvent>(Pin);
    Frames(7);
    EXPECT_EQ(Turner->GetActorLocation(), FVector(5.f, 6.f, 7.f));
    EXPECT_TRUE(Turner->GetActorRotation().Equals(FVector(1.f, 1.f, 1.f).Rotation(), 1e-2f));
    // ZOnly names the axis that is held: Z stays at the actor's 50 while X and Y reach the
    // spline's end. YOnly does the same for the scale below.
    EXPECT_TRUE(Pinned->GetActorLocation().Equals(FVector(100.f, 100.f, 50.f), 1e-3f));
    EXPECT_TRUE(Pinned->GetActorRelativeScale3D().Equals(FVector(3.f, 9.f, 3.f), 1e-3f));
    EXPECT_EQ(Pinned->GetActorRotation(), FRotator::ZeroRotator);
}

TEST_F(TweenSplineKindsTest, ThePlainSplineEventMeasuresTimeAgainstTheSplinesOwnDuration)
{
    FQuelvanTweenEventSplinePathParameters Params;
    // Created before the spline is set in Params, so this event has none.
    UQuelvanTweenSplinePathEvent* Empty = Make<UQuelvanTweenSplinePathEvent>(Params, 3.f);
    EXPECT_TRUE(UQuelvanTweenFunctionLibrary::FindSplineComponent(Path) == Path->SplineComponent);
    Params.SplineComponent = Path->SplineComponent;
    UQuelvanTweenSplinePathEvent* Event = Make<UQuelvanTweenSplinePathEvent>(Params, 3.f);
    Frames(1);
    EXPECT_EQ(Path->SplineComponent->Duration, 1.f);
    // Alpha times the tween's 3 seconds is the time looked up on a spline lasting 1 second: 1/6
    // gives 0.5 s and X = 50, 1/3 gives 1 s and the end, and 0.9 gives 2.7 s, which stays at the
    // end.
    Event->SetCurrentAlpha(1.f / 6.f);
    EXPECT_TRUE(Event->GetCurrentLocation().Equals(FVector(50.f, 0.f, 0.f), 1e-3f));
    Event->SetCurrentAlpha(1.f / 3.f);
    EXPECT_TRUE(Event->GetCurrentLocation().Equals(FVector(100.f, 0.f, 0.f), 1e-3f));
    Event->SetCurrentAlpha(0.9f);
    EXPECT_TRUE(Event->GetCurrentLocation().Equals(FVector(100.f, 0.f, 0.f), 1e-3f));
    EXPECT_EQ(Event->GetCurrentScale(), FVector::OneVector);
    // Without a spline the getters answer neutral values.
    EXPECT_EQ(Empty->GetCurrentLocation(), FVector::ZeroVector);
    EXPECT_EQ(Empty->GetCurrentRotation(), FRotator::ZeroRotator);
    EXPECT_EQ(Empty->GetCurrentScale(), FVector::OneVector);
    // Not a target kind: the by-object operations never match it.
    EXPECT_EQ(Event->GetTweenTargetWeakPtr(), nullptr);
}

TEST_F(TweenSplineKindsTest, AnEasingThatOvershootsQueriesPastTheEndAndReadsTheEnd)
{
    ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector);
    auto* Event = Make<UQuelvanTweenActorMoveSplinePathEvent>(Follow(Actor));
    Event->TweenEventParam.LerpMode = EQuelvanTweenLerpMode::BackOut;
    Frames(1);
    Event->SetCurrentAlpha(0.75f);
    // BackOut at 0.75 is 1 + 0.0625 * (1.70158 - 0.25 * 2.70158), about 1.064.
    EXPECT_GT(Event->GetCurrentLerp(), 1.f);
    Frames(1);
    // The spline answers a query beyond its end with its end point, so the overshoot does not show
    // in the location.
    EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(100.f, 0.f, 0.f), 1e-3f));
}

TEST_F(TweenSplineKindsTest, ASplineMoveBlockedByAWallStaysFrozenThroughItsRotationStep)
{
    SetPoints({FVector(0.f, 0.f, 0.f), FVector(200.f, 0.f, 0.f)});
    ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector, FCollisionShape::MakeBox(FVector(10.f)));
    SpawnActorAt(FVector(100.f, 0.f, 0.f), FCollisionShape::MakeBox(FVector(10.f, 50.f, 50.f)));
    FQuelvanTweenEventActorMoveSplinePathParameters Params = Follow(Actor);
    // Only the sweep is switched on; without either finishing option a hit freezes the tween.
    Params.TransformParam.bSweep = true;
    auto* Event = Make<UQuelvanTweenActorMoveSplinePathEvent>(Params);
    Frames(8);
    // The rotation write does not clear the location's hit, so its collision rule keeps the freeze.
    EXPECT_TRUE(Event->IsFreeze());
    // The boxes touch when the centres are 10 + 10 apart, at X = 80, and the sweep stops 0.1 short
    // of that.
    EXPECT_NEAR(Actor->GetActorLocation().X, 79.9f, 1e-3f);
    // The update for alpha 0.5 asks for X = 100 and meets the wall. The stored alpha is already
    // one step of 0.25 further, and the remaining frames do not move it.
    EXPECT_EQ(Event->GetCurrentAlpha(), 0.75f);
}

TEST_F(TweenSplineKindsTest, ASplineMoveThatFinishesOnContactFinishesOnceAndKeepsItsEndRotation)
{
    // The wall stands on the middle point, which is input key 1 and alpha 0.5. The update before
    // it, at alpha 0.25, wrote the rotation of key 0.5; the end of the spline is key 2.
    SetPoints({FVector(0.f, 0.f, 0.f), FVector(100.f, 0.f, 0.f), FVector(200.f, 100.f, 0.f)});
    for (const bool bTweenToEnd : {false, true})
    {
        ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector, FCollisionShape::MakeBox(FVector(10.f)));
        ATweenTestActor* Wall =
            SpawnActorAt(FVector(100.f, 0.f, 0.f), FCollisionShape::MakeBox(FVector(10.f, 50.f, 50.f)));
        FQuelvanTweenEventActorMoveSplinePathParameters Params = Follow(Actor);
        Params.TransformParam.bSweep = true;
        Params.TransformParam.bCollideAndFinishEvent = true;
        Params.TransformParam.bCollideAndFinishEventTweenToEnd = bTweenToEnd;
        auto* Event = Make<UQuelvanTweenActorMoveSplinePathEvent>(Params);
        // Attached before the first frame so that the whole run is recorded.
        FTweenRecorder Rec(Event);
        Frames(8);
        // Both the location and the rotation step see the hit; the event finishes once.
        EXPECT_EQ(Rec.Count('f'), 1);
        EXPECT_EQ(Event->GetTweenState(), 2);
        // The location stays at the wall in both cases, even when the tween jumps to its end.
        EXPECT_NEAR(Actor->GetActorLocation().X, 79.9f, 0.05f);
        // The update that met the wall stops after its location: with the jump to the end the rotation is
        // the end's, else the one the frame before wrote.
        EXPECT_TRUE(
            Actor->GetActorRotation().Equals(Path->SplineComponent->GetRotationAtSplineInputKey(
                                                 bTweenToEnd ? 2.f : 0.5f, ESplineCoordinateSpace::Local),
                                             1e-2f))
            << Actor->GetActorRotation();
        // Both boxes must go before the next round, which spawns new ones at the same places and
        // would otherwise collide with them.
        Actor->Destroy();
        Wall->Destroy();
    }
}

TEST_F(TweenSplineKindsTest, ASceneComponentFollowsTheSplineInItsParentsSpace)
{
    ATweenTestActor* Actor = SpawnActorAt(FVector(1000.f, 0.f, 0.f));
    UPrimitiveComponent* Part =
        NewObject<UPrimitiveComponent>(Actor, UPrimitiveComponent::StaticClass(), FName("Part"));
    // Attachment is set up before registration, as SetupAttachment is meant for components not yet
    // registered.
    Part->SetupAttachment(Actor->Root);
    Part->RegisterComponent();
    FQuelvanTweenEventSceneComponentMoveSplinePathParameters Params;
    Params.TweenTargetWeakPtr = Part;
    UQuelvanTweenFunctionLibrary::SetTweenSceneComponentSplineComponentByComponent(Params,
                                                                                   Path->SplineComponent);
    Make<UQuelvanTweenSceneComponentMoveSplinePathEvent>(Params);
    Frames(4);
    // Halfway along the spline is 50, taken relative to the parent at 1000. The spline actor's own
    // place in the world plays no part.
    EXPECT_TRUE(Part->GetRelativeLocation().Equals(FVector(50.f, 0.f, 0.f), 1e-3f));
    EXPECT_TRUE(Part->GetComponentLocation().Equals(FVector(1050.f, 0.f, 0.f), 1e-3f));
}

TEST_F(TweenSplineKindsTest, AWidgetFollowsASplineDrawnInTheXZPlane)
{
    // Linear points make the middle a sharp corner, so both the position and the angle there can
    // be worked out by hand.
    SetPoints({FVector(0.f, 0.f, 0.f), FVector(100.f, 0.f, -50.f), FVector(200.f, 0.f, 0.f)},
              ESplinePointType::Linear);
    TObjectPtr<UCanvasPanel> Canvas = NewObject<UCanvasPanel>();
    UImage* Local = NewObject<UImage>();
    UImage* InWorld = NewObject<UImage>();
    UCanvasPanelSlot* LocalSlot = Canvas->AddChildToCanvas(Local);
    UCanvasPanelSlot* WorldSlot = Canvas->AddChildToCanvas(InWorld);
    // A value other than 0 beforehand shows that the tween writes the Z order, here from the
    // spline's Y of 0.
    LocalSlot->SetZOrder(4);
    for (UImage* Image : {Local, InWorld})
    {
        FQuelvanTweenEventWidgetMoveSplinePathParameters Params;
        Params.TweenTargetWeakPtr = Image;
        Params.bTweenScale = false;
        // The space selects where the location goes: Local writes the render translation, World
        // the position of the canvas slot.
        Params.TransformParam.CoordinateSpaceType =
            Image == Local ? EQuelvanTweenCoordinateSpace::Local : EQuelvanTweenCoordinateSpace::World;
        UQuelvanTweenFunctionLibrary::SetTweenWidgetSplineComponentByActor(Params, Path);
        Make<UQuelvanTweenWidgetMoveSplinePathEvent>(Params);
    }
    Frames(4); // halfway: the spline's lowest point, drawn lower on screen
    // Spline X becomes screen X and spline Z is negated, because screen Y grows downwards: Z = -50
    // becomes 50.
    EXPECT_TRUE(Local->GetRenderTransform().Translation.Equals(FVector2D(100.f, 50.f), 1e-3f));
    EXPECT_TRUE(WorldSlot->GetPosition().Equals(FVector2D(100.f, 50.f), 1e-3f));
    EXPECT_TRUE(InWorld->GetRenderTransform().Translation.IsNearlyZero());
    EXPECT_EQ(LocalSlot->GetZOrder(), 0);
    EXPECT_EQ(WorldSlot->GetZOrder(), 0);
    // At the lowest point the segment leaving it climbs: the spline's pitch becomes the render angle.
    EXPECT_NEAR(Local->GetRenderTransformAngle(), 26.565f, 1e-2f);
    Frames(3);
    EXPECT_TRUE(Local->GetRenderTransform().Translation.Equals(FVector2D(200.f, 0.f), 1e-3f));
}

// The spline's Y is the depth. Fractions are cut towards zero, and values beyond int32 go to its
// limits; a bare C++ cast of such values or of NaN would be undefined.
TEST_F(TweenSplineKindsTest, AWidgetsZOrderTakesTheDepthSaturatedAndNotANumberAsZero)
{
    TObjectPtr<UCanvasPanel> Canvas = NewObject<UCanvasPanel>();
    UImage* Image = NewObject<UImage>();
    UCanvasPanelSlot* Slot = Canvas->AddChildToCanvas(Image);
    struct FCase
    {
        float Depth;
        int32 ZOrder;
    };
    const FCase Cases[] = {{2.9f, 2},
                           {-2.9f, -2},
                           {3e9f, MAX_int32},
                           {-3e9f, MIN_int32},
                           {std::numeric_limits<float>::infinity(), MAX_int32},
                           {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const FCase& C : Cases)
    {
        USplineComponent* Spline = Path->SplineComponent;
        Spline->ClearSplinePoints();
        // With a single point the location is the same at whatever alpha the frame applies.
        Spline->AddPoint(FSplinePoint(0.f, FVector(0.f, C.Depth, 0.f), ESplinePointType::Constant));
        FQuelvanTweenEventWidgetMoveSplinePathParameters Params;
        Params.TweenTargetWeakPtr = Image;
        Params.SplineComponent = Spline;
        Params.bTweenRotation = false;
        Params.bTweenScale = false;
        // 77 is none of the expected results, so the 0 for NaN can only come from a write.
        Slot->SetZOrder(77);
        Make<UQuelvanTweenWidgetMoveSplinePathEvent>(Params);
        // One frame to start and one to apply the location.
        Frames(2);
        EXPECT_EQ(Slot->GetZOrder(), C.ZOrder) << C.Depth;
        // Without this the tween would still be running in the next case and write to the same
        // slot.
        System->RemoveTweenEventByObject(Image);
    }
}

TEST_F(TweenSplineKindsTest, AWidgetsShearFollowsTheRollWithTheYawHeld)
{
    SetPoints({FVector(0.f, 0.f, 0.f), FVector(100.f, 0.f, 0.f)});
    // The third argument is the roll. Both points get the same one, so it does not change along
    // the path.
    Path->SplineComponent->SetRotationAtSplinePoint(0, FRotator(0.f, 0.f, 30.f),
                                                    ESplineCoordinateSpace::Local);
    Path->SplineComponent->SetRotationAtSplinePoint(1, FRotator(0.f, 0.f, 30.f),
                                                    ESplineCoordinateSpace::Local);
    TObjectPtr<UImage> Image = NewObject<UImage>();
    // 7 marks the Y shear, which takes the yaw and must survive because YawOnly holds it.
    Image->SetRenderShear(FVector2D(0.f, 7.f));
    FQuelvanTweenEventWidgetMoveSplinePathParameters Params;
    Params.TweenTargetWeakPtr = Image.Get();
    Params.SplineComponent = Path->SplineComponent;
    Params.bTweenSheer = true;
    Params.bTweenLocation = false;
    Params.RotatorConstraintType = EQuelvanTweenRotatorConstraints::YawOnly;
    Make<UQuelvanTweenWidgetMoveSplinePathEvent>(Params);
    Frames(3);
    EXPECT_NEAR(Image->GetRenderTransform().Shear.X, 30.f, 1e-2f);
    EXPECT_EQ(Image->GetRenderTransform().Shear.Y, 7.f);
    // Local space without a canvas slot: the scale goes to the render scale, spline X and Z.
    EXPECT_TRUE(Image->GetRenderTransform().Scale.Equals(FVector2D(1.f, 1.f), 1e-4f));
}

TEST_F(TweenSplineKindsTest, TheSplineSettersTakeTheFirstSplineOfAnActor)
{
    ATweenTestActor* Two = SpawnActorAt(FVector::ZeroVector);
    // Creation order decides which spline the by-actor setter finds, so this one must be made
    // before Second.
    USplineComponent* First =
        NewObject<USplineComponent>(Two, USplineComponent::StaticClass(), FName("First"));
    NewObject<USplineComponent>(Two, USplineComponent::StaticClass(), FName("Second"));
    FQuelvanTweenEventActorMoveSplinePathParameters Actor;
    EXPECT_TRUE(UQuelvanTweenFunctionLibrary::SetTweenActorSplineComponentByActor(Actor, Two));
    EXPECT_EQ(Actor.SplineComponent.Get(), First);
    FQuelvanTweenEventWidgetMoveSplinePathParameters Widget;
    Widget.SplineComponent = First;
    // An actor without a spline, like a null actor below, makes the setter return false and keep
    // the spline set earlier.
    EXPECT_FALSE(
        UQuelvanTweenFunctionLibrary::SetTweenWidgetSplineComponentByActor(Widget, SpawnActorAt(FVector())));
    EXPECT_FALSE(UQuelvanTweenFunctionLibrary::SetTweenWidgetSplineComponentByActor(Widget, nullptr));
    EXPECT_EQ(Widget.SplineComponent.Get(), First);
    // The by-component setter behaves differently: it accepts null, clears the spline and reports
    // success.
    EXPECT_TRUE(UQuelvanTweenFunctionLibrary::SetTweenWidgetSplineComponentByComponent(Widget, nullptr));
    EXPECT_EQ(Widget.SplineComponent.Get(), nullptr);
    // The spline is not held: once destroyed it reads as none, and the tween writes nothing.
    Actor.TweenTargetWeakPtr = Two;
    Make<UQuelvanTweenActorMoveSplinePathEvent>(Actor);
    // Destroyed after registration but before the first frame, so the tween already starts without
    // a spline.
    First->DestroyComponent();
    // Away from the origin, so that even a fallback write of zero would be noticed.
    Two->SetActorLocation(FVector(1.f, 2.f, 3.f));
    Frames(3);
    EXPECT_EQ(Two->GetActorLocation(), FVector(1.f, 2.f, 3.f));
}
