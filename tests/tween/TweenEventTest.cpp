/*
 * Checks the timing and state rules shared by the tweens, using a test event that records each
 * alpha it applies and turns it into a value from 0 to 100. Tests build an event from timing
 * parameters, attach a recorder and step frames, then compare the recorder's letters: s for start,
 * u for update, l for loop and f for finish. State 1 means a loop is running and 2 means finished;
 * an event waiting for a loop is in neither. A recorder logs only what happens after it is
 * attached, so where it is created decides what the expected string contains.
 */
#include "TweenTestSupport.h"

#include <cmath>

namespace
{
class TweenEventTest : public TweenWorldTest
{
protected:
    // Tests go on reading events after they have finished and left the system's map, so each one
    // is also recorded in Held.
    UTestFloatTweenEvent* Make(const FQuelvanTweenEventParameters& Param)
    {
        UTestFloatTweenEvent* Event = MakeTween<UTestFloatTweenEvent>(System, Param);
        Held.push_back(Event);
        return Event;
    }
};
} // namespace

TEST_F(TweenEventTest, OneLoopStartsUpdatesSixTimesAndFinishes)
{
    UTestFloatTweenEvent* Event = Make(TweenParams("One"));
    FTweenRecorder Rec(Event);
    Frames(1);
    // The first tick starts the loop; the delta of that tick is spent waiting.
    EXPECT_EQ(Rec.Log, "s");
    EXPECT_EQ(Event->GetTweenState(), 1);
    Frames(6);
    // Reaching 1 does not end the loop; running past it does. The sixth update has a raw alpha of
    // 1.25, which is applied as 1, so the end value is written twice.
    EXPECT_EQ(Event->Applied, (std::vector<float>{0.f, 0.25f, 0.5f, 0.75f, 1.f, 1.f}));
    EXPECT_EQ(Event->Value, 100.f);
    EXPECT_EQ(Rec.Log, "suuuuuuf");
    EXPECT_EQ(Event->GetTweenState(), 2);
    EXPECT_EQ(Event->GetCurrentNumOfLoop(), 1);
    EXPECT_FALSE(InMap(Event));
}

// The loop broadcast belongs to the wait before a later loop, not to the end of the previous one.
// On the tick that starts the loop it comes after the start broadcast, hence sl.
TEST_F(TweenEventTest, LaterLoopsWaitForTheirDelayAndBroadcastLoopWhileWaiting)
{
    UTestFloatTweenEvent* Two = Make(TweenParams("Two", 1.f, 2));
    FTweenRecorder Rec(Two);
    Frames(7);
    EXPECT_EQ(Rec.Log, "suuuuuu");
    Frames(1); // the next loop starts at once, broadcasting its loop
    EXPECT_EQ(Rec.Log, "suuuuuusl");
    Frames(5);
    EXPECT_EQ(Two->GetTweenState(), 1);
    Frames(1);
    EXPECT_EQ(Rec.Count('f'), 1);
    EXPECT_EQ(Rec.Count('s'), 2);

    FQuelvanTweenEventParameters Param = TweenParams("Delayed", 0.25f, 3);
    // At 0.125 per frame this delay lasts 0.5 / 0.125 = 4 waiting ticks.
    Param.DelayLoop = 0.5f;
    UTestFloatTweenEvent* Delayed = Make(Param);
    FTweenRecorder DelayRec(Delayed);
    Frames(4, 0.125f); // start, then alphas 0, 0.5, 1 applied
    Frames(1, 0.125f); // applies 1.5: the loop ends
    EXPECT_EQ(DelayRec.Log, "suuuu");
    Frames(4, 0.125f); // four waiting ticks each broadcast the loop; the fourth also starts the next
    EXPECT_EQ(DelayRec.Log, "suuuulllsl");
    EXPECT_EQ(Delayed->GetTweenState(), 1);
}

TEST_F(TweenEventTest, EndlessTweensCountLoopsUpToTheIntegerLimit)
{
    for (const int32 NumOfLoop : {0, -1})
    {
        UTestFloatTweenEvent* Event = Make(TweenParams(nullptr, 0.25f, NumOfLoop));
        // Each frame advances alpha by a whole 1, so a loop takes four frames: the start, then 0,
        // 1 and 2. Twenty frames complete five loops.
        Frames(20);
        EXPECT_NE(Event->GetTweenState(), 2);
        EXPECT_GT(Event->GetCurrentNumOfLoop(), 3);
        // One below the limit, with five more loop ends to come. The counter must stay at the
        // limit, since adding past it would overflow a signed integer, and the tween must go on
        // running.
        Event->CurrentNumOfLoop = MAX_int32 - 1;
        Frames(20);
        EXPECT_EQ(Event->GetCurrentNumOfLoop(), MAX_int32);
        EXPECT_NE(Event->GetTweenState(), 2);
    }
}

TEST_F(TweenEventTest, PlayModesShapeTheAlpha)
{
    FQuelvanTweenEventParameters Reverse = TweenParams("Reverse");
    Reverse.PlayMode = EQuelvanTweenPlayMode::Reverse;
    UTestFloatTweenEvent* Back = Make(Reverse);
    FQuelvanTweenEventParameters PingPong = TweenParams("PingPong", 2.f);
    PingPong.PlayMode = EQuelvanTweenPlayMode::PingPong;
    UTestFloatTweenEvent* Both = Make(PingPong);
    Frames(12, 0.25f);
    EXPECT_EQ(Back->Applied, (std::vector<float>{1.f, 0.75f, 0.5f, 0.25f, 0.f, 0.f}));
    EXPECT_EQ(Back->GetTweenState(), 2);
    // Over two seconds the raw alpha grows by 0.125 per frame, and ping-pong folds it at the
    // middle: 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5 again. It ends where it began, at 0.
    EXPECT_EQ(Both->Applied,
              (std::vector<float>{0.f, 0.25f, 0.5f, 0.75f, 1.f, 0.75f, 0.5f, 0.25f, 0.f, 0.f}));
    EXPECT_EQ(Both->GetTweenState(), 2);

    // A loop of no length ends on its second running tick.
    UTestFloatTweenEvent* Zero = Make(TweenParams("Zero", 0.f));
    Frames(3);
    EXPECT_EQ(Zero->Applied.size(), 2u);
    EXPECT_EQ(Zero->GetTweenState(), 2);
}

// Finish, Stop, freeze and pause differ in what they still write and broadcast. Finish writes the
// end value only on request, Stop rewinds and pauses, freeze repeats one value and pause writes
// nothing.
TEST_F(TweenEventTest, FinishStopAndFreeze)
{
    struct FCase
    {
        EQuelvanTweenPlayMode::Type Mode;
        bool bTweenToEnd;
        float Value;
    };
    const FCase Cases[] = {{EQuelvanTweenPlayMode::Forward, true, 100.f},
                           {EQuelvanTweenPlayMode::Reverse, true, 0.f},
                           {EQuelvanTweenPlayMode::PingPong, true, 0.f},
                           {EQuelvanTweenPlayMode::Forward, false, 50.f}};
    for (const FCase& C : Cases)
    {
        FQuelvanTweenEventParameters Param = TweenParams(nullptr, 2.f);
        Param.PlayMode = C.Mode;
        UTestFloatTweenEvent* Event = Make(Param);
        Frames(3);
        // A marker no update has produced so far. If it is still there after Finish(false),
        // nothing was written.
        Event->Value = 50.f;
        FTweenRecorder Rec(Event);
        Event->Finish(C.bTweenToEnd);
        EXPECT_EQ(Event->Value, C.Value);
        EXPECT_EQ(Rec.Log, C.bTweenToEnd ? "uf" : "f");
        EXPECT_TRUE(InMap(Event)); // until the system's next removal flush
        Frames(1);
        EXPECT_FALSE(InMap(Event));
    }

    FQuelvanTweenEventParameters Param = TweenParams("Stopped");
    Param.DelayInit = 0.5f;
    UTestFloatTweenEvent* Stopped = Make(Param);
    // The delay takes two frames, the second of which starts the loop. Four updates follow, so
    // Stop is called in the middle of the loop.
    Frames(6);
    FTweenRecorder Rec(Stopped);
    Stopped->Stop();
    // Stop broadcasts a start and writes alpha 0 immediately. The resumed event waits out its
    // delay and then broadcasts start once more, so listeners see two starts.
    EXPECT_EQ(Rec.Log, "su");
    EXPECT_EQ(Stopped->Value, 0.f);
    EXPECT_TRUE(Stopped->IsPaused());
    Frames(3);
    EXPECT_EQ(Rec.Log, "su");
    Stopped->Resume();
    Frames(1); // waits for the first loop's delay again
    EXPECT_EQ(Rec.Log, "su");
    Frames(1);
    EXPECT_EQ(Rec.Log, "sus");

    // Frozen: the same value each tick, time stands still; paused wins over frozen.
    Frames(2);
    const float Alpha = Stopped->GetCurrentAlpha();
    Stopped->SetFreeze(true);
    const size_t Before = Stopped->Applied.size();
    Frames(3);
    EXPECT_EQ(Stopped->Applied.size(), Before + 3);
    EXPECT_EQ(Stopped->Applied.back(), Alpha);
    EXPECT_EQ(Stopped->GetCurrentAlpha(), Alpha);
    Stopped->Pause();
    Frames(2);
    EXPECT_EQ(Stopped->Applied.size(), Before + 3);

    // The setter clamps what it stores and the getter clamps what it returns. The field itself may
    // exceed 1, because running past 1 is how the end of a loop is recognised.
    Stopped->SetCurrentAlpha(2.f);
    EXPECT_EQ(Stopped->CurrentAlpha, 1.f);
    Stopped->CurrentAlpha = 1.7f;
    EXPECT_EQ(Stopped->GetCurrentAlpha(), 1.f);
}

TEST_F(TweenEventTest, PauseOnLoopStopsEachWaitingTick)
{
    FQuelvanTweenEventParameters Param = TweenParams("Pausing", 0.25f, 0);
    Param.DelayLoop = 0.5f;
    Param.bPauseOnTweenLoop = true;
    UTestFloatTweenEvent* Event = Make(Param);
    FTweenRecorder Rec(Event);
    Frames(4, 0.125f); // start, then 0, 0.5 and 1 applied
    Frames(1, 0.125f); // applies 1.5: the loop ends
    Frames(1, 0.125f); // the first waiting tick pauses
    EXPECT_TRUE(Event->IsPaused());
    for (int32 I = 0; I < 3; ++I)
    {
        Event->Resume();
        // Only the first of these two frames does any work. It pauses the event again, and the
        // second shows that a paused event broadcasts nothing.
        Frames(2, 0.125f); // one waiting tick passes, then paused again
        EXPECT_TRUE(Event->IsPaused());
    }
    // The fourth waiting tick started the loop and paused it too.
    EXPECT_EQ(Rec.Log, "suuuulllsl");
    EXPECT_EQ(Event->GetTweenState(), 1);
    Event->Resume();
    // The loop is running now, and running ticks do not pause, so one resume is enough to carry
    // on.
    Frames(1, 0.125f);
    EXPECT_EQ(Rec.Log, "suuuulllslu");
}

TEST_F(TweenEventTest, TheNativeTwinIsBroadcastBeforeTheReflectedDelegate)
{
    UTestFloatTweenEvent* Event = Make(TweenParams("Twin"));
    std::string Order;
    // The reflected start handler is bound before the native one, so the expected order cannot
    // come from the order of binding.
    Event->OnTweenStart.AddLambda([&](UQuelvanTweenEvent* E) { Order += E == Event ? "S" : "?"; });
    Event->OnTweenStartNative.AddLambda([&](UQuelvanTweenEvent*) { Order += "s"; });
    Event->OnTweenUpdate.AddLambda([&](UQuelvanTweenEvent*) { Order += "U"; });
    Event->OnTweenUpdateNative.AddLambda([&](UQuelvanTweenEvent*) { Order += "u"; });
    Event->OnTweenFinished.AddLambda([&](UQuelvanTweenEvent*) { Order += "F"; });
    Event->OnTweenFinishedNative.AddLambda([&](UQuelvanTweenEvent*) { Order += "f"; });
    Frames(2);
    Event->Finish(false);
    EXPECT_EQ(Order, "sSuUfF");
}

TEST_F(TweenEventTest, AFinishFromAHookKeepsTheEventFinished)
{
    // Finished by its start handler: the step must not set the state back to running.
    UTestFloatTweenEvent* AtStart = Make(TweenParams("AtStart", 1.f, 0));
    AtStart->OnTweenStart.AddLambda([](UQuelvanTweenEvent* E) { E->Finish(false); });
    // Finished by the update handler on the tick that ends a loop: it must not go back to waiting.
    UTestFloatTweenEvent* AtEnd = Make(TweenParams("AtEnd", 0.5f, 0));
    AtEnd->OnTweenUpdate.AddLambda(
        [](UQuelvanTweenEvent* E)
        {
            // Reads the field directly because the getter clamps to 1 and would never be greater.
            // With steps of 0.5 the updates see 0, 0.5, 1 and 1.5, so this holds on the fourth.
            if (E->CurrentAlpha > 1.f)
            {
                E->Finish(false);
            }
        });
    // Finished by the start handler of a later loop: no loop broadcast follows.
    UTestFloatTweenEvent* Later = Make(TweenParams("Later", 0.5f, 0));
    Later->OnTweenStart.AddLambda(
        [](UQuelvanTweenEvent* E)
        {
            if (E->GetCurrentNumOfLoop() == 1)
            {
                E->Finish(false);
            }
        });
    FTweenRecorder AtStartRec(AtStart);
    FTweenRecorder AtEndRec(AtEnd);
    FTweenRecorder LaterRec(Later);
    Frames(12);
    EXPECT_EQ(AtStart->GetTweenState(), 2);
    EXPECT_EQ(AtStartRec.Log, "sf");
    EXPECT_EQ(AtEnd->GetTweenState(), 2);
    EXPECT_EQ(AtEndRec.Log, "suuuuf");
    // The loop counter is raised after the update broadcast, so a finish from that handler leaves
    // the loop uncounted.
    EXPECT_EQ(AtEnd->GetCurrentNumOfLoop(), 0);
    EXPECT_EQ(Later->GetTweenState(), 2);
    EXPECT_EQ(LaterRec.Log, "suuuusf");
    for (UQuelvanTweenEvent* E :
         {(UQuelvanTweenEvent*)AtStart, (UQuelvanTweenEvent*)AtEnd, (UQuelvanTweenEvent*)Later})
    {
        EXPECT_FALSE(InMap(E));
    }
}

// Finishing needs no system: the final write and both kinds of finish broadcast come from the
// event itself. Only the ticking is lost when the system is destroyed.
TEST_F(TweenEventTest, AnEventOutlivingItsSystemStillBroadcastsItsFinish)
{
    UTestFloatTweenEvent* Event = Make(TweenParams("Orphan"));
    Frames(2);
    EXPECT_EQ(Event->GetTweenSystem(), System);
    System->Destroy();
    EXPECT_EQ(Event->GetTweenSystem(), nullptr);
    FTweenRecorder Rec(Event);
    std::string Reflected;
    Event->OnTweenFinished.AddLambda([&](UQuelvanTweenEvent*) { Reflected += "F"; });
    Event->Finish(true);
    EXPECT_EQ(Rec.Log, "uf");
    EXPECT_EQ(Reflected, "F");
    // Nothing ticks it any more.
    Event->Play();
    Frames(3);
    EXPECT_EQ(Rec.Log, "uf");
}
