/*
 * Runs one tween's life: ticks, hooks and controls change time, alpha and flags through State,
 * which points into a system's array or at the event's own copy. Starting a loop resets its time
 * and marks its picked values stale. Finishing queues the event on its system instead of
 * destroying it here.
 */
#include "QuelvanTweenEvent.h"

#include "QuelvanTweenSystem.h"

void UQuelvanTweenEvent::TweenStart()
{
    CopyFrameParameters();
    State->CurrentDuration = 0.f;
    State->CurrentAlpha = TweenEventParam.PlayMode == EQuelvanTweenPlayMode::Reverse ? 1.f : 0.f;
    State->bValuesValid = false;
    OnTweenStartNative.Broadcast(this);
    OnTweenStart.Broadcast(this);
}

void UQuelvanTweenEvent::TweenLoop()
{
    // Pausing before the broadcasts lets a loop handler call Resume and have it last.
    if (TweenEventParam.bPauseOnTweenLoop)
    {
        Pause();
    }
    OnTweenLoopNative.Broadcast(this);
    OnTweenLoop.Broadcast(this);
}

void UQuelvanTweenEvent::TweenFinished()
{
    OnTweenFinishedNative.Broadcast(this);
    OnTweenFinished.Broadcast(this);
    if (AQuelvanTweenSystem* System = TweenSystemWeakPtr.Get())
    {
        System->PendingKillTweenEvenList.push_back(this);
    }
}

void UQuelvanTweenEvent::Init(AQuelvanTweenSystem* pTweenSystem)
{
    TweenSystemWeakPtr = pTweenSystem;
}

void UQuelvanTweenEvent::ProcessTick(float DeltaTime)
{
    StepTween([this]() -> FQuelvanTweenEventState& { return *State; }, DeltaTime, [this] { TweenUpdate(); });
}

void UQuelvanTweenEvent::StartLoop()
{
    TweenStart();
    // Stale again, because a start handler may have evaluated the tween before a kind's override
    // captured its fallback.
    State->bValuesValid = false;
}

void UQuelvanTweenEvent::SetTweenEventParam(const FQuelvanTweenEventParameters& InParam)
{
    TweenEventParam = InParam;
    CopyFrameParameters();
}

void UQuelvanTweenEvent::CopyFrameParameters()
{
    State->Duration = TweenEventParam.Duration;
    State->PlayMode = TweenEventParam.PlayMode;
    State->LerpMode = TweenEventParam.LerpMode;
}

void UQuelvanTweenEvent::Play()
{
    // The loop count is kept, so the wait is DelayInit at count 0 and DelayLoop at later counts.
    State->TweenState = 0;
    CurrentDelayTime = 0.f;
    Resume();
}

void UQuelvanTweenEvent::Stop()
{
    State->TweenState = 0;
    CurrentDelayTime = 0.f;
    StartLoop();
    TweenUpdate();
    Pause();
}

void UQuelvanTweenEvent::Pause()
{
    State->bPause = true;
}

void UQuelvanTweenEvent::Resume()
{
    State->bPause = false;
}

void UQuelvanTweenEvent::Finish(bool bTweenToEnd)
{
    // The collision rule reads this: a swept write of the end value that meets the same obstacle must not
    // finish the event again from inside this call.
    const bool bWasFinishing = bFinishing;
    bFinishing = true;
    if (bTweenToEnd)
    {
        State->CurrentDuration = TweenEventParam.Duration;
        // PingPong also ends at 0: at full duration X is 1, and AdvanceAlpha gives 1 - ((1 - 0.5)
        // + 1 - 0.5) = 0.
        State->CurrentAlpha = TweenEventParam.PlayMode == EQuelvanTweenPlayMode::Forward ? 1.f : 0.f;
        TweenUpdate();
    }
    State->TweenState = 2;
    TweenFinished();
    // Restored rather than cleared, so a nested Finish leaves the flag true for the outer one.
    bFinishing = bWasFinishing;
}

void UQuelvanTweenEvent::MarkedAsGarbage()
{
    UBlueprintAsyncActionBase::MarkedAsGarbage();
    if (State != &OwnState)
    {
        AQuelvanTweenSystem::NoteStateOfGarbage(*State);
    }
}

AQuelvanTweenSystem* UQuelvanTweenEvent::GetTweenSystem() const
{
    return TweenSystemWeakPtr.Get();
}
