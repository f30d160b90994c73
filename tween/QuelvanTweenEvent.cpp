#include "QuelvanTweenEvent.h"

#include "QuelvanTweenSystem.h"

void UQuelvanTweenEvent::TweenStart()
{
    CurrentDuration = 0.f;
    CurrentAlpha = TweenEventParam.PlayMode == EQuelvanTweenPlayMode::Reverse ? 1.f : 0.f;
    OnTweenStartNative.Broadcast(this);
    OnTweenStart.Broadcast(this);
}

void UQuelvanTweenEvent::TweenUpdate()
{
    OnTweenUpdateNative.Broadcast(this);
    OnTweenUpdate.Broadcast(this);
}

void UQuelvanTweenEvent::TweenLoop()
{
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
    if (bPause)
    {
        return;
    }
    if (bFreeze)
    {
        TweenUpdate();
        return;
    }
    // A hook or handler may finish the event (state 2); the step then ends at once, so that the state
    // it goes on to set cannot bring the finished event back.
    if (TweenState == 0)
    {
        CurrentDelayTime += DeltaTime;
        if (CurrentNumOfLoop == 0)
        {
            if (CurrentDelayTime >= TweenEventParam.DelayInit)
            {
                TweenStart();
                if (TweenState == 2)
                {
                    return;
                }
                TweenState = 1;
            }
            return;
        }
        if (CurrentDelayTime >= TweenEventParam.DelayLoop)
        {
            TweenStart();
            if (TweenState == 2)
            {
                return;
            }
            TweenState = 1;
        }
        if (CurrentNumOfLoop > 0)
        {
            TweenLoop();
        }
        return;
    }
    if (TweenState == 1)
    {
        // The value applied now belongs to the alpha of the previous tick.
        TweenUpdate();
        if (TweenState == 2)
        {
            return;
        }
        if (CurrentAlpha > 1.f || !(CurrentAlpha >= 0.f))
        {
            if (CurrentNumOfLoop < MAX_int32)
            {
                ++CurrentNumOfLoop;
            }
            if (TweenEventParam.NumOfLoop > 0 && CurrentNumOfLoop == TweenEventParam.NumOfLoop)
            {
                TweenState = 2;
                TweenFinished();
                return;
            }
            TweenState = 0;
            CurrentDelayTime = 0.f;
        }
        CurrentDuration += DeltaTime;
        AdvanceAlpha();
    }
}

void UQuelvanTweenEvent::AdvanceAlpha()
{
    const float X = CurrentDuration / TweenEventParam.Duration;
    switch (TweenEventParam.PlayMode)
    {
    case EQuelvanTweenPlayMode::Forward:
        CurrentAlpha = X;
        break;
    case EQuelvanTweenPlayMode::Reverse:
        CurrentAlpha = 1.f - X;
        break;
    case EQuelvanTweenPlayMode::PingPong:
        CurrentAlpha = X > 0.5f ? 1.f - ((X - 0.5f) + X - 0.5f) : 2.f * X;
        break;
    default:
        break;
    }
}

void UQuelvanTweenEvent::Play()
{
    TweenState = 0;
    CurrentDelayTime = 0.f;
    Resume();
}

void UQuelvanTweenEvent::Stop()
{
    TweenState = 0;
    CurrentDelayTime = 0.f;
    TweenStart();
    TweenUpdate();
    Pause();
}

void UQuelvanTweenEvent::Pause()
{
    bPause = true;
}

void UQuelvanTweenEvent::Resume()
{
    bPause = false;
}

void UQuelvanTweenEvent::Finish(bool bTweenToEnd)
{
    // The collision rule reads this: a swept write of the end value that meets the same obstacle must not
    // finish the event again from inside this call.
    const bool bWasFinishing = bFinishing;
    bFinishing = true;
    if (bTweenToEnd)
    {
        CurrentDuration = TweenEventParam.Duration;
        CurrentAlpha = TweenEventParam.PlayMode == EQuelvanTweenPlayMode::Forward ? 1.f : 0.f;
        TweenUpdate();
    }
    TweenState = 2;
    TweenFinished();
    bFinishing = bWasFinishing;
}

AQuelvanTweenSystem* UQuelvanTweenEvent::GetTweenSystem() const
{
    return TweenSystemWeakPtr.Get();
}
