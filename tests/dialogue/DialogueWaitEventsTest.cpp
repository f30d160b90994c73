// The wait-click, wait-duration and wait-pending-action events, frame by frame: the click indicator and
// its binding, durations at a fixed frame time and under time dilation, and the release of the events
// left pending, including those that finished at once.
//
// Frame F0 is the one in which the first event takes its first tick (the last frame of PushAndSettle).
// Frames are an eighth of a second.
#include "DialogueFixture.h"

#include "QuelvanDialogueEventDisplayChoice.h"
#include "QuelvanDialogueEventPlayLevelSequence.h"
#include "QuelvanDialogueEventWaitClick.h"
#include "QuelvanDialogueEventWaitDuration.h"
#include "QuelvanDialogueEventWaitPendingAction.h"
#include "QuelvanTweenSystem.h"
#include "world/GameplayStatics.h"

#include <functional>

namespace
{
class DialogueWaitEventsTest : public DialogueEventKindTest
{
public:
    ATestDialogueScene* PushEvents(FDialogueScript Script)
    {
        return DialogueEventKindTest::PushEvents("Wait", Script);
    }
    UQuelvanDialogueEventWaitPendingAction* AddRelease(ATestDialogueScene& S, bool bHide = true)
    {
        FQuelvanDialogueEventWaitPendingActionParameters Param;
        Param.EventName = FName("Release");
        Param.bHideDialogueObject = bHide;
        Release = Add<UQuelvanDialogueEventWaitPendingAction>(S, Param);
        return Release;
    }
    static UQuelvanDialogueEventWaitDuration* AddWait(ATestDialogueScene& S, float Duration)
    {
        FQuelvanDialogueEventWaitDurationParameters Param;
        Param.Duration = Duration;
        return AddEvent<UQuelvanDialogueEventWaitDuration>(S, Param);
    }
    UQuelvanFlipbookWidget* Indicator() const
    {
        return Find<UQuelvanFlipbookWidget>(SceneWidget, "WaitClick");
    }

    static inline UQuelvanDialogueEventWaitPendingAction* Release = nullptr;
};
} // namespace

TEST_F(DialogueWaitEventsTest, AWaitClickShowsItsIndicatorUntilTheClickAndFinishesOnTheNextFrame)
{
    const TSoftObjectPtr<UPaperFlipbook> Dots = RegisterFlipbook("Dots");
    static UQuelvanDialogueEventWaitClick* Wait = nullptr;
    ATestDialogueScene* Scene = PushEvents(
        [this, Dots](ATestDialogueScene& S)
        {
            auto Param = Named<FQuelvanDialogueEventWaitClickParameters>("WaitClick");
            Param.PaperFlipbook = Dots;
            Wait = Add<UQuelvanDialogueEventWaitClick>(S, Param);
            AddRelease(S);
        });
    // F0: shown (the scene hid it as it entered), with its flipbook.
    EXPECT_EQ(TakeHeard(), (FJournal{"PreStart WaitClick", "Start WaitClick"}));
    EXPECT_EQ(Indicator()->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
    EXPECT_EQ(Indicator()->PaperFlipbook.Get(), Dots.Get());
    Frames(3);
    EXPECT_EQ(Wait->GetState(), 1);

    // The click hides the indicator at once; the event finishes on the next frame.
    ClickScene(*Scene);
    EXPECT_TRUE(Wait->IsWaitClickReleased());
    EXPECT_EQ(Indicator()->GetVisibility(), ESlateVisibility::Hidden);
    EXPECT_EQ(Wait->GetState(), 1);
    Frames(1);
    EXPECT_EQ(TakeHeard(), FJournal{"Finished WaitClick"});
    EXPECT_TRUE(Wait->IsFinished());

    // The release leaves the indicator as it is; the click binding stays, so a later click hides it.
    Indicator()->SetVisibility(ESlateVisibility::Visible);
    Frames(1);
    EXPECT_TRUE(Release->IsFinished());
    EXPECT_EQ(Indicator()->GetVisibility(), ESlateVisibility::Visible);
    ClickScene(*Scene);
    EXPECT_EQ(Indicator()->GetVisibility(), ESlateVisibility::Hidden);
    RunUntilRemoved(Scene);
}

TEST_F(DialogueWaitEventsTest, AWaitClickWithoutItsIndicatorWaitsForNothing)
{
    static UQuelvanDialogueEventWaitClick* Wait = nullptr;
    ATestDialogueScene* Scene = PushEvents(
        [this](ATestDialogueScene& S)
        {
            Wait = Add<UQuelvanDialogueEventWaitClick>(
                S, Named<FQuelvanDialogueEventWaitClickParameters>("Portrait"));
        });
    EXPECT_TRUE(Wait->IsFinished());
    EXPECT_EQ(TakeHeard(), FJournal{"Finished none"});
    EXPECT_FALSE(Scene->OnClickButtonReleasedNative.IsBound());
    EXPECT_EQ(Frame(), (FJournal{"After.Tick", "After.Display", "After.Finish"}));
}

TEST_F(DialogueWaitEventsTest, AWaitDurationFinishesOnTheFirstTickThatReachesItsDuration)
{
    struct FCase
    {
        float Duration;
        float TimeDilation;
        // Ticks of the event, its first (F0) included.
        int32 Ticks;
    };
    const FCase Cases[] = {
        {0.f, 1.f, 1}, {0.125f, 1.f, 1}, {0.25f, 1.f, 2}, {0.3f, 1.f, 3}, {0.25f, 0.5f, 4}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Duration << " at " << Case.TimeDilation);
        UGameplayStatics::SetGlobalTimeDilation(World, Case.TimeDilation);
        static UQuelvanDialogueEventWaitDuration* Wait = nullptr;
        ATestDialogueScene* Scene = PushEvents(
            [this, Case](ATestDialogueScene& S)
            {
                FQuelvanDialogueEventWaitDurationParameters Param;
                Param.Duration = Case.Duration;
                Wait = Add<UQuelvanDialogueEventWaitDuration>(S, Param);
            });
        // Running from its first tick, which counts its time already.
        EXPECT_EQ(TakeHeard(), (Case.Ticks == 1 ? FJournal{"PreStart", "Start", "Finished"}
                                                : FJournal{"PreStart", "Start"}));
        EXPECT_FLOAT_EQ(Wait->GetElapsedTime(), FrameSeconds * Case.TimeDilation);
        int32 Ticks = 1;
        while (Ticks < 10 && !Wait->IsFinished())
        {
            Frames(1);
            ++Ticks;
        }
        EXPECT_EQ(Ticks, Case.Ticks);
        EXPECT_FLOAT_EQ(Wait->GetElapsedTime(), float(Case.Ticks) * FrameSeconds * Case.TimeDilation);
        RunUntilRemoved(Scene);
    }
    UGameplayStatics::SetGlobalTimeDilation(World, 1.f);
}

TEST_F(DialogueWaitEventsTest, AWaitPendingActionWithNothingPendingFinishesAtOnce)
{
    PushEvents([this](ATestDialogueScene& S) { AddRelease(S); });
    EXPECT_EQ(TakeHeard(), (FJournal{"Start", "Finished"}));
    EXPECT_TRUE(Release->IsFinished());
    // It lists itself, and its release takes it off again.
    EXPECT_TRUE(Release->GetDialogueEngine()->GetPendingActionDialogueEventList().empty());
}

TEST_F(DialogueWaitEventsTest, TheWaitAsksEveryPendingEventAndReleasesThemAllOnceTheyAreReady)
{
    static UTestDialogueEvent* Slow = nullptr;
    static UTestDialogueEvent* Quick = nullptr;
    static int32 QuickAsked = 0;
    QuickAsked = 0;
    ATestDialogueScene* Scene = PushEvents(
        [this](ATestDialogueScene& S)
        {
            // Neither waits: both finish on their first tick, without cleanup, and stay pending.
            Slow = AddTestEvent(S, "Slow", 0);
            Slow->bWaitPendingEventAction = false;
            Quick = AddTestEvent(S, "Quick");
            Quick->bWaitPendingEventAction = false;
            Quick->ActionFinishedNativeDelegate.BindLambda([](bool&) { ++QuickAsked; });
            AddRelease(S, false);
        });
    Frames(2);
    EXPECT_EQ(Release->GetState(), 1);
    TakeDialogueJournal();
    // Each frame every pending event is asked, also after one has said no.
    Frames(2);
    EXPECT_EQ(QuickAsked, 3);
    EXPECT_EQ(Release->GetState(), 1);
    EXPECT_EQ(Slow->NumPendingActions, 0);

    Slow->bReady = true;
    EXPECT_EQ(Frame(), (FJournal{"Slow.Pending", "Quick.Pending"}));
    EXPECT_TRUE(Release->IsFinished());
    EXPECT_EQ(Slow->LastPendingParam.EventName, FName("Release"));
    EXPECT_FALSE(Slow->LastPendingParam.bHideDialogueObject);
    EXPECT_TRUE(Release->GetDialogueEngine()->GetPendingActionDialogueEventList().empty());
    RunUntilRemoved(Scene);
}

TEST_F(DialogueWaitEventsTest, TheWaitFinishesTheTweensThatPendingEventsLeftPlaying)
{
    static UTestDialogueEvent* Looping = nullptr;
    ATestDialogueScene* Scene = PushEvents(
        [this](ATestDialogueScene& S)
        {
            Looping = AddTestEvent(S, "Looping", 2);
            AddRelease(S);
        });
    FQuelvanTweenEventParameters Forever;
    Forever.NumOfLoop = 0;
    // Held: the test reads it after its system has dropped it.
    UQuelvanTweenEvent* Tween =
        Hold(Scene->GetTweenSystem()->CreateTweenFloatFromToWithParam(Forever, 0.f, 1.f));
    Looping->AddTweenEvent(Tween);
    // A tween that plays forever does not hold the event, which then finishes without finishing it.
    Frames(1);
    EXPECT_TRUE(Looping->IsFinished());
    EXPECT_NE(Tween->GetTweenState(), 2);
    Frames(1);
    EXPECT_TRUE(Release->IsFinished());
    EXPECT_EQ(Tween->GetTweenState(), 2);
    RunUntilRemoved(Scene);
}

TEST_F(DialogueWaitEventsTest, EventsThatFinishedAtOnceDoNotHoldTheWait)
{
    // An event that finished at once, then the wait, then a wait of a quarter second: the dialogue ends.
    struct FCase
    {
        const char* Name;
        std::function<void(ATestDialogueScene&)> AddFailing;
    };
    const FCase Cases[] = {
        {"message without its block",
         [](ATestDialogueScene& S)
         {
             FQuelvanDialogueEventDialogueMsgTextParameters Param = MessageParams("Lost words.");
             Param.WidgetName = FName("Missing");
             AddMessage(S, Param);
         }},
        {"choice without buttons",
         [](ATestDialogueScene& S) {
             AddEvent<UQuelvanDialogueEventDisplayChoice>(S, ChoiceParams({{"Missing", "?"}}));
         }},
        {"level sequence that does not load",
         [](ATestDialogueScene& S)
         {
             FQuelvanDialogueEventPlayLevelSequenceParameters Param;
             Param.LevelSequence =
                 TSoftObjectPtr<ULevelSequence>(FSoftObjectPath(FString("/Game/Cinematics/None.None")));
             AddEvent<UQuelvanDialogueEventPlayLevelSequence>(S, Param);
         }},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ATestDialogueScene* Scene = PushEvents(
            [this, &Case](ATestDialogueScene& S)
            {
                Case.AddFailing(S);
                AddRelease(S);
                AddWait(S, 0.25f);
            });
        // F1: the wait releases the failed event; F2 and F3: the quarter second; then "After".
        Frames(1);
        EXPECT_TRUE(Release->IsFinished());
        RunUntilRemoved(Scene);
        EXPECT_TRUE(Stack().empty());
        EXPECT_EQ(Scene->NumListFinished, 1);
    }
}

TEST_F(DialogueWaitEventsTest, AnEventThatAReplayFinishedDoesNotHoldTheWait)
{
    static UQuelvanDialogueEventDisplayChoice* Choice = nullptr;
    ATestDialogueScene* Scene = PushEvents(
        [this](ATestDialogueScene& S)
        {
            Choice = AddEvent<UQuelvanDialogueEventDisplayChoice>(S, ChoiceParams({{"Btn1", "Yes"}}));
            AddRelease(S)->AddTag(FName("Rest"));
            AddWait(S, 0.25f);
        });
    EXPECT_EQ(Choice->GetState(), 1);
    // Replayed, the choice shows and is finished at once, without a click.
    Scene->GoToEventByTag(FName("Rest"), true);
    EXPECT_TRUE(Choice->IsFinished());
    EXPECT_FALSE(Choice->IsChoiceButtonClicked());
    Frames(1);
    EXPECT_TRUE(Release->IsFinished());
    RunUntilRemoved(Scene);
    EXPECT_TRUE(Stack().empty());
}
