// The scene manager's queue frame by frame: pushes, pops, changes and removes with their callbacks and
// broadcasts in order, the cache, refusals, and the queue moving on past scenes that can no longer finish.
#include "SceneTestSupport.h"

namespace
{
using FJournal = std::vector<std::string>;

// Hands over the entries and leaves the shared journal empty, so each expectation sees what was
// written since the one before.
FJournal TakeJournal()
{
    FJournal Taken;
    Taken.swap(SceneJournal());
    return Taken;
}

class SceneManagerTest : public SceneWorldTest
{
protected:
    void SetUp() override
    {
        SceneWorldTest::SetUp();
        Manager = SpawnManager();
        // Has the manager's own broadcasts written down as well: "Add" when a scene is requested
        // and "Top" when the top is reported.
        JournalManager(Manager);
    }
    // Runs one frame and answers what it wrote.
    FJournal Frame()
    {
        // Entries written before the frame and not yet taken are answered with it, so a test that
        // wants the frame alone calls TakeJournal first.
        Frames(1);
        return TakeJournal();
    }
    // Pushes and runs frames until the queue is empty.
    ATestScene* PushAndSettle(UClass* SceneClass)
    {
        UQuelvanSceneEvent* Event = Hold(Manager->PushSceneByClass(SceneClass, true, 0));
        // Both objects are held: a finished event leaves the queue and a scene without a cache is
        // destroyed on exit, yet the tests still read them afterwards. A refused push gives null.
        ATestScene* Scene = Event ? Hold(Cast<ATestScene>(Event->GetTransInScene())) : nullptr;
        Settle();
        return Scene;
    }
    // Runs frames until the queue is empty and answers all they wrote.
    FJournal FramesUntilSettled(int32 MaxFrames = 100)
    {
        FJournal All;
        // The limit keeps an event that does not finish from hanging the run; the test's own
        // checks then fail instead.
        for (int32 I = 0; I < MaxFrames && !Manager->SceneEventList.empty(); ++I)
        {
            const FJournal One = Frame();
            All.insert(All.end(), One.begin(), One.end());
        }
        return All;
    }
    void Settle(int32 MaxFrames = 100)
    {
        for (int32 I = 0; I < MaxFrames && !Manager->SceneEventList.empty(); ++I)
        {
            Frames(1);
        }
        // Throws away what the frames wrote, along with anything older, so a test can start from a
        // clean journal after its setup.
        TakeJournal();
    }
    AQuelvanSceneManager* Manager = nullptr;
};
} // namespace

TEST_F(SceneManagerTest, APushRunsOneStepPerManagerTickAndCompletesInsideTheScenesTick)
{
    UClass* Title = MakeSceneClass("Title");
    UQuelvanSceneEvent* Event = Hold(Manager->PushSceneByClass(Title, true, 0));
    ASSERT_TRUE(Event);
    JournalEvent(Event, "Push");
    // The announcement comes with the request itself, before a frame has run.
    EXPECT_EQ(TakeJournal(), FJournal{"Add(Title)"});
    EXPECT_EQ(Event->GetState(), 0);

    EXPECT_EQ(Frame(), FJournal{});
    // A push has no scene to take out, so its first tick goes from 0 straight to 3, the state
    // before the entry; 4 is the entry under way.
    EXPECT_EQ(Event->GetState(), 3);
    // The entry starts: the scene's tick is on from the next frame.
    EXPECT_EQ(Frame(), (FJournal{"Title.StartTransIn", "Title.Enter"}));
    EXPECT_EQ(Event->GetState(), 4);
    AQuelvanSceneBase* Scene = Hold(Event->GetTransInScene());
    EXPECT_EQ(Scene->GetSceneState(), AQuelvanSceneBase::TransIn);
    // A pushed scene is stacked when its entry completes, not when it starts. A change does it
    // earlier.
    EXPECT_TRUE(Manager->SceneStack.empty());
    // The completion runs inside the scene's native twin, before the scene's own steps.
    EXPECT_EQ(Frame(),
              (FJournal{"Top(none->Title)", "Push.InDone", "Title.TransInFinished", "Title.OnEnter"}));
    EXPECT_TRUE(Event->IsFinished());
    EXPECT_EQ(Scene->GetSceneState(), AQuelvanSceneBase::Entered);
    EXPECT_EQ(Stack(Manager), FJournal{"Title"});
    // The finished event stays queued until the next manager tick, then the tick after switches off.
    EXPECT_EQ(Manager->GetNumSceneEvent(), 1);
    Frame();
    // So an uncontested push takes four frames, three to finish and one to leave the queue; the
    // fifth, finding the queue empty, turns the tick off.
    EXPECT_EQ(Manager->GetNumSceneEvent(), 0);
    EXPECT_TRUE(Manager->IsActorTickEnabled());
    Frame();
    EXPECT_FALSE(Manager->IsActorTickEnabled());
    Manager->PopScene();
    // A new request has to switch the tick back on, or the queue would stand still.
    EXPECT_TRUE(Manager->IsActorTickEnabled());
}

TEST_F(SceneManagerTest, TransitionsWaitForTheirAnimations)
{
    UClass* Title = MakeSceneClass("Title", Options().Anims("Intro", "Intro"));
    UQuelvanSceneEvent* Event = Hold(Manager->PushSceneByClass(Title, true, 0));
    // The entry starts in the second frame, and the new scene first ticks in the one after.
    Frames(2);
    AQuelvanSceneBase* Scene = Hold(Event->GetTransInScene());
    UUserWidget* Widget = Scene->GetUserWidgetObject();
    ASSERT_TRUE(Widget);
    EXPECT_TRUE(Widget->IsInViewport());
    // Disabled while it enters (grey out), with the half-second entry playing: four frames.
    EXPECT_FALSE(Widget->GetIsEnabled());
    // Four frames for half a second makes 0.125 seconds a frame: after three the animation is at
    // 0.375, and the fourth takes it to 0.5.
    Frames(3);
    EXPECT_EQ(Scene->GetSceneState(), AQuelvanSceneBase::TransIn);
    Frames(1);
    EXPECT_EQ(Scene->GetSceneState(), AQuelvanSceneBase::Entered);
    EXPECT_TRUE(Widget->GetIsEnabled());
    Settle();

    // The same name both ways: the exit plays the entry backwards, from its end.
    Manager->PopScene();
    Frames(2);
    EXPECT_EQ(Scene->GetSceneState(), AQuelvanSceneBase::TransOut);
    UWidgetAnimation* Intro = UWidgetBlueprintGeneratedClass::FindAnimationByName(Widget, FName("Intro"));
    EXPECT_TRUE(Widget->IsAnimationPlaying(Intro));
    // A scene already on the stack ticks after the manager, so the exit moves on in the frame it
    // starts in: 0.5 less 0.125 is 0.375.
    EXPECT_FLOAT_EQ(Widget->GetAnimationCurrentTime(Intro), 0.375f);
    // Three frames bring the remaining 0.375 down to 0; the fourth is a spare.
    Frames(4);
    EXPECT_TRUE(Manager->SceneStack.empty());
    EXPECT_FALSE(IsValid(Scene));
    EXPECT_FALSE(Widget->IsInViewport());
}

TEST_F(SceneManagerTest, APopOnAnEmptyStackFinishesOnItsSecondTick)
{
    UQuelvanSceneEvent* Event = Hold(Manager->PopScene());
    JournalEvent(Event, "Pop");
    EXPECT_EQ(Frame(), FJournal{});
    // With no scene on either side the pop still reports the top and tells its listeners, so code
    // waiting for it is not left hanging.
    EXPECT_EQ(Frame(), (FJournal{"Top(none->none)", "Pop.OutDone"}));
    EXPECT_TRUE(Event->IsFinished());
}

TEST_F(SceneManagerTest, APopTellsBothScenesAndTheOutgoingSceneExitsAfterTheCompletion)
{
    ATestScene* Menu = PushAndSettle(MakeSceneClass("Menu"));
    ATestScene* Options = PushAndSettle(MakeSceneClass("Options"));
    // A covered scene's widget is disabled, so that input goes to the top scene; the pop has to
    // enable it again.
    EXPECT_FALSE(Menu->GetUserWidgetObject()->GetIsEnabled());
    Menu->OnBackToTopNative.AddLambda([] { SceneJournal().push_back("Menu.BackToTop"); });
    Options->OnTopToBackNative.AddLambda([] { SceneJournal().push_back("Options.TopToBack"); });
    JournalEvent(Manager->PopScene(), "Pop");
    EXPECT_EQ(Frame(), FJournal{});
    // The playing scene ticks after the manager in the frame its exit starts in.
    EXPECT_EQ(Frame(),
              (FJournal{"Options.StartTransOut", "Options.Exit", "Options.TopToBack", "Menu.BackToTop",
                        "Top(Options->Menu)", "Pop.OutDone", "Options.TransOutFinished", "Options.OnExit"}));
    EXPECT_EQ(Stack(Manager), FJournal{"Menu"});
    EXPECT_TRUE(Menu->GetUserWidgetObject()->GetIsEnabled());
    EXPECT_FALSE(IsValid(Options));
}

TEST_F(SceneManagerTest, TwoPushesInOneFrameRunOneAfterTheOther)
{
    UQuelvanSceneEvent* First = Hold(Manager->PushSceneByClass(MakeSceneClass("First"), true, 0));
    UQuelvanSceneEvent* Second = Hold(Manager->PushSceneByClass(MakeSceneClass("Second"), true, 0));
    // The third frame finishes the first push. The fourth takes it off the queue and does no more,
    // so the second push is still at 0 and makes its first step in the fifth.
    Frames(3);
    EXPECT_TRUE(First->IsFinished());
    EXPECT_EQ(Second->GetState(), 0);
    Frames(1);
    EXPECT_EQ(Manager->SceneEventList.front().Get(), Second);
    EXPECT_EQ(Second->GetState(), 0);
    Frames(1);
    EXPECT_EQ(Second->GetState(), 3);
    Settle();
    EXPECT_EQ(Stack(Manager), (FJournal{"First", "Second"}));
}

TEST_F(SceneManagerTest, AChangeReplacesTheTopOrClearsTheWholeStack)
{
    struct FCase
    {
        bool bClear;
        FJournal StackAfter;
        int32 BottomExits;
    };
    // From a stack of Bottom and Top, a plain change leaves Bottom and Next, and Bottom does not
    // exit. A clearing one leaves Next alone, and Bottom exits once.
    for (const FCase& Case : {FCase{false, {"Bottom", "Next"}, 0}, FCase{true, {"Next"}, 1}})
    {
        SCOPED_TRACE(Case.bClear);
        ATestScene* Bottom = PushAndSettle(MakeSceneClass("Bottom"));
        ATestScene* Top = PushAndSettle(MakeSceneClass("Top"));
        UQuelvanSceneEvent* Event =
            Hold(Manager->ChangeSceneByClass(MakeSceneClass("Next"), Case.bClear, true, 0));
        JournalEvent(Event, "Change");
        // Drops the "Add" entry that the request has just written.
        TakeJournal();
        EXPECT_EQ(Frame(), FJournal{});
        FJournal Expected{"Top.StartTransOut", "Top.Exit"};
        if (Case.bClear)
        {
            // Every stacked scene exits when the outgoing one has; the outgoing one exactly once, after its
            // own finish.
            Expected.insert(Expected.end(), {"Bottom.OnExit", "Top(Top->none)"});
        }
        // When clearing, the top is reported twice: first Top to none for the emptied stack, then
        // Top to Next once the incoming scene is in place.
        Expected.insert(Expected.end(),
                        {"Top(Top->Next)", "Change.OutDone", "Top.TransOutFinished", "Top.OnExit"});
        EXPECT_EQ(Frame(), Expected);
        // The incoming scene is on the stack before it enters.
        EXPECT_EQ(Stack(Manager), Case.StackAfter);
        EXPECT_EQ(Event->GetState(), 3);
        // Read after the scene may have been destroyed, which works because PushAndSettle holds
        // it.
        EXPECT_EQ(Top->NumOnExit, 1);
        EXPECT_EQ(Bottom->NumOnExit, Case.BottomExits);
        // No report of the top here or in the next frame, unlike a push: the change made it when
        // it stacked the scene.
        EXPECT_EQ(Frame(), (FJournal{"Next.StartTransIn", "Next.Enter"}));
        EXPECT_EQ(Frame(), (FJournal{"Change.InDone", "Next.TransInFinished", "Next.OnEnter"}));
        EXPECT_TRUE(Event->IsFinished());
        Settle();
        // Empties the stack for the next case; Settle also drops the entries this writes.
        Manager->ClearSceneStack();
        Settle();
    }
}

TEST_F(SceneManagerTest, AClearedStackExitsACachedOutgoingSceneOnce)
{
    ATestScene* Cached = PushAndSettle(MakeSceneClass("Cached", Options().Cached()));
    Manager->ChangeSceneByClass(MakeSceneClass("Next"), true, true, 0);
    Settle();
    // The outgoing scene is both the one that finishes and part of the stack being cleared; those
    // two paths must add up to one exit. Surviving in the cache, it could otherwise get a second.
    EXPECT_EQ(Cached->NumOnExit, 1);
    EXPECT_TRUE(IsValid(Cached));
    EXPECT_EQ(Cached->GetSceneState(), AQuelvanSceneBase::Exited);
    // A stack cleared by a script from inside the finish leaves the scene's own OnExit to its tick.
    Manager->ClearSceneStack();
    ATestScene* Popped = PushAndSettle(MakeSceneClass("Popped"));
    // Runs in the middle of the scene's own finish, with OnExit still to come. The clear must
    // leave that call to the scene, or the count would be 2.
    Popped->OnReceiveTransOutFinished = [this](ATestScene&) { Manager->ClearSceneStack(); };
    Manager->PopScene();
    Settle();
    EXPECT_EQ(Popped->NumOnExit, 1);
}

TEST_F(SceneManagerTest, ANonTopRemoveBroadcastsNothingAndATopRemovePops)
{
    ATestScene* Bottom = PushAndSettle(MakeSceneClass("Bottom"));
    ATestScene* Top = PushAndSettle(MakeSceneClass("Top"));
    // Bound to show silence: the scene was not on top, so leaving the stack must not tell it that
    // it lost the top.
    Bottom->OnTopToBackNative.AddLambda([] { SceneJournal().push_back("Bottom.TopToBack"); });
    UQuelvanSceneEvent* Event = Hold(Manager->RemoveScene(Bottom));
    ASSERT_TRUE(Event);
    EXPECT_EQ(Event->GetTransOutScene(), Bottom);
    JournalEvent(Event, "Remove");
    EXPECT_EQ(Frame(), FJournal{});
    // The event's own completion is still announced, though there is no report of the top.
    EXPECT_EQ(Frame(), (FJournal{"Bottom.StartTransOut", "Bottom.Exit", "Remove.OutDone",
                                 "Bottom.TransOutFinished", "Bottom.OnExit"}));
    EXPECT_EQ(Stack(Manager), FJournal{"Top"});

    ATestScene* Middle = PushAndSettle(MakeSceneClass("Middle"));
    Top->OnBackToTopNative.AddLambda([] { SceneJournal().push_back("Top.BackToTop"); });
    Manager->RemoveSceneByWidget(Middle->GetUserWidgetObject());
    Frames(1);
    // The first frame's entries would be included here, so neither the request nor the first tick
    // wrote anything. The scene below hears that it is back, just as with a pop.
    EXPECT_EQ(Frame(), (FJournal{"Middle.StartTransOut", "Middle.Exit", "Top.BackToTop", "Top(Middle->Top)",
                                 "Middle.TransOutFinished", "Middle.OnExit"}));
    EXPECT_EQ(Stack(Manager), FJournal{"Top"});
}

TEST_F(SceneManagerTest, RequestsThatCannotBeServedAnswerNullAndChangeNothing)
{
    // An abstract class cannot be spawned, so a change to it is refused before anything is queued.
    UClass* Abstract = MakeSceneClass("Abstract", Options().Abstract());
    EXPECT_EQ(Manager->PushSceneByClass(nullptr, true, 0), nullptr);
    EXPECT_EQ(Manager->PushSceneByClass(AQuelvanSceneManager::StaticClass(), true, 0), nullptr);
    EXPECT_EQ(Manager->ChangeSceneByClass(Abstract, true, true, 0), nullptr);
    EXPECT_EQ(Manager->RemoveScene(nullptr), nullptr);
    EXPECT_EQ(Manager->RemoveSceneByWidget(nullptr), nullptr);
    // A scene that exists in the world but was not given to this manager, neither stacked nor
    // queued.
    AQuelvanSceneBase* Stranger = World->SpawnActor<ATestScene>();
    EXPECT_EQ(Manager->RemoveScene(Stranger), nullptr);
    EXPECT_EQ(Manager->CreateScene(nullptr, 0), nullptr);
    EXPECT_TRUE(Manager->SceneEventList.empty());
    EXPECT_TRUE(Manager->IsEmpty());
    // A refused request must not announce a scene either.
    EXPECT_EQ(TakeJournal(), FJournal{});

    // A remove of a scene that is only queued is accepted.
    UQuelvanSceneEvent* Push = Hold(Manager->PushSceneByClass(MakeSceneClass("Queued"), true, 0));
    // The events run in order, so the push stacks the scene first and the remove then finds it
    // there.
    EXPECT_TRUE(Manager->RemoveScene(Push->GetTransInScene()));
    EXPECT_FALSE(Manager->IsEmpty());
    Settle();
    EXPECT_TRUE(Manager->SceneStack.empty());
}

TEST_F(SceneManagerTest, ACachedSceneIsReusedOnceItHasExitedAndRefusedWhileRunning)
{
    UClass* Cached = MakeSceneClass("Cached", Options().Cached());
    ATestScene* First = PushAndSettle(Cached);
    UUserWidget* Widget = First->GetUserWidgetObject();
    // There is one object per cached class, and it is on the stack; reusing it now would stack the
    // same scene twice.
    EXPECT_EQ(Manager->PushSceneByClass(Cached, true, 0), nullptr);
    Manager->PopScene();
    Settle();
    // Asked for twice before it has entered: the second request is refused, so it is stacked once.
    ASSERT_NE(Manager->PushSceneByClass(Cached, true, 0), nullptr);
    EXPECT_EQ(Manager->PushSceneByClass(Cached, true, 0), nullptr);
    Settle();
    EXPECT_EQ(Stack(Manager), FJournal{"Cached"});
    Manager->PopScene();
    Settle();
    EXPECT_TRUE(IsValid(First));
    // The widget stays with the scene while it is off the screen and is shown again on reuse
    // instead of being made anew.
    EXPECT_EQ(First->GetUserWidgetObject(), Widget);
    EXPECT_FALSE(Widget->IsInViewport());
    EXPECT_EQ(PushAndSettle(Cached), First);
    EXPECT_EQ(First->GetUserWidgetObject(), Widget);
    EXPECT_TRUE(Widget->IsInViewport());
    // Several pushes of the class, but one cache entry.
    ASSERT_EQ(Manager->SceneCachedMap.size(), 1u);

    // ClearCache destroys the cached scenes and leaves the stack alone.
    Manager->ClearCache();
    EXPECT_TRUE(Manager->SceneCachedMap.empty());
    EXPECT_FALSE(IsValid(First));
    EXPECT_EQ(Stack(Manager), FJournal{"Cached"});
}

TEST_F(SceneManagerTest, ADestroyedCachedSceneIsDroppedAndSpawnedAgain)
{
    UClass* Cached = MakeSceneClass("Cached", Options().Cached());
    ATestScene* First = PushAndSettle(Cached);
    Manager->PopScene();
    Settle();
    // The cache still has an entry for the class, but the scene behind it is dead. The next push
    // has to notice that and spawn another.
    First->Destroy();
    ATestScene* Second = PushAndSettle(Cached);
    ASSERT_TRUE(Second);
    EXPECT_NE(Second, First);
    EXPECT_EQ(Second->GetSceneState(), AQuelvanSceneBase::Entered);
    EXPECT_EQ(Stack(Manager), FJournal{"Cached"});
    // The new scene takes over the old entry, so the class is not listed twice.
    ASSERT_EQ(Manager->SceneCachedMap.size(), 1u);
    EXPECT_EQ(Manager->SceneCachedMap[0].second.Get(), Second);
}

TEST_F(SceneManagerTest, AnEventWhoseSceneCanNoLongerFinishEndsThatPhaseAndTheQueueMovesOn)
{
    // Destroyed while entering: the push finishes without stacking it.
    UQuelvanSceneEvent* Push =
        Hold(Manager->PushSceneByClass(MakeSceneClass("Doomed", Options().Anims("Intro")), true, 0));
    UQuelvanSceneEvent* After = Hold(Manager->PushSceneByClass(MakeSceneClass("After"), true, 0));
    Frames(2);
    Push->GetTransInScene()->Destroy();
    // One tick is enough for the event to see that its scene is gone. Waiting for a finish that
    // cannot come would block the queue for good.
    Frames(1);
    EXPECT_TRUE(Push->IsFinished());
    EXPECT_TRUE(Manager->SceneStack.empty());

    // Destroyed while exiting: the pop finishes and pops it.
    Settle();
    EXPECT_TRUE(After->IsFinished());
    // Animated on the way out only, so the exit is still under way after two frames.
    ATestScene* Leaving = PushAndSettle(MakeSceneClass("Leaving", Options().Anims(nullptr, "Outro")));
    UQuelvanSceneEvent* Pop = Hold(Manager->PopScene());
    Frames(2);
    Leaving->Destroy();
    Frames(1);
    EXPECT_TRUE(Pop->IsFinished());
    EXPECT_EQ(Stack(Manager), FJournal{"After"});

    // Moved out of its transition by someone else: Init puts the scene back to Idle mid-entry.
    Settle();
    UQuelvanSceneEvent* Reset =
        Hold(Manager->PushSceneByClass(MakeSceneClass("Reset", Options().Anims("Intro")), true, 0));
    Frames(2);
    // The scene is alive this time, but no longer in the transition the event waits for, so a
    // check for a living scene alone would not end the wait.
    Reset->GetTransInScene()->Init(Manager);
    Frames(1);
    EXPECT_TRUE(Reset->IsFinished());
    Settle();
    EXPECT_TRUE(Manager->SceneEventList.empty());
}

TEST_F(SceneManagerTest, AnExitWhoseSceneIsDestroyedFinishesAtOnceWithNoCallOnIt)
{
    // Removed twice in one frame: the second remove finds the scene already exited and destroyed.
    ATestScene* Twice = PushAndSettle(MakeSceneClass("Twice"));
    JournalEvent(Manager->RemoveScene(Twice), "First");
    // Accepted, because at the time of the request the scene is still on the stack; the queue
    // finds out later.
    UQuelvanSceneEvent* Second = Hold(Manager->RemoveScene(Twice));
    ASSERT_TRUE(Second);
    JournalEvent(Second, "Second");
    Frames(1);
    EXPECT_EQ(Frame(), (FJournal{"Twice.StartTransOut", "Twice.Exit", "Top(Twice->none)", "First.OutDone",
                                 "Twice.TransOutFinished", "Twice.OnExit"}));
    EXPECT_FALSE(IsValid(Twice));
    // The third frame takes the first remove off the queue and the fourth is the second one's
    // first step, so it finishes in the fifth.
    Frames(2);
    EXPECT_EQ(Frame(), FJournal{"Second.OutDone"});
    EXPECT_TRUE(Second->IsFinished());
    // Held by the test, the destroyed scene can still be read; its state shows that the second
    // remove did not start another exit.
    EXPECT_EQ(Twice->GetSceneState(), AQuelvanSceneBase::Exited);

    // Destroyed behind the manager's back while stacked below the top: the remove just takes it out.
    ATestScene* Dead = PushAndSettle(MakeSceneClass("Dead"));
    PushAndSettle(MakeSceneClass("Alive"));
    Dead->Destroy();
    UQuelvanSceneEvent* Remove = Hold(Manager->RemoveScene(Dead));
    ASSERT_TRUE(Remove);
    JournalEvent(Remove, "Remove");
    Frames(1);
    // No exit steps and no report of the top: the scene was below it, so the top has not changed.
    EXPECT_EQ(Frame(), FJournal{"Remove.OutDone"});
    EXPECT_TRUE(Remove->IsFinished());
    // Still Entered, so no exit was run on the dead scene.
    EXPECT_EQ(Dead->GetSceneState(), AQuelvanSceneBase::Entered);
    EXPECT_EQ(Stack(Manager), FJournal{"Alive"});
}

TEST_F(SceneManagerTest, ARemoveOfASceneNoLongerStackedFinishesAtOnceWithNoSecondExit)
{
    // A cached scene outlives its exit: popped and removed in one frame, the pop exits it and the remove
    // finds it alive but off the stack.
    ATestScene* Cached = PushAndSettle(MakeSceneClass("Cached", Options().Cached()));
    JournalEvent(Manager->PopScene(), "Pop");
    // Queued behind the pop while the scene is still on the stack, hence accepted.
    UQuelvanSceneEvent* Remove = Hold(Manager->RemoveScene(Cached));
    ASSERT_TRUE(Remove);
    JournalEvent(Remove, "Remove");
    Frames(1);
    EXPECT_EQ(Frame(), (FJournal{"Cached.StartTransOut", "Cached.Exit", "Top(Cached->none)", "Pop.OutDone",
                                 "Cached.TransOutFinished", "Cached.OnExit"}));
    Frames(2);
    EXPECT_EQ(Frame(), FJournal{"Remove.OutDone"});
    EXPECT_TRUE(Remove->IsFinished());
    // Being alive is not enough to exit a scene again; the remove also has to find it on the
    // stack.
    EXPECT_EQ(Cached->NumOnExit, 1);
    EXPECT_TRUE(IsValid(Cached));
    EXPECT_EQ(Cached->GetSceneState(), AQuelvanSceneBase::Exited);
}

TEST_F(SceneManagerTest, AnEntryWhoseSceneIsDestroyedFinishesAtOnceWithNoCallOnIt)
{
    // A change stacks its scene when the (missing) outgoing one has exited; a cleared stack then destroys
    // it before it enters.
    UQuelvanSceneEvent* Change = Hold(Manager->ChangeSceneByClass(MakeSceneClass("Gone"), false, true, 0));
    ASSERT_TRUE(Change);
    JournalEvent(Change, "Change");
    AQuelvanSceneBase* Gone = Hold(Change->GetTransInScene());
    EXPECT_EQ(TakeJournal(), FJournal{"Add(Gone)"});
    EXPECT_EQ(Frame(), FJournal{});
    // With no outgoing scene the first half finishes on its second tick, and the incoming scene is
    // stacked before its entry has begun.
    EXPECT_EQ(Frame(), (FJournal{"Top(none->Gone)", "Change.OutDone"}));
    Manager->ClearSceneStack();
    EXPECT_EQ(TakeJournal(), (FJournal{"Gone.OnExit", "Top(Gone->none)"}));
    EXPECT_FALSE(IsValid(Gone));
    // The entry is announced as done so that listeners are not left waiting, but without the start
    // and finish steps of the dead scene.
    EXPECT_EQ(Frame(), FJournal{"Change.InDone"});
    EXPECT_TRUE(Change->IsFinished());
    EXPECT_EQ(Gone->GetSceneState(), AQuelvanSceneBase::Exited);
    EXPECT_TRUE(Manager->SceneStack.empty());
}

TEST_F(SceneManagerTest, APopReportsTheTopAsItIsAfterTheBackToTopHandlers)
{
    ATestScene* Below = PushAndSettle(MakeSceneClass("Below"));
    PushAndSettle(MakeSceneClass("Above"));
    // A script that clears the stack when it is back on top.
    Below->OnBackToTop.AddLambda(
        [this]
        {
            SceneJournal().push_back("Below.BackToTop");
            Manager->ClearSceneStack();
        });
    JournalEvent(Manager->PopScene(), "Pop");
    Frames(1);
    // The inner clear reports Below to none. The pop then has to look at the stack again: with the
    // top remembered from before the handler it would report Above to Below, a scene that has
    // already exited.
    EXPECT_EQ(Frame(), (FJournal{"Above.StartTransOut", "Above.Exit", "Below.BackToTop", "Below.OnExit",
                                 "Top(Below->none)", "Top(Above->none)", "Pop.OutDone",
                                 "Above.TransOutFinished", "Above.OnExit"}));
    EXPECT_TRUE(Manager->SceneStack.empty());
}

TEST_F(SceneManagerTest, AScenePushedAndDestroyedBeforeItEntersLeavesTheTopUsable)
{
    ATestScene* Menu = PushAndSettle(MakeSceneClass("Menu"));
    UQuelvanSceneEvent* Push = Hold(Manager->PushSceneByClass(MakeSceneClass("Doomed"), true, 0));
    ASSERT_TRUE(Push);
    JournalEvent(Push, "Push");
    // Destroyed while still queued, before any tick has touched the push.
    Hold(Push->GetTransInScene())->Destroy();
    TakeJournal();
    // The push ends without stacking its scene, so the top is Menu before and after.
    EXPECT_EQ(FramesUntilSettled(), (FJournal{"Top(Menu->Menu)", "Push.InDone"}));
    EXPECT_TRUE(Push->IsFinished());
    EXPECT_EQ(Stack(Manager), FJournal{"Menu"});
    // Covering the old top disables its widget; with nothing put over it, the widget has to end up
    // enabled or the menu could not be used.
    EXPECT_TRUE(Menu->GetUserWidgetObject()->GetIsEnabled());
}

TEST_F(SceneManagerTest, APopOfADestroyedTopTellsOnlyTheSceneBelow)
{
    ATestScene* Below = PushAndSettle(MakeSceneClass("Below"));
    ATestScene* Dead = PushAndSettle(MakeSceneClass("Dead"));
    Below->OnBackToTopNative.AddLambda([] { SceneJournal().push_back("Below.BackToTop"); });
    // Bound to show that a destroyed scene is not called; its entry must not appear below.
    Dead->OnTopToBackNative.AddLambda([] { SceneJournal().push_back("Dead.TopToBack"); });
    Dead->Destroy();
    JournalEvent(Manager->PopScene(), "Pop");
    TakeJournal();
    // The report still names the dead scene as the one that left.
    EXPECT_EQ(FramesUntilSettled(), (FJournal{"Below.BackToTop", "Top(Dead->Below)", "Pop.OutDone"}));
    EXPECT_EQ(Stack(Manager), FJournal{"Below"});
    EXPECT_TRUE(Below->GetUserWidgetObject()->GetIsEnabled());
}

TEST_F(SceneManagerTest, SingleInstancePushesCompareClassesExactly)
{
    UClass* Base = MakeSceneClass("Base");
    UClass* Derived = MakeSceneClass("Derived", Options(), Base);
    PushAndSettle(Base);
    EXPECT_EQ(Manager->PushSceneByClass_SingleInstance(Base, true, 0), nullptr);
    // The stacked Base is a parent of this class and does not count as an instance of it, so the
    // push is accepted.
    UQuelvanSceneEvent* Queued = Hold(Manager->PushSceneByClass_SingleInstance(Derived, true, 0));
    EXPECT_TRUE(Queued);
    // Refused although the first Derived is not on the stack yet: scenes waiting in the queue
    // count too.
    EXPECT_EQ(Manager->PushSceneByClass_SingleInstance(Derived, true, 0), nullptr);
}

TEST_F(SceneManagerTest, IsEmptyIsFalseWhileAnUnfinishedEventIsQueued)
{
    EXPECT_TRUE(Manager->IsEmpty());
    UQuelvanSceneEvent* Pop = Hold(Manager->PopScene());
    EXPECT_TRUE(Manager->IsSceneEventRunning());
    // The stack is empty here; the queued pop alone makes this true.
    EXPECT_TRUE(Manager->HasScene());
    // The pop finishes on its second tick and leaves the queue on the next one. These checks
    // therefore count unfinished events, not the length of the queue.
    Frames(2);
    EXPECT_TRUE(Pop->IsFinished());
    EXPECT_FALSE(Manager->IsSceneEventRunning());
    EXPECT_TRUE(Manager->IsEmpty());
}

TEST_F(SceneManagerTest, CreateSceneEntersAtOnceWithoutStackingOrBroadcasting)
{
    AQuelvanSceneBase* Scene = Manager->CreateScene(MakeSceneClass("Hud"), -1);
    ASSERT_TRUE(Scene);
    // No "Add", no "Top" and no transition steps: the scene goes straight to Entered without a
    // frame having run.
    EXPECT_EQ(TakeJournal(), FJournal{"Hud.OnEnter"});
    EXPECT_EQ(Scene->GetSceneState(), AQuelvanSceneBase::Entered);
    EXPECT_EQ(Scene->GetSceneManager(), Manager);
    EXPECT_TRUE(Scene->GetUserWidgetObject()->IsInViewport());
    EXPECT_TRUE(Manager->SceneStack.empty());
}

TEST_F(SceneManagerTest, TheEventsWidgetsAndTheLookupByWidget)
{
    ATestScene* Shown = PushAndSettle(MakeSceneClass("Shown"));
    UQuelvanSceneEvent* Push = Hold(Manager->PushSceneByClass(MakeSceneClass("Pending"), true, 0));
    AQuelvanSceneBase* Pending = Hold(Push->GetTransInScene());
    EXPECT_EQ(Pending->GetUserWidgetObject(), nullptr);
    // Asking for the incoming widget makes it (and shows it).
    UUserWidget* PendingWidget = Push->GetTransInSceneWidget();
    ASSERT_TRUE(PendingWidget);
    EXPECT_TRUE(PendingWidget->IsInViewport());
    EXPECT_EQ(Manager->GetSceneByWidget(Shown->GetUserWidgetObject()), Shown);
    // The lookup covers the scenes of queued events as well as the stack.
    EXPECT_EQ(Manager->GetSceneByWidget(PendingWidget), Pending);
    EXPECT_EQ(Push->GetTransOutSceneWidget(), nullptr);

    Manager->SetVisibilityForAllWidget(ESlateVisibility::Hidden);
    EXPECT_EQ(Shown->GetUserWidgetObject()->GetVisibility(), ESlateVisibility::Hidden);
    // Only stacked scenes are hidden; the pending one keeps its visibility although its widget is
    // already on the screen.
    EXPECT_EQ(PendingWidget->GetVisibility(), ESlateVisibility::Visible);
}

TEST_F(SceneManagerTest, EndPlayDropsTheQueueAndClearsTheStack)
{
    ATestScene* Shown = PushAndSettle(MakeSceneClass("Shown"));
    UQuelvanSceneEvent* Push =
        Hold(Manager->PushSceneByClass(MakeSceneClass("Entering", Options().Anims("Intro")), true, 0));
    JournalEvent(Push, "Push");
    Frames(2);
    AQuelvanSceneBase* Entering = Hold(Push->GetTransInScene());
    TakeJournal();
    Manager->Destroy();
    // The stacked scene exits properly, while the scene still entering is not on the stack and is
    // left alone.
    EXPECT_EQ(TakeJournal(), (FJournal{"Shown.OnExit", "Top(Shown->none)"}));
    EXPECT_TRUE(Manager->SceneEventList.empty());
    // The dropped push no longer hears its scene.
    Frames(6);
    EXPECT_EQ(Entering->GetSceneState(), AQuelvanSceneBase::Entered);
    EXPECT_FALSE(Push->IsFinished());
    // The push was being journaled, and "Push.InDone" is missing: the scene finishes by itself and
    // the dropped event is not told.
    EXPECT_EQ(TakeJournal(), (FJournal{"Entering.TransInFinished", "Entering.OnEnter"}));
    EXPECT_FALSE(IsValid(Shown));
}

TEST_F(SceneManagerTest, TheEntrySceneIsPushedAtBeginPlayExceptOnADedicatedServer)
{
    UClass* Entry = MakeSceneClass("Entry");
    UClass* ManagerClass = UClass::CreateRuntimeClass(
        FString("/Game/Scenes/EntryManager.EntryManager"), AQuelvanSceneManager::StaticClass(),
        [Entry](UObject* Object) { static_cast<AQuelvanSceneManager*>(Object)->EntrySceneClass = Entry; });
    AQuelvanSceneManager* WithEntry = World->SpawnActor<AQuelvanSceneManager>(ManagerClass);
    // Counted without running a frame, so the push was queued while the manager was being spawned.
    EXPECT_EQ(WithEntry->GetNumSceneEvent(), 1);
    // Changed after the first manager has begun play, so the new mode affects the two spawned
    // below.
    World->SetNetMode(NM_DedicatedServer);
    EXPECT_EQ(World->SpawnActor<AQuelvanSceneManager>(ManagerClass)->GetNumSceneEvent(), 0);
    // Built on ManagerClass, so it has the same entry scene and differs in the flag alone.
    UClass* ServerClass = UClass::CreateRuntimeClass(
        FString("/Game/Scenes/ServerManager.ServerManager"), ManagerClass,
        [](UObject* Object)
        { static_cast<AQuelvanSceneManager*>(Object)->bPushEntrySceneForDedicatedServer = true; });
    EXPECT_EQ(World->SpawnActor<AQuelvanSceneManager>(ServerClass)->GetNumSceneEvent(), 1);
}
