// The actor display events: paper flipbooks, paper sprites and skeletal meshes on actors of the level
// found by name and component class.
#include "DialogueFixture.h"
#include "QuelvanDialogueEventDisplayPaperFlipbookActor.h"
#include "QuelvanDialogueEventDisplayPaperSpriteActor.h"
#include "QuelvanDialogueEventDisplaySkeletalMeshActor.h"
#include "ui/TextBlock.h"
#include "world/PaperFlipbookComponent.h"
#include "world/PaperSpriteComponent.h"

namespace
{
// Drives the actor display events through whole dialogue scenes and reads back what they leave on
// an actor of the level: the asset on its component, the visibility of its root, its location, and
// the notifications written to the journal. A test spawns its actors, makes a scene class whose
// callback adds the events, pushes it and steps the frames by hand. Event pointers are filled in
// by that callback, so they stay null until the scene has been built and are asserted before use.
// Most of the actors are hidden first, so a visible one afterwards is the work of the event.
class DialogueActorEventsTest : public DialogueTest
{
protected:
    void SetUp() override
    {
        DialogueTest::SetUp();
        // Adds "Any." entries next to the ones a test asks for by name: in the first test
        // "Flipbook.PreStart" is followed by "Any.PreStart".
        JournalAnyNotifications();
    }

    // Half a second: four frames of the fixture.
    static TSoftObjectPtr<UPaperFlipbook> RegisterFlipbook(const char* Name, bool bInMemory)
    {
        // The in-memory switch is handed on because the paper events take an asset only when it is
        // already loaded; a test picks the branch with it.
        return RegisterAsset<UPaperFlipbook>("Paper", Name, bInMemory,
                                             [](UPaperFlipbook& Flipbook)
                                             {
                                                 Flipbook.FramesPerSecond = 8.f;
                                                 // One key frame run of 4 at 8 frames a second lasts
                                                 // 4 / 8 = 0.5 seconds. The sprite in it is null
                                                 // since only the duration matters here.
                                                 Flipbook.KeyFrames = {FPaperFlipbookKeyFrame{nullptr, 4}};
                                             });
    }
    // The scene's "Caption", through the common lists.
    static FQuelvanDialogueEventParameters CaptionParams(AQuelvanDialogueScene& Scene)
    {
        FQuelvanDialogueEventTextBlockParameters Caption;
        // The text block is tied to the widget of this one scene, so these parameters have to be
        // built inside the scene callback and cannot be shared between scenes.
        Caption.UserWidget = Scene.GetUserWidgetObject();
        Caption.WidgetName = FName("Caption");
        Caption.MsgText = FText::FromString(FString("Caw"));
        FQuelvanDialogueEventParameters Common;
        Common.DialogueEventTextBlockList = {Caption};
        return Common;
    }
    // Fills only the two fields used to look the actor up and works for every parameter struct
    // that has both. The rest keeps the defaults of the struct, so a test sets each option it
    // depends on or knowingly relies on the default.
    template <typename TParam> static TParam ActorParams(const char* Name, UClass* ComponentClass)
    {
        TParam Param;
        Param.ActorName = FName(Name);
        Param.ActorComponentClass = ComponentClass;
        return Param;
    }
    ESlateVisibility CaptionVisibility(ATestDialogueScene* Scene) const
    {
        // The result of the lookup is dereferenced at once, so the scene's widget must contain a
        // text block named "Caption".
        return Find<UTextBlock>(Scene->GetUserWidgetObject(), "Caption")->GetVisibility();
    }
    static void HideAll(const FLevelActor& Actor)
    {
        // Actors can be spawned without a root component, and these have nothing to hide.
        if (Actor.Root)
        {
            // The second argument carries the change to the child components, so the attached one
            // is hidden along with the root and tests can tell whether showing reached it.
            Actor.Root->SetVisibility(false, true);
        }
    }
};
} // namespace

TEST_F(DialogueActorEventsTest, AFlipbookActorPlaysItsFlipbookAndHoldsTheEventUntilItStops)
{
    const TSoftObjectPtr<UPaperFlipbook> Flipbook = RegisterFlipbook("Flap", true);
    FLevelActor Crow = SpawnLevelActor(World, "Crow", UPaperFlipbookComponent::StaticClass());
    HideAll(Crow);
    // Captured by reference and set when the scene is built, which happens some frames after the
    // push and not inside it.
    UQuelvanDialogueEventDisplayPaperFlipbookActor* Event = nullptr;
    UClass* Talk = MakeDialogueSceneClass(
        "ActorFlipbook",
        [&Event, &Flipbook](ATestDialogueScene& Scene)
        {
            auto Param = ActorParams<FQuelvanDialogueEventPaperFlipbookActorParameters>(
                "Crow", UPaperFlipbookComponent::StaticClass());
            Param.PaperFlipbook = Flipbook;
            // Not looping is what makes the event wait for the component. A looping flipbook would
            // never stop by itself, and the event then finishes at once.
            Param.bLooping = false;
            Param.PlayRate = 1.f;
            Param.SpriteColor = FLinearColor::Red;
            Param.bSpriteColor = true;
            Param.RenderTransform = FTransform(FVector(5.f, 0.f, 0.f));
            Param.bRenderTransform = true;
            Event = AddEvent<UQuelvanDialogueEventDisplayPaperFlipbookActor>(Scene, Param, true,
                                                                             CaptionParams(Scene));
            JournalNotifications(Event, "Flipbook");
            // A second event in the queue shows in which frame the first one gives way.
            AddTestEvent(Scene, "After");
        });
    Push(Talk);
    FJournal Journal;
    // Steps until the scene callback has run, with a limit of 10 frames so that a scene that is
    // never built fails the assertion below instead of hanging the test.
    for (int32 I = 0; I < 10 && !Event; ++I)
    {
        Journal = Frame();
    }
    ATestDialogueScene* Scene = Cast<ATestDialogueScene>(Manager->GetTopScene());
    // Stops in the very frame in which the state leaves 0. Journal is overwritten by each frame,
    // so it ends up holding the entries of that first tick alone. If the event was already ticked
    // in the frame that created it, the loop is skipped and the journal of the loop above is the
    // right one.
    for (int32 I = 0; I < 10 && Event && Event->GetState() == 0; ++I)
    {
        Journal = Frame();
    }
    ASSERT_TRUE(Event && Scene);

    // Its first tick: the notifications around the display, the flipbook and its options applied, the
    // actor shown and moved, the common lists shown.
    EXPECT_EQ(Journal, (FJournal{"Flipbook.PreStart", "Any.PreStart", "Flipbook.Start", "Any.Start"}));
    auto* Component = Crow.Get<UPaperFlipbookComponent>();
    EXPECT_EQ(Component->GetFlipbook(), Flipbook.Get());
    EXPECT_EQ(Component->GetSpriteColor(), FLinearColor::Red);
    EXPECT_FALSE(Component->IsLooping());
    EXPECT_TRUE(Component->IsPlaying());
    EXPECT_TRUE(Crow.Root->GetVisibleFlag());
    // The attached component was hidden together with the root, so its flag shows that this
    // event's showing went down to the children.
    EXPECT_TRUE(Crow.Attached->GetVisibleFlag());
    EXPECT_TRUE(Crow.Actor->GetActorLocation().Equals(FVector(5.f, 0.f, 0.f)));
    // HitTestInvisible means drawn but not reacting to the pointer; it is the shown state of the
    // common lists.
    EXPECT_EQ(CaptionVisibility(Scene), ESlateVisibility::HitTestInvisible);
    EXPECT_EQ(Event->TargetActorWeakPtr.Get(), Crow.Actor);
    EXPECT_EQ(Event->GetState(), 1);

    // The flipbook plays in world time (half a second) and the event finishes once it has stopped; the
    // next event takes its first tick in the frame after.
    Frames(3);
    // A frame is 0.5 / 4 = 0.125 seconds, so three frames have played 0.375 of the 0.5 seconds and
    // the event must still be running.
    EXPECT_EQ(Event->GetState(), 1);
    // The fourth frame reaches 0.5 seconds. The component stops and the event notices it within
    // the same frame, so its finish is the only entry.
    EXPECT_EQ(Frame(), FJournal{"Flipbook.Finished"});
    EXPECT_FALSE(Component->IsPlaying());
    EXPECT_EQ(Frame(), (FJournal{"After.Tick", "After.Display", "After.Finish"}));
}

TEST_F(DialogueActorEventsTest, PaperAssetsAreUsedOnlyWhenAlreadyInMemory)
{
    struct FCase
    {
        const char* Name;
        bool bSprite;
        bool bInMemory;
    };
    // Both kinds are run with the asset loaded and not loaded. The name of the case also serves as
    // the name of the asset, the actor and the scene class, which keeps the passes apart.
    for (const FCase& Case : {FCase{"FlipInMemory", false, true}, FCase{"FlipOnDisk", false, false},
                              FCase{"SpriteInMemory", true, true}, FCase{"SpriteOnDisk", true, false}})
    {
        SCOPED_TRACE(Case.Name);
        // Both assets are registered in every pass, although the event uses one of them, so the
        // check at the end also covers the kind that was not asked for.
        const TSoftObjectPtr<UPaperFlipbook> Flipbook = RegisterFlipbook(Case.Name, Case.bInMemory);
        const TSoftObjectPtr<UPaperSprite> Sprite =
            RegisterAsset<UPaperSprite>("Sprites", Case.Name, Case.bInMemory);
        UClass* ComponentClass =
            Case.bSprite ? UPaperSpriteComponent::StaticClass() : UPaperFlipbookComponent::StaticClass();
        FLevelActor Actor = SpawnLevelActor(World, Case.Name, ComponentClass);
        HideAll(Actor);
        UQuelvanDialogueEvent* Event = nullptr;
        // The callback captures locals of this pass by reference. That holds because the scene is
        // built while it is being settled and is removed before the pass ends.
        UClass* Talk = MakeDialogueSceneClass(
            Case.Name,
            [&](ATestDialogueScene& Scene)
            {
                if (Case.bSprite)
                {
                    auto Param = ActorParams<FQuelvanDialogueEventPaperSpriteActorParameters>(Case.Name,
                                                                                              ComponentClass);
                    Param.PaperSprite = Sprite;
                    Param.SpriteColor = FLinearColor::Green;
                    Param.bSpriteColor = true;
                    Param.RenderTransform = FTransform(FVector(0.f, 7.f, 0.f));
                    Param.bRenderTransform = true;
                    auto* Made = AddEvent<UQuelvanDialogueEventDisplayPaperSpriteActor>(Scene, Param, true,
                                                                                        CaptionParams(Scene));
                    JournalNotifications(Made, "Paper");
                    // Kept through the base class so that the checks after the branch are the same
                    // for both kinds.
                    Event = Made;
                }
                else
                {
                    // The looping switch is left at its default here, and the finish expected
                    // below relies on the flipbook not holding the event.
                    auto Param = ActorParams<FQuelvanDialogueEventPaperFlipbookActorParameters>(
                        Case.Name, ComponentClass);
                    Param.PaperFlipbook = Flipbook;
                    Param.RenderTransform = FTransform(FVector(0.f, 7.f, 0.f));
                    Param.bRenderTransform = true;
                    auto* Made = AddEvent<UQuelvanDialogueEventDisplayPaperFlipbookActor>(
                        Scene, Param, true, CaptionParams(Scene));
                    JournalNotifications(Made, "Paper");
                    Event = Made;
                }
            });
        ATestDialogueScene* Scene = PushAndSettle(Talk);
        ASSERT_TRUE(Scene && Event);

        // The notifications are told either way; a looping flipbook and a sprite finish at once.
        EXPECT_TRUE(Event->IsFinished());
        // One flag decides every expectation: without its asset the event shows nothing, moves
        // nothing and leaves the common lists hidden, rather than doing part of the work.
        const bool bShown = Case.bInMemory;
        EXPECT_EQ(Actor.Root->GetVisibleFlag(), bShown);
        // The actor starts away from this location, so for an asset that is not loaded the
        // comparison has to come out false.
        EXPECT_EQ(Actor.Actor->GetActorLocation().Equals(FVector(0.f, 7.f, 0.f)), bShown);
        EXPECT_EQ(CaptionVisibility(Scene) == ESlateVisibility::HitTestInvisible, bShown);
        if (Case.bSprite)
        {
            EXPECT_EQ(Actor.Get<UPaperSpriteComponent>()->GetSprite(), bShown ? Sprite.Get() : nullptr);
            // The colour was asked for in both passes. White, the untouched value, shows that it
            // is not applied without the sprite.
            EXPECT_EQ(Actor.Get<UPaperSpriteComponent>()->GetSpriteColor(),
                      bShown ? FLinearColor::Green : FLinearColor::White);
        }
        else
        {
            EXPECT_EQ(Actor.Get<UPaperFlipbookComponent>()->GetFlipbook(), bShown ? Flipbook.Get() : nullptr);
        }
        // Nothing was loaded for them.
        EXPECT_EQ(Flipbook.Get() != nullptr, Case.bInMemory);
        // Get on a soft pointer returns null for an asset that is not loaded and does not load it,
        // so the check itself cannot change the result.
        EXPECT_EQ(Sprite.Get() != nullptr, Case.bInMemory);
        RunUntilRemoved(Scene);
    }
}

TEST_F(DialogueActorEventsTest, ASkeletalMeshActorLoadsItsAssetsAndPlaysFromItsPosition)
{
    // The mesh and the animation are registered as not in memory. Unlike the paper events, this
    // one loads them itself, so the pointers are filled by the time they are compared below.
    const TSoftObjectPtr<USkeletalMesh> Mesh = RegisterAsset<USkeletalMesh>("Meshes", "Knight", false);
    const TSoftObjectPtr<UAnimationAsset> Wave = RegisterAsset<UAnimationAsset>(
        "Meshes", "Wave", false, [](UAnimationAsset& Animation) { Animation.SequenceLength = 2.f; });
    FLevelActor Knight = SpawnLevelActor(World, "Knight", USkeletalMeshComponent::StaticClass());
    HideAll(Knight);
    UQuelvanDialogueEventDisplaySkeletalMeshActor* Event = nullptr;
    UClass* Talk = MakeDialogueSceneClass(
        "ActorSkeletal",
        [&](ATestDialogueScene& Scene)
        {
            auto Param = ActorParams<FQuelvanDialogueEventSkeletalMeshActorParameters>(
                "Knight", USkeletalMeshComponent::StaticClass());
            Param.SkeletalMesh = Mesh;
            Param.AnimationAsset = Wave;
            Param.PlayRate = 1.f;
            Param.bLooping = false;
            Param.Position = 1;
            // This switch goes with Position, which is in seconds: starting at 1 in an animation
            // of 2 seconds leaves 1 second to play.
            Param.bPlaybackPosition = true;
            Event = AddEvent<UQuelvanDialogueEventDisplaySkeletalMeshActor>(Scene, Param, true);
            JournalNotifications(Event, "Mesh");
        });
    ATestDialogueScene* Scene = PushAndSettle(Talk);
    ASSERT_TRUE(Scene && Event);

    auto* Component = Knight.Get<USkeletalMeshComponent>();
    EXPECT_EQ(Component->GetSkeletalMesh(), Mesh.Get());
    EXPECT_EQ(Component->GetAnimationMode(), EAnimationMode::AnimationSingleNode);
    EXPECT_EQ(Component->GetAnimation(), Wave.Get());
    // The exact value shows that settling returned before the animation had moved on, so the
    // frames counted below start from 1.
    EXPECT_FLOAT_EQ(Component->GetPosition(), 1.f);
    EXPECT_TRUE(Component->IsPlaying());
    EXPECT_TRUE(Knight.Root->GetVisibleFlag());
    EXPECT_EQ(Event->GetState(), 1);

    // One second of the animation is left: eight frames.
    Frames(7);
    // Seven frames add 0.875 seconds, which puts the animation at 1.875 of 2; the eighth reaches
    // the end and finishes the event.
    EXPECT_EQ(Event->GetState(), 1);
    EXPECT_EQ(Frame(), FJournal{"Mesh.Finished"});
    // The actor outlives the scene, and its component keeps the mesh and the animation for the
    // second scene to replay.
    RunUntilRemoved(Scene);

    // Without an animation asset the event still sets the position and plays: the component replays
    // what it had, from its start.
    EXPECT_FALSE(Component->IsPlaying());
    UQuelvanDialogueEventDisplaySkeletalMeshActor* Replay = nullptr;
    UClass* Again = MakeDialogueSceneClass(
        "ActorSkeletalAgain",
        [&](ATestDialogueScene& S)
        {
            auto Param = ActorParams<FQuelvanDialogueEventSkeletalMeshActorParameters>(
                "Knight", USkeletalMeshComponent::StaticClass());
            // Neither an asset nor bPlaybackPosition is set this time, only the position.
            Param.Position = 1;
            Replay = AddEvent<UQuelvanDialogueEventDisplaySkeletalMeshActor>(S, Param, false);
        });
    ATestDialogueScene* SceneAgain = PushAndSettle(Again);
    ASSERT_TRUE(SceneAgain && Replay);
    EXPECT_EQ(Component->GetAnimation(), Wave.Get());
    EXPECT_TRUE(Component->IsPlaying());
    // A start at 1 would read 1 or a little more. A range is checked instead of exactly 0 because
    // playback may already have advanced by some frames.
    EXPECT_LT(Component->GetPosition(), 0.5f);
}

TEST_F(DialogueActorEventsTest, WithoutAnActorOfThatNameAndComponentEachKindFinishesAtOnceUntold)
{
    // The level has a "Crow", but with a flipbook component only, so name and component can fail
    // separately below.
    SpawnLevelActor(World, "Crow", UPaperFlipbookComponent::StaticClass());
    std::vector<UQuelvanDialogueEvent*> Events;
    UClass* Talk = MakeDialogueSceneClass(
        "ActorMissing",
        [&Events](ATestDialogueScene& Scene)
        {
            auto* Flipbook = AddEvent<UQuelvanDialogueEventDisplayPaperFlipbookActor>(
                Scene, ActorParams<FQuelvanDialogueEventPaperFlipbookActorParameters>(
                           "Nobody", UPaperFlipbookComponent::StaticClass()));
            JournalNotifications(Flipbook, "Flipbook");
            // The right name without the component asked for.
            auto* Sprite = AddEvent<UQuelvanDialogueEventDisplayPaperSpriteActor>(
                Scene, ActorParams<FQuelvanDialogueEventPaperSpriteActorParameters>(
                           "Crow", UPaperSpriteComponent::StaticClass()));
            JournalNotifications(Sprite, "Sprite");
            // A null component class finds nothing either, even though an actor of that name
            // exists.
            auto* Mesh = AddEvent<UQuelvanDialogueEventDisplaySkeletalMeshActor>(
                Scene, ActorParams<FQuelvanDialogueEventSkeletalMeshActorParameters>("Crow", nullptr));
            JournalNotifications(Mesh, "Mesh");
            Events = {Flipbook, Sprite, Mesh};
            AddTestEvent(Scene, "After");
        });
    Push(Talk);
    FJournal Told;
    // The entries of all frames are joined because the order across frames is what counts. Twenty
    // frames are more than the queue needs, so a late or extra notification would show up as well.
    for (int32 I = 0; I < 20; ++I)
    {
        const FJournal Journal = Frame();
        Told.insert(Told.end(), Journal.begin(), Journal.end());
    }
    // One event a frame, each finished in its first tick with its actor unknown, none of them displayed.
    EXPECT_EQ(Told, (FJournal{"ActorMissing.AddDialogueEvent", "Flipbook.Finished", "Sprite.Finished",
                              "Mesh.Finished", "After.Tick", "After.Display", "After.Finish",
                              "ActorMissing.ListFinished", "After.Pending"}));
    for (UQuelvanDialogueEvent* Event : Events)
    {
        EXPECT_TRUE(Event->IsFinished());
    }
}

TEST_F(DialogueActorEventsTest, AnActorWithoutTheComponentOfTheKindIsStillShownAndMoved)
{
    // The event looks the actor up by its sprite component, but plays flipbooks.
    const TSoftObjectPtr<UPaperFlipbook> Flipbook = RegisterFlipbook("Flap", true);
    FLevelActor Sign = SpawnLevelActor(World, "Sign", UPaperSpriteComponent::StaticClass());
    HideAll(Sign);
    UQuelvanDialogueEventDisplayPaperFlipbookActor* Event = nullptr;
    UClass* Talk = MakeDialogueSceneClass(
        "ActorWrongKind",
        [&](ATestDialogueScene& Scene)
        {
            // The class given here only serves to find the actor; it does not change which
            // component the event plays on.
            auto Param = ActorParams<FQuelvanDialogueEventPaperFlipbookActorParameters>(
                "Sign", UPaperSpriteComponent::StaticClass());
            Param.PaperFlipbook = Flipbook;
            // Nothing plays, so a flipbook that does not loop holds nothing.
            Param.bLooping = false;
            Param.RenderTransform = FTransform(FVector(0.f, 0.f, 9.f));
            Param.bRenderTransform = true;
            Event = AddEvent<UQuelvanDialogueEventDisplayPaperFlipbookActor>(Scene, Param);
        });
    ATestDialogueScene* Scene = PushAndSettle(Talk);
    ASSERT_TRUE(Scene && Event);
    // Finding no flipbook component, the event has nothing to wait for and finishes although
    // looping is off.
    EXPECT_TRUE(Event->IsFinished());
    EXPECT_TRUE(Sign.Root->GetVisibleFlag());
    EXPECT_TRUE(Sign.Actor->GetActorLocation().Equals(FVector(0.f, 0.f, 9.f)));
    // The sprite component that led to the actor is not given anything to display.
    EXPECT_EQ(Sign.Get<UPaperSpriteComponent>()->GetSprite(), nullptr);
}

TEST_F(DialogueActorEventsTest, HidingThroughThePendingActionUsesTheShowingPropagation)
{
    for (const bool bPropagate : {true, false})
    {
        SCOPED_TRACE(bPropagate ? "propagating" : "root only");
        // Each pass has its own name, since the actor of the first pass is still in the level
        // during the second.
        const char* Name = bPropagate ? "Propagating" : "RootOnly";
        FLevelActor Knight = SpawnLevelActor(World, Name, USkeletalMeshComponent::StaticClass());
        HideAll(Knight);
        UQuelvanDialogueEventDisplaySkeletalMeshActor* Event = nullptr;
        UClass* Talk = MakeDialogueSceneClass(
            Name,
            [&](ATestDialogueScene& Scene)
            {
                auto Param = ActorParams<FQuelvanDialogueEventSkeletalMeshActorParameters>(
                    Name, USkeletalMeshComponent::StaticClass());
                Param.bVisibilityPropagateToChildren = bPropagate;
                Event = AddEvent<UQuelvanDialogueEventDisplaySkeletalMeshActor>(Scene, Param, true,
                                                                                CaptionParams(Scene));
                // Follows the display event so that the scene is still there after that one has
                // finished, and its pending actions can be run by hand.
                AddTestEvent(Scene, "Hold", 0);
            });
        ATestDialogueScene* Scene = PushAndSettle(Talk);
        ASSERT_TRUE(Scene && Event);
        Frames(2);
        ASSERT_TRUE(Event->IsFinished());
        EXPECT_TRUE(Knight.Root->GetVisibleFlag());
        // Showing the root alone leaves the attached component hidden, as it was from the start.
        EXPECT_EQ(Knight.Attached->GetVisibleFlag(), bPropagate);

        // Shown children are hidden again with the same switch: propagation reaches them, otherwise
        // they keep what they had.
        Knight.Attached->SetVisibility(true);
        // Runs the pending actions directly with default parameters, which hide what the events
        // have shown.
        Scene->DialogueEngineComponent->ProcessPendingActionList(
            FQuelvanDialogueEventWaitPendingActionParameters());
        EXPECT_FALSE(Knight.Root->GetVisibleFlag());
        // With propagation the attached component goes down with the root, giving false. Without
        // it the component keeps the true it was just given, hence the negation.
        EXPECT_EQ(Knight.Attached->GetVisibleFlag(), !bPropagate);
        EXPECT_EQ(CaptionVisibility(Scene), ESlateVisibility::Hidden);

        // Asked not to hide, the pending action leaves everything as it is.
        Knight.Root->SetVisibility(true, true);
        // Called on the event itself because processing the list above has already emptied it of
        // its events.
        Event->ProcessPendingAction(
            []
            {
                FQuelvanDialogueEventWaitPendingActionParameters Keep;
                Keep.bHideDialogueObject = false;
                return Keep;
            }());
        EXPECT_TRUE(Knight.Root->GetVisibleFlag());
        // The scene is still held by its last event, so it is removed by hand before the next pass
        // pushes another one.
        Manager->RemoveScene(Scene);
        Settle();
    }
}

TEST_F(DialogueActorEventsTest, AnActorWithoutARootGetsItsAssetAndTransformStepsButNoVisibilityCall)
{
    const TSoftObjectPtr<UPaperFlipbook> Flipbook = RegisterFlipbook("Flap", true);
    const TSoftObjectPtr<UAnimationAsset> Wave = RegisterAsset<UAnimationAsset>("Meshes", "Wave", true);
    // The last argument leaves the actor without a root component; the assertion below makes sure
    // of it, as the test would prove nothing otherwise.
    FLevelActor Ghost = SpawnLevelActor(World, "Ghost", UPaperFlipbookComponent::StaticClass(), false);
    FLevelActor Shade = SpawnLevelActor(World, "Shade", USkeletalMeshComponent::StaticClass(), false);
    ASSERT_EQ(Ghost.Actor->GetRootComponent(), nullptr);
    std::vector<UQuelvanDialogueEvent*> Events;
    UClass* Talk = MakeDialogueSceneClass(
        "ActorRootless",
        [&](ATestDialogueScene& Scene)
        {
            auto Flip = ActorParams<FQuelvanDialogueEventPaperFlipbookActorParameters>(
                "Ghost", UPaperFlipbookComponent::StaticClass());
            Flip.PaperFlipbook = Flipbook;
            // The transform step is switched on so that it runs on an actor without a root. No
            // location is checked afterwards, because an actor keeps its location in the root.
            Flip.bRenderTransform = true;
            auto Mesh = ActorParams<FQuelvanDialogueEventSkeletalMeshActorParameters>(
                "Shade", USkeletalMeshComponent::StaticClass());
            Mesh.AnimationAsset = Wave;
            Mesh.bRenderTransform = true;
            // A braced list is evaluated from left to right, so the flipbook event is both the
            // first one queued and Events[0].
            Events = {AddEvent<UQuelvanDialogueEventDisplayPaperFlipbookActor>(Scene, Flip, true,
                                                                               CaptionParams(Scene)),
                      AddEvent<UQuelvanDialogueEventDisplaySkeletalMeshActor>(Scene, Mesh)};
            AddTestEvent(Scene, "Hold", 0);
        });
    ATestDialogueScene* Scene = PushAndSettle(Talk);
    ASSERT_TRUE(Scene);
    Frames(3);
    EXPECT_TRUE(Events[0]->IsFinished());
    EXPECT_TRUE(Events[1]->IsFinished());
    EXPECT_EQ(Ghost.Get<UPaperFlipbookComponent>()->GetFlipbook(), Flipbook.Get());
    // The event has finished while its component is still playing, so it did not wait for the
    // animation to end.
    EXPECT_TRUE(Shade.Get<USkeletalMeshComponent>()->IsPlaying());
    // The common lists do not depend on the root of the actor and are shown as usual.
    EXPECT_EQ(CaptionVisibility(Scene), ESlateVisibility::HitTestInvisible);

    // Hiding them skips the visibility call too and still hides the common lists.
    Scene->DialogueEngineComponent->ProcessPendingActionList(
        FQuelvanDialogueEventWaitPendingActionParameters());
    EXPECT_EQ(CaptionVisibility(Scene), ESlateVisibility::Hidden);
    // Processing takes the events off the list, so their hiding is not repeated by a later call.
    EXPECT_TRUE(Scene->DialogueEngineComponent->GetPendingActionDialogueEventList().empty());
}
