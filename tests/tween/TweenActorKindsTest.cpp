/*
 * Runs the actor and scene component tween kinds against spawned test actors and checks what
 * reaches the actor frame by frame. Each test fills a parameter struct, has the fixture's helper
 * build the event on the inherited System, steps time with Frames and then reads back the actor,
 * the event or a recorder's log. The blocked-sweep tests share one geometry, a box moving along X
 * into a wall. Timing matters throughout: the first frame only starts the loop, and the writes
 * begin on the second. Parameters changed on an event after it is built must be set before the
 * frame that is meant to see them.
 */
#include "QuelvanTweenActorEvent.h"
#include "QuelvanTweenFunctionLibrary.h"
#include "QuelvanTweenSceneComponentEvent.h"
#include "TweenTestSupport.h"
#include "core/Log.h"
#include "world/TextRenderComponent.h"

#include <functional>

namespace
{
class TweenActorKindsTest : public TweenWorldTest
{
protected:
    // The tween lasts one second and a default frame advances alpha by 0.25. A loop therefore
    // takes seven frames: one to start, five that apply 0, 0.25, 0.5, 0.75 and 1, and one that
    // runs past the end and closes the loop. The frame counts in the tests below rest on this.
    template <typename T, typename ParamsType> T* Make(const ParamsType& ParamImpl, int32 NumOfLoop = 1)
    {
        return Hold(MakeKind<T>(System, TweenParams(nullptr, 1.f, NumOfLoop), ParamImpl));
    }
    static FQuelvanTweenEventActorMoveFromToParameters Move(AActor* Target, const FVector& From,
                                                            const FVector& To)
    {
        FQuelvanTweenEventActorMoveFromToParameters Params;
        Params.TweenTargetWeakPtr = Target;
        Params.TweenStartList = {From};
        Params.TweenEndList = {To};
        return Params;
    }
    // A box of half size 10 at the origin, and a wall whose near face is at x = 90: a swept move along X
    // stops at x = 79.9.
    ATweenTestActor* Mover()
    {
        return SpawnActorAt(FVector::ZeroVector, FCollisionShape::MakeBox(FVector(10.f)));
    }
    ATweenTestActor* Wall()
    {
        // The near face is at 100 - 10 = 90, so the mover's centre touches at 90 - 10 = 80, and
        // the sweep comes to rest 0.1 short of that.
        return SpawnActorAt(FVector(100.f, 0.f, 0.f), FCollisionShape::MakeBox(FVector(10.f, 50.f, 50.f)));
    }
    // The move covers 200 units, 50 per default frame. The write of x = 50 passes freely and the
    // next one, x = 100 at alpha 0.5, is the first that the wall blocks.
    static FQuelvanTweenEventActorMoveFromToParameters SweptMove(AActor* Target)
    {
        FQuelvanTweenEventActorMoveFromToParameters Params =
            Move(Target, FVector::ZeroVector, FVector(200.f, 0.f, 0.f));
        Params.TransformParam.bSweep = true;
        return Params;
    }
};
} // namespace

// The constraint names the components that are left alone, not the ones that are tweened. With
// YOnly the X axis still runs from 0 to 100, while Y ignores the tween's own value of 0.
TEST_F(TweenActorKindsTest, AMoveHoldsTheNamedComponentsAtTheActorsLiveValue)
{
    ATweenTestActor* Actor = SpawnActorAt(FVector(0.f, 50.f, 0.f));
    FQuelvanTweenEventActorMoveFromToParameters Params =
        Move(Actor, FVector::ZeroVector, FVector(100.f, 0.f, 0.f));
    Params.ConstraintType = EQuelvanTweenVectorConstraints::YOnly;
    Make<UQuelvanTweenActorMoveFromToEvent>(Params);
    Frames(1);
    std::vector<float> Xs;
    for (int32 I = 0; I < 5; ++I)
    {
        Frames(1);
        // Y starts at 50 and is moved to 70 by hand after the second write. The later writes keep
        // 70, which shows that the held value is read again at each write and not captured at the
        // start.
        EXPECT_EQ(Actor->GetActorLocation().Y, I < 2 ? 50.f : 70.f);
        Xs.push_back(Actor->GetActorLocation().X);
        if (I == 1)
        {
            Actor->SetActorLocation(FVector(Actor->GetActorLocation().X, 70.f, 0.f));
        }
    }
    EXPECT_EQ(Xs, (std::vector<float>{0.f, 25.f, 50.f, 75.f, 100.f}));
}

// The captured start is kept for the whole life of the event, so a later loop begins from it even
// if something else has moved the actor in between.
TEST_F(TweenActorKindsTest, AnEmptyStartListRunsFromTheLocationCapturedAtTheFirstStartInItsSpace)
{
    struct FCase
    {
        EQuelvanTweenCoordinateSpace::Type Space;
        float CapturedX;
    };
    for (const FCase& C : {FCase{EQuelvanTweenCoordinateSpace::Local, 10.f},
                           FCase{EQuelvanTweenCoordinateSpace::World, 1010.f}})
    {
        ATweenTestActor* Parent = SpawnActorAt(FVector(1000.f, 0.f, 0.f));
        ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector);
        // With the parent at x = 1000 and a relative offset of 10, the same actor sits at 10 in
        // local space and 1010 in world space, so the two cases must capture different numbers.
        Actor->Root->AttachToComponent(Parent->Root, FAttachmentTransformRules::KeepRelativeTransform);
        Actor->SetActorRelativeLocation(FVector(10.f, 0.f, 0.f));
        FQuelvanTweenEventActorMoveFromToParameters Params;
        Params.TweenTargetWeakPtr = Actor;
        Params.TweenEndList = {FVector(100.f, 0.f, 0.f)};
        Params.TransformParam.CoordinateSpaceType = C.Space;
        auto* Event = Make<UQuelvanTweenActorMoveFromToEvent>(Params, 2);
        const auto InSpace = [&]
        {
            return C.Space == EQuelvanTweenCoordinateSpace::Local ? Actor->Root->GetRelativeLocation().X
                                                                  : Actor->GetActorLocation().X;
        };
        Frames(4);
        // Four frames end with alpha 0.5 applied. Local gives 10 + 90 * 0.5 = 55 and World gives
        // 1010 - 910 * 0.5 = 555.
        EXPECT_NEAR(InSpace(), C.CapturedX + (100.f - C.CapturedX) * 0.5f, 1e-3f);
        Frames(3); // the first loop ends at its end value
        EXPECT_NEAR(InSpace(), 100.f, 1e-3f);
        Actor->SetActorRelativeLocation(FVector(500.f, 0.f, 0.f));
        Frames(2); // the second loop starts, then applies its start: the capture, not where the actor is
        EXPECT_NEAR(InSpace(), C.CapturedX, 1e-3f);
        EXPECT_EQ(Event->GetCurrentNumOfLoop(), 1);
        Actor->Destroy();
        Parent->Destroy();
    }
}

// A blocked write freezes the event, and while it is frozen the same write is tried again each
// frame. The first try that goes through lifts the freeze, so no outside call is needed to
// continue.
TEST_F(TweenActorKindsTest, ABlockedSweepFreezesTheMoveUntilTheWayIsClear)
{
    ATweenTestActor* Actor = Mover();
    ATweenTestActor* Obstacle = Wall();
    auto* Event = Make<UQuelvanTweenActorMoveFromToEvent>(SweptMove(Actor));
    Frames(4); // start, then 0, 50, and 100 which the wall stops at 79.9
    EXPECT_NEAR(Actor->GetActorLocation().X, 79.9f, 1e-3f);
    EXPECT_TRUE(Event->IsFreeze());
    EXPECT_TRUE(Event->TweenEventParamImpl.TransformParam.SweepHitResult.bBlockingHit);
    EXPECT_EQ(Event->TweenEventParamImpl.TransformParam.SweepHitResult.GetActor(), Obstacle);
    // Frozen, it re-applies the alpha it had reached without advancing.
    Frames(5);
    EXPECT_NEAR(Actor->GetActorLocation().X, 79.9f, 1e-3f);
    // A write uses the current alpha and only then advances it. The blocked write used 0.5 and
    // left 0.75 behind, which is the value the frozen event keeps trying.
    EXPECT_EQ(Event->GetCurrentAlpha(), 0.75f);
    EXPECT_TRUE(Event->IsFreeze());
    Obstacle->SetActorLocation(FVector(100.f, 500.f, 0.f));
    Frames(1);
    // With the wall moved aside the retry at alpha 0.75 lands on 200 * 0.75 = 150, straight from
    // 79.9 and without passing through 100.
    EXPECT_EQ(Actor->GetActorLocation().X, 150.f);
    EXPECT_FALSE(Event->IsFreeze());
    EXPECT_FALSE(Event->TweenEventParamImpl.TransformParam.SweepHitResult.bBlockingHit);
    Frames(3);
    EXPECT_EQ(Actor->GetActorLocation().X, 200.f);
    EXPECT_EQ(Event->GetTweenState(), 2);
}

TEST_F(TweenActorKindsTest, ABlockedSweepFinishesTheMoveOnceWhenAsked)
{
    // With the jump to the end the finish writes 200 again, which the wall stops again; the collision
    // rule must not finish the event a second time from inside that finish.
    for (const bool bTweenToEnd : {false, true})
    {
        ATweenTestActor* Actor = Mover();
        ATweenTestActor* Obstacle = Wall();
        FQuelvanTweenEventActorMoveFromToParameters Params = SweptMove(Actor);
        Params.TransformParam.bCollideAndFinishEvent = true;
        Params.TransformParam.bCollideAndFinishEventTweenToEnd = bTweenToEnd;
        auto* Event = Make<UQuelvanTweenActorMoveFromToEvent>(Params);
        FTweenRecorder Rec(Event);
        Frames(4);
        EXPECT_EQ(Event->GetTweenState(), 2);
        EXPECT_EQ(Rec.Count('f'), 1) << bTweenToEnd;
        // The start, the writes of 0, 50 and 100, then the finish give suuuf. Jumping to the end
        // adds one more update before the finish.
        EXPECT_EQ(Rec.Log, bTweenToEnd ? "suuuuf" : "suuuf");
        EXPECT_NEAR(Actor->GetActorLocation().X, 79.9f, 1e-3f);
        EXPECT_FALSE(Event->IsFreeze());
        // The finish happened inside a frame, so the event has already left the system's map when
        // that frame is over.
        EXPECT_FALSE(InMap(Event));
        Actor->Destroy();
        Obstacle->Destroy();
    }
}

// The update broadcast comes before the write of the same frame. A handler can therefore finish
// the event and the write still follows, is blocked, and meets the collision rule on an event that
// is already finished.
TEST_F(TweenActorKindsTest, AMoveFinishedByItsOwnUpdateHandlerIsNotFinishedAgainByItsBlockedWrite)
{
    ATweenTestActor* Actor = Mover();
    Wall();
    FQuelvanTweenEventActorMoveFromToParameters Params = SweptMove(Actor);
    Params.TransformParam.bCollideAndFinishEvent = true;
    auto* Event = Make<UQuelvanTweenActorMoveFromToEvent>(Params);
    FTweenRecorder Rec(Event);
    // The handler finishes the tween right before the write that the wall blocks.
    Event->OnTweenUpdateNative.AddLambda(
        [](UQuelvanTweenEvent* E)
        {
            // The updates see alpha 0, 0.25 and 0.5, so this first holds on the fourth frame, just
            // before the write of x = 100.
            if (E->GetCurrentAlpha() >= 0.5f)
            {
                E->Finish(false);
            }
        });
    Frames(5);
    EXPECT_EQ(Rec.Count('f'), 1);
    EXPECT_NEAR(Actor->GetActorLocation().X, 79.9f, 1e-3f);
}

// With bTeleport set the hit is still recorded but no longer drives the freeze in either
// direction: a blocked write does not set it, and an unblocked one does not clear a freeze set by
// the caller.
TEST_F(TweenActorKindsTest, ATeleportingSweepNeitherFreezesNorThaws)
{
    ATweenTestActor* Actor = Mover();
    Wall();
    FQuelvanTweenEventActorMoveFromToParameters Params = SweptMove(Actor);
    Params.TransformParam.bTeleport = true;
    auto* Event = Make<UQuelvanTweenActorMoveFromToEvent>(Params);
    Frames(4);
    EXPECT_TRUE(Event->TweenEventParamImpl.TransformParam.SweepHitResult.bBlockingHit);
    EXPECT_FALSE(Event->IsFreeze());
    // Time keeps running against the wall, so the event reaches its finish on the usual seventh
    // frame although the actor never gets past 79.9.
    Frames(3);
    EXPECT_EQ(Event->GetTweenState(), 2);
    EXPECT_NEAR(Actor->GetActorLocation().X, 79.9f, 1e-3f);

    ATweenTestActor* Free = SpawnActorAt(FVector(0.f, 500.f, 0.f), FCollisionShape::MakeBox(FVector(10.f)));
    auto* Frozen = Make<UQuelvanTweenActorMoveFromToEvent>(Params);
    // The target is swapped before the first frame, so this event never writes to the blocked
    // actor. Frozen at alpha 0.25, it keeps writing x = 50, where its box ends at 60 and stays
    // clear of the other box, whose near side is at 69.9.
    Frozen->TweenEventParamImpl.TweenTargetWeakPtr = Free;
    Frames(2);
    Frozen->SetFreeze(true);
    Frames(2);
    EXPECT_TRUE(Frozen->IsFreeze());
    EXPECT_FALSE(Frozen->TweenEventParamImpl.TransformParam.SweepHitResult.bBlockingHit);
}

// Either flag normalises the start rotation in the event's own parameters, turning a yaw of 270
// into -90. The warning appears only when the old flag is set without the new one.
TEST_F(TweenActorKindsTest, TheDeprecatedShortestPathFlagWarnsOnceAndStillNormalises)
{
    struct FCase
    {
        bool bSceneComponent;
        bool bShortestPath;
        bool bUseShortestPath;
        bool bWarns;
    };
    const FCase Cases[] = {{false, true, false, true},
                           {false, true, true, false},
                           {false, false, true, false},
                           {true, true, false, true},
                           {true, false, false, false}};
    for (const FCase& C : Cases)
    {
        // Log entries outlive an event, so they are cleared for each case; otherwise the counts
        // below would add up across cases.
        FMessageLog::ResetAll();
        ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector);
        const std::vector<FRotator> Start = {FRotator(0.f, 270.f, 0.f)};
        UQuelvanTweenEvent* Event = nullptr;
        // The two kinds have separate types and parameter structs. This closure hides the
        // difference and reads the list when called, after the event has run, not when it is
        // assigned.
        std::function<FRotator()> FirstStart;
        if (C.bSceneComponent)
        {
            FQuelvanTweenEventSceneComponentRotatorFromToParameters Params;
            Params.TweenTargetWeakPtr = Actor->Root;
            Params.TweenStartList = Start;
            Params.bShortestPath = C.bShortestPath;
            Params.bUseShortestPath = C.bUseShortestPath;
            auto* Kind = Make<UQuelvanTweenSceneComponentRotatorFromToEvent>(Params);
            FirstStart = [Kind] { return Kind->GetEventParamImpl().TweenStartList[0]; };
            Event = Kind;
        }
        else
        {
            FQuelvanTweenEventActorRotatorFromToParameters Params;
            Params.TweenTargetWeakPtr = Actor;
            Params.TweenStartList = Start;
            Params.bShortestPath = C.bShortestPath;
            Params.bUseShortestPath = C.bUseShortestPath;
            auto* Kind = Make<UQuelvanTweenActorRotatorFromToEvent>(Params);
            FirstStart = [Kind] { return Kind->GetEventParamImpl().TweenStartList[0]; };
            Event = Kind;
        }
        // The name is set after the event is built but before its first frame, and the expected
        // warning contains it.
        Event->TweenEventParam.TweenEventName = FName("Turn");
        Frames(1);
        // Stop rewinds the event, so playing it again goes through a second start. A warning given
        // at each start would leave two entries instead of one.
        Event->Stop();
        Event->Play();
        Frames(2);
        const bool bNormalises = C.bShortestPath || C.bUseShortestPath;
        EXPECT_EQ(FirstStart(), bNormalises ? FRotator(0.f, -90.f, 0.f) : FRotator(0.f, 270.f, 0.f));
        const std::vector<FMessageLogEntry>& Entries = FMessageLog::GetEntries(FName("QuelvanTweenPlugin"));
        ASSERT_EQ(Entries.size(), C.bWarns ? 1u : 0u);
        if (C.bWarns)
        {
            const std::string Kind = C.bSceneComponent ? "QuelvanTweenSceneComponentRotatorFromToEvent"
                                                       : "QuelvanTweenActorRotatorFromToEvent";
            const std::string Target = C.bSceneComponent ? "Root" : Actor->GetName().ToUtf8();
            EXPECT_EQ(Entries[0].Severity, EMessageSeverity::Warning);
            EXPECT_EQ(
                Entries[0].Text.ToString().ToUtf8(),
                Kind + " paramImpl.bShortestPath in TweenEvent(Turn) TweenTargetObjectName(" + Target +
                    ") is deprecated and will be removed in future plugin release, please recreate paramImpl "
                    "and use bUseShortestPath instead.");
            const auto& Notes = FMessageLog::GetNotifications(FName("QuelvanTweenPlugin"));
            ASSERT_EQ(Notes.size(), 1u);
            EXPECT_EQ(Notes[0].Text.ToString().ToUtf8(), "QuelvanTweenPlugin: Some parameter is deprecated");
            EXPECT_EQ(Notes[0].SeverityFilter, EMessageSeverity::Info);
            EXPECT_FALSE(Notes[0].bForced);
        }
        Actor->Destroy();
    }
}

// The same XOnly constraint is given to both kinds. The actor kind keeps the live X scale of 3 and
// tweens the rest to 2, while the component kind ignores the constraint and brings all three
// components to 2.
TEST_F(TweenActorKindsTest, OnlyTheActorScaleHoldsItsConstrainedComponents)
{
    ATweenTestActor* A = SpawnActorAt(FVector::ZeroVector);
    ATweenTestActor* B = SpawnActorAt(FVector(0.f, 100.f, 0.f));
    A->SetActorRelativeScale3D(FVector(3.f, 1.f, 1.f));
    B->SetActorRelativeScale3D(FVector(3.f, 1.f, 1.f));
    FQuelvanTweenEventActorScaleFromToParameters ActorScale;
    ActorScale.TweenTargetWeakPtr = A;
    ActorScale.TweenStartList = {FVector(1.f)};
    ActorScale.TweenEndList = {FVector(2.f)};
    ActorScale.ConstraintType = EQuelvanTweenVectorConstraints::XOnly;
    Make<UQuelvanTweenActorScaleFromToEvent>(ActorScale);
    FQuelvanTweenEventSceneComponentScaleFromToParameters ComponentScale;
    ComponentScale.TweenTargetWeakPtr = B->Root;
    ComponentScale.TweenStartList = ActorScale.TweenStartList;
    ComponentScale.TweenEndList = ActorScale.TweenEndList;
    ComponentScale.ConstraintType = EQuelvanTweenVectorConstraints::XOnly;
    Make<UQuelvanTweenSceneComponentScaleFromToEvent>(ComponentScale);
    Frames(7);
    EXPECT_EQ(A->GetActorRelativeScale3D(), FVector(3.f, 2.f, 2.f));
    EXPECT_EQ(B->GetActorRelativeScale3D(), FVector(2.f, 2.f, 2.f));
}

// In world space the rotation is written without a sweep even when bSweep is set, so nothing
// refreshes the stored hit result. The freeze rule still reads it, and whatever the parameters
// held at the start decides whether the event runs.
TEST_F(TweenActorKindsTest, AWorldRotationIsNotSweptAndReadsTheHitEarlierSweepsLeft)
{
    ATweenTestActor* Actor = Mover();
    FQuelvanTweenEventActorRotatorFromToParameters Params;
    Params.TweenTargetWeakPtr = Actor;
    Params.TweenEndList = {FRotator(0.f, 90.f, 0.f)};
    Params.TransformParam.bSweep = true;
    Params.TransformParam.CoordinateSpaceType = EQuelvanTweenCoordinateSpace::World;
    auto* Free = Make<UQuelvanTweenActorRotatorFromToEvent>(Params);
    // Set after the first event was built, so only the second one begins with a hit.
    Params.TransformParam.SweepHitResult.bBlockingHit = true;
    auto* Stale = Make<UQuelvanTweenActorRotatorFromToEvent>(Params);
    Stale->TweenEventParamImpl.TweenTargetWeakPtr = SpawnActorAt(FVector(0.f, 300.f, 0.f));
    Frames(7);
    EXPECT_EQ(Free->GetTweenState(), 2);
    EXPECT_TRUE(Actor->GetActorRotation().Equals(FRotator(0.f, 90.f, 0.f), 1e-3f));
    // There is no obstacle here. The preset hit alone keeps the event frozen, and after the seven
    // frames that complete the other event this one is still unfinished.
    EXPECT_TRUE(Stale->IsFreeze());
    EXPECT_NE(Stale->GetTweenState(), 2);
}

// A move switches a static target to movable, so its writes take effect. The rotation kind does
// not, and the static actor keeps its zero rotation through the whole tween.
TEST_F(TweenActorKindsTest, MovesMakeTheirTargetMovableAndTheOtherKindsLeaveMobilityAlone)
{
    ATweenTestActor* Moved = SpawnActorAt(FVector::ZeroVector);
    ATweenTestActor* Turned = SpawnActorAt(FVector(0.f, 100.f, 0.f));
    Moved->Root->Mobility = EComponentMobility::Static;
    Turned->Root->Mobility = EComponentMobility::Static;
    Make<UQuelvanTweenActorMoveFromToEvent>(Move(Moved, FVector::ZeroVector, FVector(100.f, 0.f, 0.f)));
    FQuelvanTweenEventActorRotatorFromToParameters Turn;
    Turn.TweenTargetWeakPtr = Turned;
    Turn.TweenEndList = {FRotator(0.f, 90.f, 0.f)};
    Make<UQuelvanTweenActorRotatorFromToEvent>(Turn);
    Frames(7);
    EXPECT_EQ(Moved->Root->Mobility, EComponentMobility::Movable);
    EXPECT_EQ(Moved->GetActorLocation(), FVector(100.f, 0.f, 0.f));
    EXPECT_EQ(Turned->Root->Mobility, EComponentMobility::Static);
    EXPECT_EQ(Turned->GetActorRotation(), FRotator::ZeroRotator);
}

TEST_F(TweenActorKindsTest, ASceneComponentMoveKeepsItsRelativeRotatorExactly)
{
    ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector);
    // Both angles lie outside the range of -180 to 180 on purpose. Normalising them, or a round
    // trip through a quaternion, would give yaw -90 and roll 170, and the exact comparison at the
    // end would fail.
    Actor->Root->SetRelativeRotation(FRotator(0.f, 270.f, -190.f));
    FQuelvanTweenEventSceneComponentMoveFromToParameters Params;
    Params.TweenTargetWeakPtr = Actor->Root;
    Params.TweenEndList = {FVector(100.f, 0.f, 0.f)};
    Make<UQuelvanTweenSceneComponentMoveFromToEvent>(Params);
    Frames(7);
    EXPECT_EQ(Actor->Root->GetRelativeLocation(), FVector(100.f, 0.f, 0.f));
    EXPECT_EQ(Actor->Root->GetRelativeRotation(), FRotator(0.f, 270.f, -190.f));
}

TEST_F(TweenActorKindsTest, AColourTweenPassesItsColourSpaceToEveryWrite)
{
    for (const bool bSRGB : {false, true})
    {
        ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector);
        UTextRenderComponent* Text =
            NewObject<UTextRenderComponent>(Actor, UTextRenderComponent::StaticClass(), FName("Label"));
        Text->RegisterComponent();
        FQuelvanTweenEventActorColorFromToParameters Params;
        Params.TweenTargetWeakPtr = Actor;
        Params.TweenStartList = {FLinearColor(FColor(128, 128, 128, 255))};
        // Start and end are equal, so the written colour is the same at every alpha and only the
        // colour space conversion can change it.
        Params.TweenEndList = Params.TweenStartList;
        Params.bSRGB = bSRGB;
        Make<UQuelvanTweenActorColorFromToEvent>(Params);
        Frames(3);
        // Building a linear colour from byte 128 decodes sRGB to about 0.216. Encoding it as sRGB
        // returns 128, while plain scaling gives 0.216 * 255, or 55.
        EXPECT_EQ(Text->TextRenderColor, bSRGB ? FColor(128, 128, 128, 255) : FColor(55, 55, 55, 255));
        Actor->Destroy();
    }
}

// A start without a target captures nothing and leaves the capture open, so a later start that
// finds a live target can still take it.
TEST_F(TweenActorKindsTest, AnActorColourCapturesAtTheFirstStartWithALiveTarget)
{
    ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector);
    UTextRenderComponent* Text =
        NewObject<UTextRenderComponent>(Actor, UTextRenderComponent::StaticClass(), FName("Label"));
    Text->RegisterComponent();
    Text->SetTextRenderColor(FColor(255, 0, 0, 255));
    FQuelvanTweenEventActorColorFromToParameters Params;
    Params.TweenEndList = {FLinearColor::Blue};
    auto* Event = Make<UQuelvanTweenActorColorFromToEvent>(Params, 0);
    Frames(2);
    EXPECT_FALSE(Event->CapturedTweenValue.has_value());
    Event->TweenEventParamImpl.TweenTargetWeakPtr = Actor;
    // Stop goes through the start again at once, without waiting for a frame, and writes alpha 0.
    // The capture therefore happens inside this call, and the write puts back the red it has just
    // read.
    Event->Stop();
    EXPECT_EQ(Event->CapturedTweenValue, FLinearColor::Red);
    EXPECT_EQ(Text->TextRenderColor, FColor(255, 0, 0, 255));
}

// Neither a missing target nor one destroyed halfway changes the timing: the broadcasts and the
// final state match those of a tween with a live target.
TEST_F(TweenActorKindsTest, WithoutATargetEveryKindStillRunsAndFinishes)
{
    std::vector<UQuelvanTweenEvent*> Events = {
        Make<UQuelvanTweenActorMoveFromToEvent>(FQuelvanTweenEventActorMoveFromToParameters()),
        Make<UQuelvanTweenActorRotatorFromToEvent>(FQuelvanTweenEventActorRotatorFromToParameters()),
        Make<UQuelvanTweenActorScaleFromToEvent>(FQuelvanTweenEventActorScaleFromToParameters()),
        Make<UQuelvanTweenActorColorFromToEvent>(FQuelvanTweenEventActorColorFromToParameters()),
        Make<UQuelvanTweenSceneComponentMoveFromToEvent>(
            FQuelvanTweenEventSceneComponentMoveFromToParameters()),
        Make<UQuelvanTweenSceneComponentRotatorFromToEvent>(
            FQuelvanTweenEventSceneComponentRotatorFromToParameters()),
        Make<UQuelvanTweenSceneComponentScaleFromToEvent>(
            FQuelvanTweenEventSceneComponentScaleFromToParameters()),
        Make<UQuelvanTweenSceneComponentColorFromToEvent>(
            FQuelvanTweenEventSceneComponentColorFromToParameters()),
    };
    // One target dies mid-tween.
    ATweenTestActor* Doomed = SpawnActorAt(FVector::ZeroVector);
    auto* Orphan =
        Make<UQuelvanTweenActorMoveFromToEvent>(Move(Doomed, FVector::ZeroVector, FVector(100.f, 0.f, 0.f)));
    Events.push_back(Orphan);
    std::vector<FTweenRecorder> Recs;
    // Reserving first keeps the recorders in place as the vector grows; without it, emplace_back
    // could relocate recorders that are already listening to their events.
    Recs.reserve(Events.size());
    for (UQuelvanTweenEvent* Event : Events)
    {
        Recs.emplace_back(Event);
    }
    // Three frames take the event through its start and alphas 0 and 0.25, so the actor is
    // destroyed while the loop is running.
    Frames(3);
    Doomed->Destroy();
    Frames(4);
    for (size_t I = 0; I < Events.size(); ++I)
    {
        EXPECT_EQ(Recs[I].Log, "suuuuuuf") << I;
        EXPECT_EQ(Events[I]->GetTweenState(), 2) << I;
    }
    // The interpolated value is still computed up to the end although there is no longer an actor
    // to write it to.
    EXPECT_EQ(Orphan->GetCurrentLerp(), FVector(100.f, 0.f, 0.f));
}
