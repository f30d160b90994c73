#pragma once

#include "QuelvanTweenTypes.h"
#include "object/BlueprintAsyncActionBase.h"
#include "object/Delegate.h"

#include <vector>

class AQuelvanTweenSystem;

// The parameters every tween shares.
struct FQuelvanTweenEventParameters
{
    // The tween's name; the factories make it the event's object name, its key in its tween system.
    FName TweenEventName;
    EQuelvanTweenLerpMode::Type LerpMode = EQuelvanTweenLerpMode::Lerp;
    EQuelvanTweenPlayMode::Type PlayMode = EQuelvanTweenPlayMode::Forward;
    bool bPauseOnTweenLoop = false;
    // Loops after which the tween finishes by itself; 0 or less: never.
    int32 NumOfLoop = 0;
    // Seconds of one loop.
    float Duration = 3.f;
    // Seconds before the first loop, and before each later loop.
    float DelayInit = 0.f;
    float DelayLoop = 0.f;
    // Only the last element is read: the exponent of the InterpEase modes, the period of the Elastic ones.
    std::vector<float> LerpModeExtraParameterList;
};

// One running animation, owned and ticked by a tween system. The kinds add what is animated through the
// four hooks TweenStart, TweenUpdate, TweenLoop and TweenFinished.
//
// States: 0 waiting for a loop to start (its delay), 1 running, 2 finished.
class UQuelvanTweenEvent : public UBlueprintAsyncActionBase
{
    DECLARE_UCLASS(UQuelvanTweenEvent, UBlueprintAsyncActionBase, "/Script/QuelvanTween")

public:
    DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnQuelvanTweenEvent, UQuelvanTweenEvent*, pTweenEvent);

    // Hooks. The base behaviour of each is what the kinds repeat or call.
    // Resets the loop's time and alpha (1 for Reverse, else 0) and broadcasts OnTweenStart.
    virtual void TweenStart();
    // Broadcasts OnTweenUpdate; kinds also apply the value for the current alpha.
    virtual void TweenUpdate();
    // Pauses when bPauseOnTweenLoop, then broadcasts OnTweenLoop.
    virtual void TweenLoop();
    // Broadcasts OnTweenFinished, then queues this event for removal on its system (when alive).
    virtual void TweenFinished();
    virtual void Init(AQuelvanTweenSystem* pTweenSystem);
    // The per-frame state machine; its system calls it once per frame.
    virtual void ProcessTick(float DeltaTime);

    // Restarts the current loop from its delay, unpaused.
    virtual void Play();
    // Back to the loop's start value (start and update broadcast), waiting, paused.
    virtual void Stop();
    virtual void Pause();
    virtual void Resume();
    // Finishes in any state, also again: with bTweenToEnd the end value (alpha 1 for Forward, else 0) is
    // applied first.
    virtual void Finish(bool bTweenToEnd);

    float GetCurrentAlpha() const { return QuelvanTweenClampAlpha(CurrentAlpha); }
    // Stored clamped; nothing is applied until the next update.
    void SetCurrentAlpha(float InNewAlpha) { CurrentAlpha = QuelvanTweenClampAlpha(InNewAlpha); }
    float GetCurrentDuration() const { return CurrentDuration; }
    int32 GetCurrentNumOfLoop() const { return CurrentNumOfLoop; }
    FQuelvanTweenEventParameters GetTweenEventParam() const { return TweenEventParam; }
    // Read access without a copy, for code that polls every frame.
    const FQuelvanTweenEventParameters& GetTweenEventParamRef() const { return TweenEventParam; }
    // The owning system, or null once it is gone.
    AQuelvanTweenSystem* GetTweenSystem() const;
    bool IsFreeze() const { return bFreeze; }
    void SetFreeze(bool b) { bFreeze = b; }
    bool IsPaused() const { return bPause; }
    // True while Finish runs (also while it applies the end value).
    bool IsFinishing() const { return bFinishing; }
    int32 GetTweenState() const { return TweenState; }

    // Copies every field into TweenEventParam; the factories call it right after making the event.
    void SetTweenEventParam(const FQuelvanTweenEventParameters& InParam) { TweenEventParam = InParam; }

    // The target of the kinds that have one (their parameters' TweenTargetWeakPtr), which the system's
    // by-object operations match; null for kinds without a target.
    virtual const FWeakObjectPtr* GetTweenTargetWeakPtr() const { return nullptr; }

    // Members are laid out for the frame's pass: what only starts, loops and finishes read comes first, and
    // what every tick reads (state, timing, the shared parameters and the two update delegates) comes last,
    // next to where a kind's own members begin.
    // Each native twin is broadcast right before its reflected delegate, with the same argument.
    FOnQuelvanTweenEvent OnTweenStartNative;
    FOnQuelvanTweenEvent OnTweenStart;
    FOnQuelvanTweenEvent OnTweenLoopNative;
    FOnQuelvanTweenEvent OnTweenLoop;
    FOnQuelvanTweenEvent OnTweenFinishedNative;
    FOnQuelvanTweenEvent OnTweenFinished;
    TWeakObjectPtr<AQuelvanTweenSystem> TweenSystemWeakPtr;
    bool bFinishing = false;

    int32 TweenState = 0;
    bool bPause = false;
    bool bFreeze = false;
    float CurrentAlpha = 0.f;
    float CurrentDuration = 0.f;
    float CurrentDelayTime = 0.f;
    int32 CurrentNumOfLoop = 0;
    FQuelvanTweenEventParameters TweenEventParam;
    FOnQuelvanTweenEvent OnTweenUpdateNative;
    FOnQuelvanTweenEvent OnTweenUpdate;

private:
    void AdvanceAlpha();
};
