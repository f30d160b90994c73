/*
 * Adds up tick time and lets the event finish once the sum reaches the duration.
 */
#include "QuelvanDialogueEventWaitDuration.h"

void UQuelvanDialogueEventWaitDuration::ProcessTick(float DeltaTime)
{
    if (GetState() == 0)
    {
        BroadcastPreStart(this);
        ElapsedTime = 0.f;
        BroadcastStart(this);
        SetState(1);
    }
    if (GetState() == 1)
    {
        // With a Duration of 1 and ticks of 0.4 the sums are 0.4, 0.8 and 1.2, so the third tick
        // is the first ready one.
        ElapsedTime += DeltaTime;
        TryFinish();
    }
}

bool UQuelvanDialogueEventWaitDuration::IsReadyToFinish()
{
    return UQuelvanDialogueEvent::IsReadyToFinish() && ElapsedTime >= EventParamImpl.Duration;
}

void UQuelvanDialogueEventWaitDuration::Finish(bool bCleanup)
{
    UQuelvanDialogueEvent::Finish(bCleanup);
    BroadcastFinished(this);
}
