// The scene-change events: a dialogue pushes, changes and pops scenes through its scene's manager and
// waits for them.
#include "DialogueFixture.h"
#include "QuelvanDialogueEventChangeScene.h"
#include "QuelvanDialogueEventPopScene.h"
#include "QuelvanDialogueEventPushScene.h"

#include <algorithm>

namespace
{
// Puts the push, change and pop events into real dialogue scenes and checks what each one does to
// the engine's tick, the widget, the scene's back-to-top delegate and the manager's queue. A test
// builds a scene class whose callback adds the events, pushes it, and steps frames with
// FramesUntil until the event reaches a state. The callback runs some frames after the push, so
// the captured event pointers are null until then and the predicates test them first. Menu is the
// scene the events ask for; setting bReady on MenuWait lets it end.
class DialogueSceneEventsTest : public DialogueTest
{
protected:
    void SetUp() override
    {
        DialogueTest::SetUp();
        JournalAnyNotifications();
        // The count of 0 makes the event wait for bReady instead of finishing after a number of
        // ticks. The callback runs for each Menu scene that enters, so MenuWait points at the
        // latest one's event.
        Menu = MakeDialogueSceneClass("Menu", [this](ATestDialogueScene& Scene)
                                      { MenuWait = AddTestEvent(Scene, "MenuWait", 0); });
    }
    // Frames until Done holds (at most MaxFrames); what they wrote to the journal.
    template <typename TDone> FJournal FramesUntil(TDone&& Done, int32 MaxFrames = 40)
    {
        FJournal Written;
        for (int32 I = 0; I < MaxFrames && !Done(); ++I)
        {
            const FJournal Journal = Frame();
            Written.insert(Written.end(), Journal.begin(), Journal.end());
        }
        return Written;
    }
    // Matches whole entries, so "Push.Start" is not found in a journal that holds just
    // "Push.PreStart".
    static bool Contains(const FJournal& Journal, const std::string& Entry)
    {
        return std::find(Journal.begin(), Journal.end(), Entry) != Journal.end();
    }
    // SceneClass may be null; the refusal test passes that on purpose.
    static FQuelvanDialogueEventPushSceneParameters PushParams(UClass* SceneClass,
                                                               bool bHideCurrentScene = true)
    {
        FQuelvanDialogueEventPushSceneParameters Param;
        Param.SceneClass = SceneClass;
        Param.bHideCurrentScene = bHideCurrentScene;
        return Param;
    }
    // With Base under the dialogue, clearing leaves Menu alone on the stack, while not clearing
    // leaves Base and then Menu.
    static FQuelvanDialogueEventChangeSceneParameters ChangeParams(UClass* SceneClass,
                                                                   bool bClearSceneStack = true)
    {
        FQuelvanDialogueEventChangeSceneParameters Param;
        Param.SceneClass = SceneClass;
        Param.bClearSceneStack = bClearSceneStack;
        return Param;
    }
    // Needs a scene that has a user widget, as the result is not checked for null.
    ESlateVisibility WidgetVisibility(AQuelvanDialogueScene* Scene) const
    {
        return Scene->GetUserWidgetObject()->GetVisibility();
    }

    // A dialogue scene that waits for the test (MenuWait) and then ends.
    UClass* Menu = nullptr;
    // Null until a Menu has added its events. It does not own the event, and a test that waits for
    // a second Menu through it must set it back to null first.
    UTestDialogueEvent* MenuWait = nullptr;
};
} // namespace

TEST_F(DialogueSceneEventsTest, APushHaltsTheDialogueUntilItsSceneIsBackOnTop)
{
    // Both rounds must halt the engine and listen for the return; what differs is whether the
    // widget is hidden meanwhile.
    for (const bool bHide : {true, false})
    {
        SCOPED_TRACE(bHide ? "hiding" : "not hiding");
        // Starts at null in each round, so the wait below cannot be met by the previous round's
        // event.
        UQuelvanDialogueEventPushScene* Event = nullptr;
        UClass* Talk = MakeDialogueSceneClass(bHide ? "PushHiding" : "PushShowing",
                                              [&Event, this, bHide](ATestDialogueScene& Scene)
                                              {
                                                  Event = AddEvent<UQuelvanDialogueEventPushScene>(
                                                      Scene, PushParams(Menu, bHide));
                                                  JournalNotifications(Event, "Push");
                                                  AddTestEvent(Scene, "After");
                                              });
        ATestDialogueScene* Scene = Push(Talk);
        const ESlateVisibility Shown = ESlateVisibility::Visible;

        // The frame of its first tick: the push is asked for and the dialogue halts.
        const FJournal First = FramesUntil([&Event] { return Event && Event->GetState() == 1; });
        // The wait stops at the first frame that leaves the event in state 1, running, so both
        // notifications were sent by then.
        EXPECT_TRUE(Contains(First, "Push.PreStart") && Contains(First, "Push.Start"));
        // The widget is already hidden when the push is requested, before the wait for Menu to
        // reach the top.
        EXPECT_EQ(WidgetVisibility(Scene), bHide ? ESlateVisibility::Hidden : Shown);
        EXPECT_FALSE(Scene->DialogueEngineComponent->IsComponentTickEnabled());
        // This binding is how the event learns that its scene is on top again; without it nothing
        // would wake the halted engine.
        EXPECT_TRUE(Scene->OnBackToTopNative.IsBoundToObject(Event));
        // The event tracks its queued request through a weak pointer, so a valid one here means
        // the manager accepted the push.
        ASSERT_TRUE(Event->SceneEventWeakPtr.IsValid());

        // The pushed scene runs on top; the dialogue waits under it.
        Settle();
        // Stack() lists from the bottom up, so Menu, named last, is the scene on top.
        EXPECT_EQ(Stack(), (std::vector<std::string>{bHide ? "PushHiding" : "PushShowing", "Menu"}));
        // The predicate is never true, so exactly four frames run, and the event after the push
        // must stay silent in them.
        EXPECT_FALSE(Contains(FramesUntil([] { return false; }, 4), "After.Tick"));
        EXPECT_EQ(WidgetVisibility(Scene), bHide ? ESlateVisibility::Hidden : Shown);

        // Back on top, the engine runs again (and the widget shows); the push finishes on its next tick and
        // the next event follows a frame later.
        ASSERT_TRUE(MenuWait);
        // Ends Menu's event and with it Menu's list, which takes Menu off the stack and uncovers
        // the dialogue.
        MenuWait->bReady = true;
        // Stops at the first frame with one scene left, so the checks below see the moment of
        // return.
        FramesUntil([this] { return Stack().size() == 1u; });
        EXPECT_TRUE(Scene->DialogueEngineComponent->IsComponentTickEnabled());
        EXPECT_EQ(WidgetVisibility(Scene), Shown);
        FJournal Rest;
        for (int32 I = 0; I < 10 && !Contains(Rest, "After.Tick"); ++I)
        {
            const FJournal Journal = Frame();
            // Checked frame by frame, because the joined journal would not show whether the two
            // entries fell in the same frame.
            EXPECT_FALSE(Contains(Journal, "Push.Finished") && Contains(Journal, "After.Tick"));
            Rest.insert(Rest.end(), Journal.begin(), Journal.end());
        }
        EXPECT_TRUE(Contains(Rest, "Push.Finished"));
        EXPECT_TRUE(Contains(Rest, "After.Tick"));
        EXPECT_FALSE(Scene->OnBackToTopNative.IsBoundToObject(Event));
        // Runs the dialogue out so that the next round starts on an empty stack and no scene still
        // uses this round's locals.
        RunUntilRemoved(Scene);
    }
}

// Takes the push through a full round first, then makes the scene return to the top a second time
// by other means and looks for any reaction.
TEST_F(DialogueSceneEventsTest, AFinishedPushNoLongerHearsItsSceneComeBackToTop)
{
    UQuelvanDialogueEventPushScene* Event = nullptr;
    UTestDialogueEvent* After = nullptr;
    UClass* Talk =
        MakeDialogueSceneClass("PushOnce",
                               [&, this](ATestDialogueScene& Scene)
                               {
                                   Event = AddEvent<UQuelvanDialogueEventPushScene>(Scene, PushParams(Menu));
                                   // Waits without end, so the dialogue stays on the stack while
                                   // the pause scene comes and goes.
                                   After = AddTestEvent(Scene, "After", 0);
                               });
    ATestDialogueScene* Scene = Push(Talk);
    FramesUntil([this] { return MenuWait != nullptr; });
    ASSERT_TRUE(MenuWait);
    MenuWait->bReady = true;
    // Events run one after another, so a tick of After means that the push before it has finished.
    FramesUntil([&After] { return After && After->NumTicks > 0; });
    ASSERT_TRUE(Event->IsFinished());
    EXPECT_FALSE(Scene->OnBackToTopNative.IsBoundToObject(Event));

    // A script hides the dialogue and halts it; the game covers it with a pause scene and takes it away.
    Scene->SetWidgetVisibility(ESlateVisibility::Hidden);
    // Hidden and halted are the two conditions a returning push undoes. Setting them after the
    // push has finished makes a leftover listener visible.
    Scene->DialogueEngineComponent->SetComponentTickEnabled(false);
    ASSERT_TRUE(Manager->PushSceneByClass(MakePlainSceneClass("Pause"), false, 0));
    Settle();
    // The pop is just queued here; the Settle after it carries it out, so PushOnce is really back
    // on top before the checks.
    ASSERT_TRUE(Manager->PopScene());
    Settle();
    EXPECT_EQ(Stack(), std::vector<std::string>{"PushOnce"});

    // The push that has finished neither shows the widget nor starts the engine.
    EXPECT_EQ(WidgetVisibility(Scene), ESlateVisibility::Hidden);
    EXPECT_FALSE(Scene->DialogueEngineComponent->IsComponentTickEnabled());
}

TEST_F(DialogueSceneEventsTest, ARefusedPushOrChangeFinishesAtOnceAndTheDialogueGoesOn)
{
    // A working scene class that is not a dialogue scene, so its type is the ground for refusal.
    UClass* Plain = MakePlainSceneClass("Plain");
    // Derives from the dialogue test scene and so has the right type, but an abstract class cannot
    // be spawned; the request fails at that later step.
    UClass* Abstract = UClass::CreateRuntimeClass(FString("/Game/Dialogue/Abstract.Abstract"),
                                                  ATestDialogueScene::StaticClass(), {},
                                                  CLASS_CompiledFromBlueprint | CLASS_Abstract);
    enum class EWhy
    {
        NullClass,
        NotADialogueScene,
        // The dialogue asks for its own class, whose cached instance is the scene already running.
        CachedAndRunning,
        FailedSpawn,
    };
    struct FCase
    {
        const char* Name;
        bool bChange;
        EWhy Why;
    };
    // Each of the four reasons is tried on a push and on a change, as both must give way in the
    // same manner.
    for (const FCase& Case :
         {FCase{"PushNull", false, EWhy::NullClass}, FCase{"PushPlain", false, EWhy::NotADialogueScene},
          FCase{"PushCached", false, EWhy::CachedAndRunning}, FCase{"PushAbstract", false, EWhy::FailedSpawn},
          FCase{"ChangeNull", true, EWhy::NullClass}, FCase{"ChangePlain", true, EWhy::NotADialogueScene},
          FCase{"ChangeCached", true, EWhy::CachedAndRunning},
          FCase{"ChangeAbstract", true, EWhy::FailedSpawn}})
    {
        SCOPED_TRACE(Case.Name);
        UQuelvanDialogueEvent* Event = nullptr;
        // Declared before it is assigned because the callback captures it by reference and, in the
        // cached case, asks for this very class. The callback runs after the push, when the
        // assignment is done.
        UClass* Talk = nullptr;
        Talk = MakeDialogueSceneClass(
            Case.Name,
            [&](ATestDialogueScene& Scene)
            {
                // NullClass matches none of the tests and falls through to nullptr.
                UClass* Asked = Case.Why == EWhy::NotADialogueScene  ? Plain
                                : Case.Why == EWhy::CachedAndRunning ? Talk
                                : Case.Why == EWhy::FailedSpawn      ? Abstract
                                                                     : nullptr;
                // Both kinds end up in the common base pointer, so the checks below serve either
                // one.
                if (Case.bChange)
                {
                    auto* Change = AddEvent<UQuelvanDialogueEventChangeScene>(Scene, ChangeParams(Asked));
                    JournalNotifications(Change, "Request");
                    Event = Change;
                }
                else
                {
                    auto* Push = AddEvent<UQuelvanDialogueEventPushScene>(Scene, PushParams(Asked));
                    JournalNotifications(Push, "Request");
                    Event = Push;
                }
                AddTestEvent(Scene, "After");
            },
            Case.Why == EWhy::CachedAndRunning ? SceneOptions().Cached() : SceneOptions());
        ATestDialogueScene* Scene = Push(Talk);
        // Waits for any state but 0: a refused event passes through running to finished within one
        // tick, and a wait for state 1 would miss it.
        const FJournal Asked = FramesUntil([&Event] { return Event && Event->GetState() != 0; });

        // Asked, refused and finished in one tick: the engine runs on, nothing is hidden and nothing
        // listens for the scene's return; the next event takes its tick in the next frame.
        EXPECT_TRUE(Contains(Asked, "Request.PreStart") && Contains(Asked, "Request.Start") &&
                    Contains(Asked, "Request.Finished"));
        ASSERT_TRUE(Event->IsFinished());
        // An empty queue shows that the refusal left no half-made scene event behind to hold the
        // engine.
        EXPECT_TRUE(Manager->SceneEventList.empty());
        EXPECT_TRUE(Scene->DialogueEngineComponent->IsComponentTickEnabled());
        EXPECT_EQ(WidgetVisibility(Scene), ESlateVisibility::Visible);
        EXPECT_FALSE(Scene->OnBackToTopNative.IsBoundToObject(Event));
        // The exact match proves that the refusal costs no extra frame: After has its single tick
        // in the very next one.
        EXPECT_EQ(Frame(), (FJournal{"After.Tick", "After.Display", "After.Finish"}));
        RunUntilRemoved(Scene);
    }
}

TEST_F(DialogueSceneEventsTest, AChangeReplacesTheDialoguesSceneAndStaysRunning)
{
    // Lies under the dialogue in both rounds and shows whether the change cleared the stack or
    // replaced just the top.
    UClass* Base = MakePlainSceneClass("Base");
    for (const bool bClear : {true, false})
    {
        SCOPED_TRACE(bClear ? "clearing the stack" : "replacing the top");
        ASSERT_TRUE(Manager->PushSceneByClass(Base, false, 0));
        Settle();
        UQuelvanDialogueEventChangeScene* Event = nullptr;
        UClass* Talk = MakeDialogueSceneClass(bClear ? "ChangeClearing" : "ChangeReplacing",
                                              [&Event, this, bClear](ATestDialogueScene& Scene)
                                              {
                                                  Event = AddEvent<UQuelvanDialogueEventChangeScene>(
                                                      Scene, ChangeParams(Menu, bClear));
                                                  AddTestEvent(Scene, "After");
                                              });
        // Weak, because the change destroys this scene and the test asks afterwards whether it is
        // gone.
        const TWeakObjectPtr<ATestDialogueScene> Scene = Push(Talk);
        FramesUntil([&Event] { return Event && Event->GetState() == 1; });
        ASSERT_TRUE(Event);
        // The event's scene is destroyed before its state is read again, so the test keeps the
        // event itself alive.
        Hold(Event);
        EXPECT_FALSE(Scene->DialogueEngineComponent->IsComponentTickEnabled());

        // The dialogue's scene leaves and is destroyed; its change event never finishes.
        const FJournal Rest = FramesUntil([this] { return MenuWait && Manager->SceneEventList.empty(); });
        EXPECT_FALSE(Scene.IsValid());
        EXPECT_EQ(Stack(),
                  (bClear ? std::vector<std::string>{"Menu"} : std::vector<std::string>{"Base", "Menu"}));
        // Still running: had it finished, the engine could have moved on to After in a scene that
        // is leaving.
        EXPECT_EQ(Event->GetState(), 1);
        EXPECT_FALSE(Contains(Rest, "After.Tick"));

        MenuWait->bReady = true;
        Settle();
        // Without this the next round's wait could be met by the old Menu's event.
        MenuWait = nullptr;
        // The clearing round has nothing left here, while the replacing round still has Base. Each
        // pop is settled before the stack is read again, as the manager carries it out in later
        // frames.
        while (!Stack().empty())
        {
            Manager->PopScene();
            Settle();
        }
    }
}

TEST_F(DialogueSceneEventsTest, APopPopsTheDialoguesOwnScene)
{
    UQuelvanDialogueEventPopScene* Event = nullptr;
    UClass* Talk = MakeDialogueSceneClass("PopSelf",
                                          [&Event](ATestDialogueScene& Scene)
                                          {
                                              // The event pops whatever is on top, which is its
                                              // own scene, so the default parameters are enough.
                                              Event = AddEvent<UQuelvanDialogueEventPopScene>(
                                                  Scene, FQuelvanDialogueEventPopSceneParameters());
                                              JournalNotifications(Event, "Pop");
                                              AddTestEvent(Scene, "After");
                                          });
    const TWeakObjectPtr<ATestDialogueScene> Scene = Push(Talk);
    const FJournal Asked = FramesUntil([&Event] { return Event && Event->GetState() == 1; });
    ASSERT_TRUE(Event);
    Hold(Event);
    EXPECT_TRUE(Contains(Asked, "Pop.Start"));
    // The engine is not stopped, but the queued pop holds it, and the pop takes its own scene away.
    EXPECT_TRUE(Scene->DialogueEngineComponent->IsComponentTickEnabled());
    const FJournal Rest = FramesUntil([&Scene] { return !Scene.IsValid(); });
    EXPECT_FALSE(Scene.IsValid());
    // PopSelf was the only scene, so popping it empties the stack.
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(Contains(Rest, "After.Tick"));
    // The scene went before the event could finish, so it stays in state 1 for good.
    EXPECT_EQ(Event->GetState(), 1);
}

TEST_F(DialogueSceneEventsTest, WithASceneEventQueuedOrNoManagerNothingIsAskedFor)
{
    UQuelvanDialogueEventPushScene* Event = nullptr;
    UClass* Talk =
        MakeDialogueSceneClass("PushQueued",
                               [&Event, this](ATestDialogueScene& Scene)
                               {
                                   // Keeps the list at index 0, so the push event is untouched
                                   // until the jump reaches it.
                                   AddTestEvent(Scene, "First", 0);
                                   Event = AddEvent<UQuelvanDialogueEventPushScene>(Scene, PushParams(Menu));
                                   Event->AddTag(FName("Push"));
                                   JournalNotifications(Event, "Push");
                               });
    // Settled, so the dialogue's own push has left the queue and the one queued below is the sole
    // entry.
    ATestDialogueScene* Scene = PushAndSettle(Talk);
    ASSERT_TRUE(Scene && Event);

    // A jump runs the push's first step while the game's own push is queued: it asks for nothing and
    // finishes at once, untold.
    ASSERT_TRUE(Manager->PushSceneByClass(MakePlainSceneClass("Queued"), false, 0));
    // The jump runs the event's step inside this call. No frame may pass between the game's push
    // and this line, or the manager could work the queue off first.
    Scene->GoToEventByTag(FName("Push"), false);
    // PreStart and Start are missing because no scene was asked for; the list still needs Finished
    // to move on.
    EXPECT_EQ(TakeDialogueJournal(), FJournal{"Push.Finished"});
    EXPECT_TRUE(Event->IsFinished());
    // The one entry is the game's own push; a second would be the dialogue's.
    EXPECT_EQ(Manager->SceneEventList.size(), 1u);
    EXPECT_EQ(WidgetVisibility(Scene), ESlateVisibility::Visible);
    EXPECT_FALSE(Scene->OnBackToTopNative.IsBoundToObject(Event));
    Settle();

    // A dialogue scene that no manager runs: the scene kinds ask for nothing either.
    auto* Loose = Hold(World->SpawnActor<ATestDialogueScene>(Talk));
    ASSERT_TRUE(Loose);
    UQuelvanDialogueEngine* Engine = Loose->DialogueEngineComponent.Get();
    // The loose scene was spawned but has not entered, so its callback has added nothing; the
    // event is made and added by hand.
    auto* Pop = NewObject<UQuelvanDialogueEventPopScene>(Engine);
    JournalNotifications(Pop, "Pop");
    Engine->AddDialogueEvent(Pop);
    // Steps the event directly, since no manager is there to bring the scene into a running state.
    Pop->ProcessTick(0.f);
    EXPECT_EQ(TakeDialogueJournal(), FJournal{"Pop.Finished"});
    EXPECT_TRUE(Pop->IsFinished());
}
