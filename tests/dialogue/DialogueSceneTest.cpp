// The dialogue scene on the default manager, frame by frame: its events run one after another once the
// push is over, the end of the list removes the scene and tells the scripts once, jumps by tag, its
// widget and click operations, and its tween system.
#include "DialogueFixture.h"

#include "QuelvanTweenSystem.h"
#include "media/Texture.h"
#include "ui/TextBlock.h"

namespace
{
// Steps dialogue scenes one frame at a time and compares each frame's journal exactly, so an event
// that runs a frame early or late fails the test. Most tests build a scene class with a callback
// that adds labelled events, push it through the fixture's manager and settle the queue before
// looking at the scene. The end of a list is watched from three sides: the journal, the two
// broadcasts tallied in FEndCounts and the remove events counted in the manager's queue. Scenes
// spawned without the manager cover what has to work when nothing runs them.
struct FEndCounts
{
    int32 Reflected = 0;
    int32 Twin = 0;
};

// Counts the scene's two end broadcasts (tied to the scene, so they go with it).
std::shared_ptr<FEndCounts> CountEnds(AQuelvanDialogueScene* Scene)
{
    // Shared by both lambdas and the caller, so the tallies can still be read after the scene and
    // its delegates are gone.
    auto Counts = std::make_shared<FEndCounts>();
    Scene->OnDialogueEventListFinished.AddWeakLambda(Scene, [Counts] { ++Counts->Reflected; });
    Scene->OnDialogueEventListFinishedNative.AddWeakLambda(Scene, [Counts] { ++Counts->Twin; });
    return Counts;
}

// The number of remove events in the manager's queue.
int32 CountRemoves(const AQuelvanSceneManager* Manager)
{
    int32 Count = 0;
    // Counts what is waiting in the queue, so it must be read before the manager has carried the
    // removal out.
    for (const TObjectPtr<UQuelvanSceneEvent>& Event : Manager->SceneEventList)
    {
        Count += Event->IsA<UQuelvanRemoveSceneEvent>() ? 1 : 0;
    }
    return Count;
}
} // namespace

// Traces the whole life of a scene with a one-tick event A and a two-tick event B, naming the
// expected entries of each frame.
TEST_F(DialogueTest, APushedSceneRunsItsEventsFrameByFrameAndRemovesItselfAtTheEnd)
{
    UClass* Intro =
        MakeDialogueSceneClass("Intro",
                               [](ATestDialogueScene& Scene)
                               {
                                   // Entry stopped the engine; each event starts it.
                                   EXPECT_FALSE(Scene.DialogueEngineComponent->IsComponentTickEnabled());
                                   AddTestEvent(Scene, "A");
                                   AddTestEvent(Scene, "B", 2);
                                   // Adding an event is what starts the engine, which is why a
                                   // scene without events stays halted and does not end by itself.
                                   EXPECT_TRUE(Scene.DialogueEngineComponent->IsComponentTickEnabled());
                               });
    ATestDialogueScene* Scene = Push(Intro);
    ASSERT_TRUE(Scene);
    // Subscribed before the first frame, so no broadcast can be missed.
    const std::shared_ptr<FEndCounts> Ends = CountEnds(Scene);
    // The push is accepted, the scene enters, then finishes its entry and adds its events: nothing ticks
    // while the push is queued, even once the scene is stacked.
    EXPECT_EQ(Frame(), FJournal{});
    EXPECT_EQ(Frame(), FJournal{});
    // Both events are in the list and the engine is ticking, yet A writes nothing in this frame
    // because the push has not left the queue.
    EXPECT_EQ(Frame(), FJournal{"Intro.AddDialogueEvent"});
    EXPECT_EQ(Stack(), std::vector<std::string>{"Intro"});
    EXPECT_EQ(Manager->SceneEventList.size(), 1u);
    // Each event takes at least one tick; one that finishes in its first moves the index on at once.
    EXPECT_EQ(Frame(), (FJournal{"A.Tick", "A.Display", "A.Finish"}));
    // The index reaches B in the frame in which A finishes, but B has to wait for the next frame
    // to tick.
    EXPECT_EQ(Scene->GetCurrentEventIndex(), 1);
    // Display comes with the first tick alone; the second tick of B brings Finish instead.
    EXPECT_EQ(Frame(), (FJournal{"B.Tick", "B.Display"}));
    EXPECT_EQ(Frame(), (FJournal{"B.Tick", "B.Finish"}));
    // The end is noticed one frame after the last event has finished, not in the same frame.
    EXPECT_EQ(Frame(), FJournal{"Intro.ListFinished"});
    EXPECT_EQ(Ends->Reflected, 1);
    EXPECT_EQ(Ends->Twin, 1);
    // The scene asked for its own removal once; the manager carries it out in the frames that
    // Settle runs.
    EXPECT_EQ(CountRemoves(Manager), 1);
    // Stopping here keeps the engine from finding the end again in each frame until the removal is
    // done.
    EXPECT_FALSE(Scene->DialogueEngineComponent->IsComponentTickEnabled());
    Settle();
    EXPECT_TRUE(Manager->SceneStack.empty());
    EXPECT_FALSE(IsValid(Scene));
    EXPECT_EQ(Scene->NumListFinished, 1);
    EXPECT_EQ(Ends->Reflected, 1);
}

TEST_F(DialogueTest, TheSceneOwnsItsEngineAndATweenSystemChildActor)
{
    // With no event added, nothing restarts the engine that entry stopped, so the scene stays on
    // the stack until the test removes it.
    ATestDialogueScene* Scene = PushAndSettle(MakeDialogueSceneClass("Talk", nullptr));
    ASSERT_TRUE(Scene->DialogueEngineComponent);
    EXPECT_EQ(Scene->DialogueEngineComponent->GetFName(), FName("DialogueEngine"));
    ASSERT_TRUE(Scene->TweenSystemActor);
    EXPECT_EQ(Scene->TweenSystemActor->GetFName(), FName("TweenSystem"));
    EXPECT_EQ(Scene->TweenSystemActor->GetAttachParent(), Scene->GetRootComponent());
    AQuelvanTweenSystem* Tweens = Scene->GetTweenSystem();
    ASSERT_TRUE(Tweens);
    // The link also runs from child to parent, so the tween system can find the scene that owns
    // it.
    EXPECT_EQ(Tweens->GetParentActor(), Scene);
    EXPECT_TRUE(Tweens->HasActorBegunPlay());

    // The class default object has both components and no child; a class without a tween system class
    // has none either.
    const auto* Defaults = GetDefault<AQuelvanDialogueScene>();
    // The child actor component exists on the defaults, but its actor is made for spawned scenes,
    // hence the null tween system there.
    EXPECT_TRUE(Defaults->DialogueEngineComponent && Defaults->TweenSystemActor);
    EXPECT_EQ(Defaults->TweenSystemClass.Get(), AQuelvanTweenSystem::StaticClass());
    EXPECT_EQ(Defaults->GetTweenSystem(), nullptr);
    UClass* Bare = MakeDialogueSceneClass(
        "Bare", nullptr,
        SceneOptions().WithDefaults([](ATestDialogueScene& S) { S.TweenSystemClass = nullptr; }));
    // Spawned without the manager: the missing class already decides that no child is made.
    AQuelvanDialogueScene* Untweened = Hold(World->SpawnActor<AQuelvanDialogueScene>(Bare));
    EXPECT_EQ(Untweened->GetTweenSystem(), nullptr);

    // The child goes with its scene.
    const TWeakObjectPtr<AQuelvanTweenSystem> Child = Tweens;
    // The removal is queued and done while settling; the weak pointer then tells whether the child
    // was destroyed along with its scene.
    Manager->RemoveScene(Scene);
    Settle();
    EXPECT_FALSE(Child.IsValid());
}

// Guards against a second entry adding to what the first left behind: a doubled subscription would
// show as two removes or as three broadcasts in total.
TEST_F(DialogueTest, ACachedSceneEnteredTwiceEndsEachRunWithOneRemoveAndOneBroadcast)
{
    // Counts the entries and picks the label, so the first run's event is A and the second's is B.
    int32 Run = 0;
    UClass* Talk = MakeDialogueSceneClass(
        "Talk",
        [&Run](ATestDialogueScene& Scene)
        {
            ++Run;
            AddTestEvent(Scene, Run == 1 ? "A" : "B");
        },
        SceneOptions().Cached());
    ATestDialogueScene* Scene = Push(Talk);
    // Subscribed once for both runs, so the tallies go from 1 to 2 if each end is broadcast
    // exactly once.
    const std::shared_ptr<FEndCounts> Ends = CountEnds(Scene);
    Settle();
    // Settling includes the frame in which the push leaves the queue, and A has its single tick in
    // that frame, so this next frame finds the end.
    EXPECT_EQ(Frame(), FJournal{"Talk.ListFinished"});
    EXPECT_EQ(CountRemoves(Manager), 1);
    Settle();
    EXPECT_TRUE(Manager->SceneStack.empty());
    // A cached scene outlives its removal, unlike the scene of the first test, which is destroyed.
    ASSERT_TRUE(IsValid(Scene));

    // The same scene again: the old events get their pending action and leave, the new ones run.
    UTestDialogueEvent* A =
        Cast<UTestDialogueEvent>(Scene->DialogueEngineComponent->GetDialogueEventList()[0].Get());
    // The finished list stays in the engine until the next entry, which drops A; it is held so its
    // counter can still be read.
    Hold(A);
    // The same pointer shows that the cached instance was taken again and no new scene was
    // spawned.
    ASSERT_EQ(Push(Talk), Scene);
    Settle();
    EXPECT_EQ(A->NumPendingActions, 1);
    // One event means that the list was emptied before B was added.
    EXPECT_EQ(Scene->DialogueEngineComponent->GetDialogueEventList().size(), 1u);
    EXPECT_EQ(Frame(), FJournal{"Talk.ListFinished"});
    EXPECT_EQ(CountRemoves(Manager), 1);
    EXPECT_EQ(Ends->Reflected, 2);
    EXPECT_EQ(Ends->Twin, 2);
    EXPECT_EQ(Scene->NumListFinished, 2);
    Settle();
    EXPECT_TRUE(Manager->SceneStack.empty());
}

// Brings a three-event list to its last event, jumps, and compares the steps, the index and the
// state of each event with a table.
TEST_F(DialogueTest, GoToEventByTagRestartsTheListAtTheFirstTaggedEvent)
{
    struct FCase
    {
        const char* What;
        FName Tag;
        bool bReplay;
        // The index expected after the jump; 2 means that the list stayed where it was.
        int32 Index;
        // One state for each of A, B and C: 0 is not started, 1 running and 2 finished.
        std::vector<int32> States;
        // What the jump itself writes, before another frame has run.
        FJournal Steps;
    };
    // A needs two ticks to finish on its own, but a replay gives it one and finishes it at once,
    // so its state is 2. Without a replay it falls back to 0. Events after the target go back to 0
    // as well, and a tag that finds nothing leaves the states at 2, 2, 1.
    const FCase Cases[] = {
        {"to the first of two tagged events", FName("Mid"), false, 1, {0, 1, 0}, {"B.Tick", "B.Display"}},
        {"replaying the events before it",
         FName("Mid"),
         true,
         1,
         {2, 1, 0},
         {"A.Tick", "A.Display", "A.Finish", "B.Tick", "B.Display"}},
        {"to the first event, replaying nothing",
         FName("First"),
         true,
         0,
         {1, 0, 0},
         {"A.Tick", "A.Display"}},
        {"None tags nothing", NAME_None, true, 2, {2, 2, 1}, {}},
        {"an unknown tag", FName("Nope"), true, 2, {2, 2, 1}, {}},
    };
    for (const FCase& Case : Cases)
    {
        UClass* Talk = MakeDialogueSceneClass("Talk",
                                              [](ATestDialogueScene& Scene)
                                              {
                                                  AddTestEvent(Scene, "A", 2)->AddTag(FName("First"));
                                                  AddTestEvent(Scene, "B", 2)->AddTag(FName("Mid"));
                                                  // Waits without end, so the list is still at index 2
                                                  // when the jump is made. It shares the tag Mid with
                                                  // B to show that the first match wins.
                                                  UTestDialogueEvent* C = AddTestEvent(Scene, "C", 0);
                                                  C->AddTag(FName("Mid"));
                                                  // Tagged with None on purpose: a jump to None must
                                                  // be refused even when an event carries it.
                                                  C->AddTag(NAME_None);
                                              });
        ATestDialogueScene* Scene = PushAndSettle(Talk);
        // A had its first tick while settling. The four frames hold its second tick, the two ticks
        // of B and the first of C.
        Frames(4);
        const auto& Events = Scene->DialogueEngineComponent->GetDialogueEventList();
        ASSERT_EQ(Scene->GetCurrentEventIndex(), 2) << Case.What;
        // Drops what was written up to here, so the next journal holds the steps of the jump and
        // nothing else.
        TakeDialogueJournal();

        Scene->GoToEventByTag(Case.Tag, Case.bReplay);
        EXPECT_EQ(TakeDialogueJournal(), Case.Steps) << Case.What;
        EXPECT_EQ(Scene->GetCurrentEventIndex(), Case.Index) << Case.What;
        for (size_t I = 0; I < Events.size(); ++I)
        {
            EXPECT_EQ(Events[I]->GetState(), Case.States[I]) << Case.What << ", event " << I;
        }
        // The steps of the jump take no time.
        const auto* Target = Cast<UTestDialogueEvent>(Events[size_t(Case.Index)].Get());
        // Where the jump is refused, the last recorded tick came from an ordinary frame with real
        // time, so there is no zero to look for.
        if (!Case.Steps.empty())
        {
            EXPECT_EQ(Target->TickTimes.back(), 0.f) << Case.What;
        }
        // C does not finish by itself, so the scene has to be taken off the stack before the next
        // case.
        Manager->RemoveScene(Scene);
        Settle();
    }
}

TEST_F(DialogueTest, AJumpRunsTheListOnFromTheTaggedEvent)
{
    UClass* Talk = MakeDialogueSceneClass("Talk",
                                          [](ATestDialogueScene& Scene)
                                          {
                                              AddTestEvent(Scene, "A");
                                              AddTestEvent(Scene, "B", 2)->AddTag(FName("Again"));
                                          });
    ATestDialogueScene* Scene = PushAndSettle(Talk);
    // Kept on the stack: nothing removes it at the end.
    Scene->DialogueEngineComponent->OnDialogueEventListFinishedNative.RemoveAll(Scene);
    // A had its only tick while settling, so these two frames are the two ticks of B.
    Frames(2);
    TakeDialogueJournal();
    // The engine finds the end in this frame. The scene no longer listens, so ListFinished is not
    // written, but the engine still stops itself.
    EXPECT_EQ(Frame(), FJournal{});
    EXPECT_FALSE(Scene->DialogueEngineComponent->IsComponentTickEnabled());
    // The end is past: the jump starts the engine again and the list runs to its end once more.
    Scene->GoToEventByTag(FName("Again"), false);
    EXPECT_EQ(TakeDialogueJournal(), (FJournal{"B.Tick", "B.Display"}));
    EXPECT_TRUE(Scene->DialogueEngineComponent->IsComponentTickEnabled());
    // B finishes on its second tick again, so the jump also reset its tick count.
    EXPECT_EQ(Frame(), (FJournal{"B.Tick", "B.Finish"}));
    Frame();
    EXPECT_FALSE(Scene->DialogueEngineComponent->IsComponentTickEnabled());
    EXPECT_EQ(Stack(), std::vector<std::string>{"Talk"});
}

// Tries three scenes: one with the expected indicator, one whose configured name belongs to an
// image, and one without any user widget.
TEST_F(DialogueTest, EnteringFindsTheWaitClickIndicatorOnlyWhenItIsAFlipbookWidget)
{
    ATestDialogueScene* Scene = PushAndSettle(MakeDialogueSceneClass("Talk", nullptr));
    UWidget* WaitClick = FindWidget(Scene->GetUserWidgetObject(), "WaitClick");
    EXPECT_EQ(Scene->WaitClickWidgetWeakPtr.Get(), WaitClick);
    // Entry hides the indicator, so it does not show before a dialogue waits for a click.
    EXPECT_EQ(WaitClick->GetVisibility(), ESlateVisibility::Hidden);

    UClass* Misnamed =
        MakeDialogueSceneClass("Misnamed", nullptr,
                               SceneOptions().WithDefaults([](ATestDialogueScene& S)
                                                           { S.WaitClickWidgetName = FName("Portrait"); }));
    ATestDialogueScene* Other = PushAndSettle(Misnamed);
    EXPECT_FALSE(Other->WaitClickWidgetWeakPtr.IsValid());
    // Still visible: a widget of the wrong type is not merely left out of the pointer, entry does
    // not hide it either.
    EXPECT_EQ(FindWidget(Other->GetUserWidgetObject(), "Portrait")->GetVisibility(),
              ESlateVisibility::Visible);

    ATestDialogueScene* Bare =
        PushAndSettle(MakeDialogueSceneClass("Bare", nullptr, SceneOptions().NoWidget()));
    EXPECT_EQ(Bare->GetUserWidgetObject(), nullptr);
    // With no widget tree to search, entry must still go through and leave the pointer empty.
    EXPECT_FALSE(Bare->WaitClickWidgetWeakPtr.IsValid());
}

TEST_F(DialogueTest, TheWidgetOperationsSearchTheGivenOrTheScenesOwnUserWidget)
{
    ATestDialogueScene* Scene = PushAndSettle(MakeDialogueSceneClass("Talk", nullptr));
    UUserWidget* Own = Scene->GetUserWidgetObject();
    // A user widget nested in the scene's own; it holds the three buttons but not the caption,
    // which tells the two search roots apart.
    auto* Choices = Find<UUserWidget>(Own, "Choices");
    const auto Name = [](const char* Widget) { return FQuelvanDialogueWidgetName{nullptr, FName(Widget)}; };

    EXPECT_EQ(Scene->GetWidgetByName(nullptr, Name("Caption")), FindWidget(Own, "Caption"));
    EXPECT_EQ(Scene->GetWidgetByName(Choices, Name("Btn2")), FindWidget(Own, "Btn2"));
    // A given widget limits the search: Caption exists in the scene's own widget, but there is no
    // falling back to it.
    EXPECT_EQ(Scene->GetWidgetByName(Choices, Name("Caption")), nullptr);

    // Returns the widget it changed, so a caller can tell a hit from an unknown name, which gives
    // null.
    EXPECT_EQ(Scene->SetWidgetVisibilityByName(nullptr, Name("Talker"), ESlateVisibility::Collapsed),
              FindWidget(Own, "Talker"));
    EXPECT_EQ(FindWidget(Own, "Talker")->GetVisibility(), ESlateVisibility::Collapsed);
    EXPECT_EQ(Scene->SetWidgetVisibilityByName(nullptr, Name("Nothing"), ESlateVisibility::Collapsed),
              nullptr);
    // The unknown name stands in the middle to show that it is skipped and that Btn3 after it is
    // still handled.
    Scene->SetWidgetVisibilityByNameList(Choices, {Name("Btn1"), Name("Nothing"), Name("Btn3")},
                                         ESlateVisibility::Hidden);
    EXPECT_EQ(FindWidget(Own, "Btn1")->GetVisibility(), ESlateVisibility::Hidden);
    EXPECT_EQ(FindWidget(Own, "Btn2")->GetVisibility(), ESlateVisibility::Visible);
    EXPECT_EQ(FindWidget(Own, "Btn3")->GetVisibility(), ESlateVisibility::Hidden);
    // An empty list means no widgets, not all of them, so Btn2 keeps its visibility.
    Scene->SetWidgetVisibilityByNameList(Choices, {}, ESlateVisibility::Collapsed);
    EXPECT_EQ(FindWidget(Own, "Btn2")->GetVisibility(), ESlateVisibility::Visible);

    // An image gets the brush, then the visibility; anything else is left alone.
    FSlateBrush Brush;
    Brush.SetResourceObject(Hold(UTexture2D::CreateTransient(2, 2, PF_B8G8R8A8)));
    Scene->SetImageByName(nullptr, Name("Portrait"), Brush, ESlateVisibility::SelfHitTestInvisible);
    auto* Portrait = Find<UImage>(Own, "Portrait");
    EXPECT_EQ(Portrait->GetBrush().GetResourceObject(), Brush.GetResourceObject());
    EXPECT_EQ(Portrait->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
    // Caption is found but is not an image, so even the visibility, which it could take, is not
    // applied.
    Scene->SetImageByName(nullptr, Name("Caption"), Brush, ESlateVisibility::Collapsed);
    EXPECT_EQ(FindWidget(Own, "Caption")->GetVisibility(), ESlateVisibility::Visible);
    // An unknown name has no widget to check; the call just has to return.
    Scene->SetImageByName(nullptr, Name("Nothing"), Brush, ESlateVisibility::Collapsed);
}

TEST_F(DialogueTest, AReleasedClickFinishesTheScenesTweensOnlyWhenTheSettingsAskForIt)
{
    ATestDialogueScene* Scene = PushAndSettle(MakeDialogueSceneClass("Talk", nullptr));
    FJournal Clicks;
    Scene->OnClickButtonPressedNative.AddLambda([&Clicks] { Clicks.push_back("pressed"); });
    Scene->OnClickButtonReleasedNative.AddLambda([&Clicks] { Clicks.push_back("released"); });
    AQuelvanTweenSystem* Tweens = Scene->GetTweenSystem();
    FQuelvanTweenEventParameters Param;
    // Long enough that the tween is still running after the few frames below, so a finished state
    // can come from the click alone.
    Param.Duration = 10.f;
    Param.NumOfLoop = 1;
    UQuelvanTweenEvent* Entered = Hold(Tweens->CreateTweenFloatFromToWithParam(Param, 0.f, 1.f));
    // A new tween enters its system in a later frame; until then a click would not reach it.
    Frames(2);

    Scene->ClickButtonPressed();
    Scene->ClickButtonReleased();
    EXPECT_EQ(Clicks, (FJournal{"pressed", "released"}));
    // The setting is still off here, so the release is broadcast and the tween keeps running.
    EXPECT_EQ(Entered->GetTweenState(), 1);

    // Written to the class default object, so it applies to both scenes in this test and not just
    // to the first.
    GetMutableDefault<UQuelvanDialogueRuntimeSettings>()->bClickShouldSkipTweenEvent = true;
    // A tween made this frame is still waiting to enter its system, so it is not finished.
    UQuelvanTweenEvent* Waiting = Hold(Tweens->CreateTweenFloatFromToWithParam(Param, 0.f, 1.f));
    Scene->ClickButtonReleased();
    EXPECT_EQ(Entered->GetTweenState(), 2);
    // Finishing jumps the tween to its end value instead of leaving it where the click caught it.
    EXPECT_FLOAT_EQ(Entered->GetCurrentAlpha(), 1.f);
    EXPECT_NE(Waiting->GetTweenState(), 2);

    // Without a tween system the click is only broadcast.
    UClass* Bare = MakeDialogueSceneClass(
        "Bare", nullptr,
        SceneOptions().WithDefaults([](ATestDialogueScene& S) { S.TweenSystemClass = nullptr; }));
    AQuelvanDialogueScene* Untweened = Hold(World->SpawnActor<AQuelvanDialogueScene>(Bare));
    // The setting is still on, so this release goes looking for a tween system and must cope with
    // finding none.
    Untweened->ClickButtonReleased();
    // The lambdas refer to the local Clicks, while the scene can outlive this function, so they
    // are removed before it returns.
    Scene->OnClickButtonPressedNative.Clear();
    Scene->OnClickButtonReleasedNative.Clear();
}

// Sets the context once, before the first entry, and lets the cached scene leave and enter again
// without setting it a second time.
TEST_F(DialogueTest, TheDialogueContextIsKeptAcrossEntriesUntilItsObjectIsGone)
{
    ATestDialogueScene* Scene = Push(MakeDialogueSceneClass("Talk", nullptr, SceneOptions().Cached()));
    // The context can be any object; a test event is used here simply because it is one.
    TObjectPtr<UObject> Context = NewObject<UTestDialogueEvent>();
    Scene->SetDialogueContext(Context.Get());
    Settle();
    Manager->RemoveScene(Scene);
    Settle();
    ASSERT_EQ(Push(Scene->GetClass()), Scene);
    Settle();
    EXPECT_EQ(Scene->GetDialogueContext(), Context.Get());
    // The pointer still refers to the object after this, so the null below comes from the scene
    // checking whether its context is valid.
    Context->MarkAsGarbage();
    EXPECT_EQ(Scene->GetDialogueContext(), nullptr);
    Context = nullptr;
}

TEST_F(DialogueTest, OnlyAnEditorPreviewSceneEntersByItselfAndWithoutAManagerItRunsNoEvent)
{
    UClass* Talk =
        MakeDialogueSceneClass("Talk", [](ATestDialogueScene& Scene) { AddTestEvent(Scene, "A"); });
    ATestDialogueScene* InGame = Hold(World->SpawnActor<ATestDialogueScene>(Talk));
    // In a game world, spawning is not enough to enter: the scene stays idle until a manager runs
    // it.
    EXPECT_EQ(InGame->GetSceneState(), AQuelvanSceneBase::Idle);

    UWorld* Preview = UWorld::CreateWorld(EWorldType::EditorPreview, true, FName("PreviewWorld"));
    Preview->BeginPlay();
    ATestDialogueScene* Previewed = Hold(Preview->SpawnActor<ATestDialogueScene>(Talk));
    // Entry has begun within the spawn call itself, before any frame.
    EXPECT_EQ(Previewed->GetSceneState(), AQuelvanSceneBase::TransIn);
    Frames(3);
    EXPECT_EQ(Previewed->GetSceneState(), AQuelvanSceneBase::Entered);
    EXPECT_EQ(Previewed->NumAddDialogueEvent, 1);
    EXPECT_EQ(Previewed->GetCurrentEventIndex(), 0);
    // The event was added and is current, but it gets no tick because the scene has no manager.
    EXPECT_EQ(Cast<UTestDialogueEvent>(Previewed->DialogueEngineComponent->GetCurrentEvent())->NumTicks, 0);

    // Its end, were it told, still reaches the scripts without a manager to remove it.
    const std::shared_ptr<FEndCounts> Ends = CountEnds(Previewed);
    TakeDialogueJournal();
    // Called by hand, since a list that gets no ticks cannot reach its end by itself.
    Previewed->DialogueEventListFinished();
    EXPECT_EQ(TakeDialogueJournal(), FJournal{"Talk.ListFinished"});
    EXPECT_EQ(Ends->Twin, 1);
    // The test made this second world itself, so it also has to destroy it.
    Preview->DestroyWorld();
}

TEST_F(DialogueTest, ASceneWithoutAnEngineAnswersMinusOneAndIgnoresJumps)
{
    UClass* Talk = MakeDialogueSceneClass("Talk", nullptr);
    AQuelvanDialogueScene* Scene = Hold(World->SpawnActor<AQuelvanDialogueScene>(Talk));
    // Removed before entry, so the index query, the jump and the entry each meet a scene without
    // an engine.
    Scene->DialogueEngineComponent = nullptr;
    EXPECT_EQ(Scene->GetCurrentEventIndex(), -1);
    Scene->GoToEventByTag(FName("Any"), true);
    // Entered directly, as the scene was spawned without the manager; it must still reach the
    // entered state with no engine to stop or fill.
    Scene->Enter();
    Frames(2);
    EXPECT_EQ(Scene->GetSceneState(), AQuelvanSceneBase::Entered);
}

// Registers functions under the names of the scene's two script events and checks that they run in
// place of the native bodies, not in addition to them.
TEST_F(DialogueTest, ScriptFunctionsOfTheScenesEventsNamesReplaceTheirDefaults)
{
    UClass* Scripted = MakeDialogueSceneClass("ScriptedTalk", [](ATestDialogueScene& Scene)
                                              { AddTestEvent(Scene, "Native"); });
    int32 Adds = 0;
    int32 Ends = 0;
    Scripted->AddFunction<void()>(FName("AddDialogueEvent"),
                                  [&Adds](UObject* Object)
                                  {
                                      ++Adds;
                                      // Object is the scene on which the function was called, so
                                      // the event goes into that scene's own list.
                                      AddTestEvent(*static_cast<AQuelvanDialogueScene*>(Object), "Scripted");
                                  });
    Scripted->AddFunction<void()>(FName("ReceiveDialogueEventListFinished"), [&Ends](UObject*) { ++Ends; });
    ATestDialogueScene* Scene = Push(Scripted);
    // The scene is still removed at the end, so the removal does not depend on the default body
    // that the script has replaced.
    RunUntilRemoved(Scene);
    EXPECT_EQ(Adds, 1);
    EXPECT_EQ(Ends, 1);
    // The native counters stay at 0, which proves that the defaults were not called at all.
    EXPECT_EQ(Scene->NumAddDialogueEvent, 0);
    EXPECT_EQ(Scene->NumListFinished, 0);
    const auto& Events = Scene->DialogueEngineComponent->GetDialogueEventList();
    // One event, labelled Scripted: the callback that would have added Native belongs to the
    // replaced default and did not run.
    ASSERT_EQ(Events.size(), 1u);
    EXPECT_EQ(Cast<UTestDialogueEvent>(Events[0].Get())->Label, std::string("Scripted"));
}
