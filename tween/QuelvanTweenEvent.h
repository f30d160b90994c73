#pragma once

#include "QuelvanTweenEventPool.h"
#include "QuelvanTweenTypes.h"
#include "object/BlueprintAsyncActionBase.h"
#include "object/Delegate.h"

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

class AQuelvanTweenSystem;
class UQuelvanTweenEvent;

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

// The per-frame state of one tween. While the tween is in a system's map it lives in that system's dense
// array, in map order, so that the frame's pass reads it without touching the event; otherwise it lives
// in the event itself.
//
// Duration, PlayMode and LerpMode copy the shared parameters a tick reads (SetTweenEventParam, entering a
// map and every loop start refresh them). Values holds the start and end values of the current loop,
// picked from the kind's lists at the loop's first evaluation; a loop start or a change of the loop count
// marks them stale. Event and FrameKind serve the system's pass only; FrameKind, TweenState, bPause and
// bFreeze stand together, so that the pass tells a running tween of a kind by one comparison.
struct FQuelvanTweenEventState
{
    UQuelvanTweenEvent* Event = nullptr;
    float CurrentAlpha = 0.f;
    float CurrentDuration = 0.f;
    int32 CurrentNumOfLoop = 0;
    float Duration = 3.f;
    uint8 FrameKind = 0;
    uint8 TweenState = 0;
    bool bPause = false;
    bool bFreeze = false;
    EQuelvanTweenPlayMode::Type PlayMode = EQuelvanTweenPlayMode::Forward;
    EQuelvanTweenLerpMode::Type LerpMode = EQuelvanTweenLerpMode::Lerp;
    bool bValuesValid = false;
    bool bValuesUseCustomCurve = false;
    // Start in the first four floats, end in the last four; as many as the value type has.
    float Values[8] = {};
};
static_assert(sizeof(FQuelvanTweenEventState) == 64, "one cache line per tween");
static_assert(offsetof(FQuelvanTweenEventState, bFreeze) == offsetof(FQuelvanTweenEventState, FrameKind) + 3,
              "the pass reads kind, state, pause and freeze as one word");

// A field of a tween's per-frame state, read and written wherever that state lives now. Writing the loop
// count marks the loop's values stale.
template <typename T, auto Member, bool bMarksValuesStale = false> class TQuelvanTweenStateField
{
public:
    explicit TQuelvanTweenStateField(FQuelvanTweenEventState* const& InState) : State(&InState) {}
    TQuelvanTweenStateField(const TQuelvanTweenStateField&) = delete;
    TQuelvanTweenStateField& operator=(const TQuelvanTweenStateField& Other) { return *this = T(Other); }

    operator T() const { return T((*State)->*Member); }
    TQuelvanTweenStateField& operator=(T Value)
    {
        using FStored = std::remove_reference_t<decltype(std::declval<FQuelvanTweenEventState&>().*Member)>;
        (*State)->*Member = static_cast<FStored>(Value);
        if constexpr (bMarksValuesStale)
        {
            (*State)->bValuesValid = false;
        }
        return *this;
    }

private:
    FQuelvanTweenEventState* const* State;
};

// One running animation, owned and ticked by a tween system. The kinds add what is animated through the
// four hooks TweenStart, TweenUpdate, TweenLoop and TweenFinished.
//
// States: 0 waiting for a loop to start (its delay), 1 running, 2 finished.
//
// The per-frame state (FQuelvanTweenEventState) is always reached through State: the system that has the
// event in its map moves it into its dense array when the event enters and back into OwnState when it
// leaves. The fields below named after it (TweenState, CurrentAlpha, ...) read and write it there.
class alignas(64) UQuelvanTweenEvent : public UBlueprintAsyncActionBase
{
    DECLARE_UCLASS(UQuelvanTweenEvent, UBlueprintAsyncActionBase, "/Script/QuelvanTween")

public:
    DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnQuelvanTweenEvent, UQuelvanTweenEvent*, pTweenEvent);
    // The native update twin is broadcast every frame by native code: its first binding is held in place,
    // so that its handler is one call away.
    using FOnQuelvanTweenUpdateEvent = TMulticastDelegate<void(UQuelvanTweenEvent*), true>;

    // Every event lives in the tween event pool (see FQuelvanTweenEventPool).
    static void* operator new(std::size_t Size, std::align_val_t)
    {
        return FQuelvanTweenEventPool::Allocate(Size);
    }
    static void operator delete(void* Block, std::size_t Size, std::align_val_t) noexcept
    {
        FQuelvanTweenEventPool::Free(Block, Size);
    }

    // Hooks. The base behaviour of each is what the kinds repeat or call.
    // Resets the loop's time and alpha (1 for Reverse, else 0) and broadcasts OnTweenStart.
    virtual void TweenStart();
    // Broadcasts OnTweenUpdate; kinds also apply the value for the current alpha.
    virtual void TweenUpdate() { BroadcastUpdate(); }
    // Pauses when bPauseOnTweenLoop, then broadcasts OnTweenLoop.
    virtual void TweenLoop();
    // Broadcasts OnTweenFinished, then queues this event for removal on its system (when alive).
    virtual void TweenFinished();
    virtual void Init(AQuelvanTweenSystem* pTweenSystem);
    // The per-frame state machine; its system calls it once per frame. The system runs the same steps
    // itself, without this call, for the kinds that do not override it.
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

    float GetCurrentAlpha() const { return QuelvanTweenClampAlpha(State->CurrentAlpha); }
    // Stored clamped; nothing is applied until the next update.
    void SetCurrentAlpha(float InNewAlpha) { State->CurrentAlpha = QuelvanTweenClampAlpha(InNewAlpha); }
    float GetCurrentDuration() const { return State->CurrentDuration; }
    int32 GetCurrentNumOfLoop() const { return State->CurrentNumOfLoop; }
    FQuelvanTweenEventParameters GetTweenEventParam() const { return TweenEventParam; }
    // Read access without a copy, for code that polls every frame.
    const FQuelvanTweenEventParameters& GetTweenEventParamRef() const { return TweenEventParam; }
    // The owning system, or null once it is gone.
    AQuelvanTweenSystem* GetTweenSystem() const;
    bool IsFreeze() const { return State->bFreeze; }
    void SetFreeze(bool b) { State->bFreeze = b; }
    bool IsPaused() const { return State->bPause; }
    // True while Finish runs (also while it applies the end value).
    bool IsFinishing() const { return bFinishing; }
    int32 GetTweenState() const { return State->TweenState; }

    // Copies every field into TweenEventParam; the factories call it right after making the event.
    void SetTweenEventParam(const FQuelvanTweenEventParameters& InParam);

    // The target of the kinds that have one (their parameters' TweenTargetWeakPtr), which the system's
    // by-object operations match; null for kinds without a target.
    virtual const FWeakObjectPtr* GetTweenTargetWeakPtr() const { return nullptr; }

protected:
    // The system whose array holds the state notes it there, so that its frame need not read the event's
    // object header to see it.
    void MarkedAsGarbage() override;

private:
    friend class AQuelvanTweenSystem;
    template <typename T, typename ParamsType, typename FallbackType>
    friend T EvaluateTweenLoop(const UQuelvanTweenEvent& Event, const ParamsType& Params,
                               FallbackType&& Fallback);

    // The first cache line after the object header holds what a frame of a value tween reads of the
    // event: this pointer, the reflected update delegate's (null until bound) and the native twin's
    // first binding.
    FQuelvanTweenEventState* State = &OwnState;

public:
    // Each native twin is broadcast right before its reflected delegate, with the same argument.
    FOnQuelvanTweenEvent OnTweenUpdate;
    FOnQuelvanTweenUpdateEvent OnTweenUpdateNative;
    FOnQuelvanTweenEvent OnTweenStartNative;
    FOnQuelvanTweenEvent OnTweenStart;
    FOnQuelvanTweenEvent OnTweenLoopNative;
    FOnQuelvanTweenEvent OnTweenLoop;
    FOnQuelvanTweenEvent OnTweenFinishedNative;
    FOnQuelvanTweenEvent OnTweenFinished;
    TWeakObjectPtr<AQuelvanTweenSystem> TweenSystemWeakPtr;
    FQuelvanTweenEventParameters TweenEventParam;
    // Seconds spent waiting for the current loop to start; only waiting ticks read it.
    float CurrentDelayTime = 0.f;

    TQuelvanTweenStateField<int32, &FQuelvanTweenEventState::TweenState> TweenState{State};
    TQuelvanTweenStateField<bool, &FQuelvanTweenEventState::bPause> bPause{State};
    TQuelvanTweenStateField<bool, &FQuelvanTweenEventState::bFreeze> bFreeze{State};
    TQuelvanTweenStateField<float, &FQuelvanTweenEventState::CurrentAlpha> CurrentAlpha{State};
    TQuelvanTweenStateField<float, &FQuelvanTweenEventState::CurrentDuration> CurrentDuration{State};
    TQuelvanTweenStateField<int32, &FQuelvanTweenEventState::CurrentNumOfLoop, true> CurrentNumOfLoop{State};

private:
    // The per-frame step on the state StateOf() answers (asked again after every hook, since a hook may
    // move the state), Update applying the value.
    template <typename StateOfType, typename UpdateType>
    void StepTween(StateOfType&& StateOf, float DeltaTime, UpdateType&& Update);
    // The step of a running tween that is neither paused nor frozen.
    template <typename StateOfType, typename UpdateType>
    [[gnu::always_inline]] void StepRunningTween(StateOfType&& StateOf, float DeltaTime, UpdateType&& Update);
    // The base update, which the system calls directly for the kinds that keep it; inlined into the
    // frame's pass.
    [[gnu::always_inline]] void BroadcastUpdate()
    {
        OnTweenUpdateNative.Broadcast(this);
        OnTweenUpdate.Broadcast(this);
    }
    // TweenStart, then the loop's values are stale: the kind may have captured its fallback in it.
    void StartLoop();
    void CopyFrameParameters();
    static void AdvanceAlpha(FQuelvanTweenEventState& S)
    {
        // Tested in turn rather than through a jump table: Forward, the most common, costs one test.
        const float X = S.CurrentDuration / S.Duration;
        if (S.PlayMode == EQuelvanTweenPlayMode::Forward)
        {
            S.CurrentAlpha = X;
        }
        else if (S.PlayMode == EQuelvanTweenPlayMode::Reverse)
        {
            S.CurrentAlpha = 1.f - X;
        }
        else if (S.PlayMode == EQuelvanTweenPlayMode::PingPong)
        {
            S.CurrentAlpha = X > 0.5f ? 1.f - ((X - 0.5f) + X - 0.5f) : 2.f * X;
        }
    }

    bool bFinishing = false;
    FQuelvanTweenEventState OwnState;
};

template <typename StateOfType, typename UpdateType>
void UQuelvanTweenEvent::StepTween(StateOfType&& StateOf, float DeltaTime, UpdateType&& Update)
{
    if (StateOf().bPause)
    {
        return;
    }
    if (StateOf().bFreeze)
    {
        Update();
        return;
    }
    // A hook or handler may finish the event (state 2); the step then ends at once, so that the state
    // it goes on to set cannot bring the finished event back.
    if (StateOf().TweenState == 0)
    {
        CurrentDelayTime += DeltaTime;
        if (StateOf().CurrentNumOfLoop == 0)
        {
            if (CurrentDelayTime >= TweenEventParam.DelayInit)
            {
                StartLoop();
                if (StateOf().TweenState == 2)
                {
                    return;
                }
                StateOf().TweenState = 1;
            }
            return;
        }
        if (CurrentDelayTime >= TweenEventParam.DelayLoop)
        {
            StartLoop();
            if (StateOf().TweenState == 2)
            {
                return;
            }
            StateOf().TweenState = 1;
        }
        if (StateOf().CurrentNumOfLoop > 0)
        {
            TweenLoop();
        }
        return;
    }
    if (StateOf().TweenState == 1)
    {
        StepRunningTween(StateOf, DeltaTime, Update);
    }
}

template <typename StateOfType, typename UpdateType>
inline void UQuelvanTweenEvent::StepRunningTween(StateOfType&& StateOf, float DeltaTime, UpdateType&& Update)
{
    // The value applied now belongs to the alpha of the previous tick.
    Update();
    FQuelvanTweenEventState& S = StateOf();
    if (S.TweenState == 2)
    {
        return;
    }
    if (S.CurrentAlpha > 1.f || !(S.CurrentAlpha >= 0.f))
    {
        if (S.CurrentNumOfLoop < MAX_int32)
        {
            ++S.CurrentNumOfLoop;
            S.bValuesValid = false;
        }
        if (TweenEventParam.NumOfLoop > 0 && S.CurrentNumOfLoop == TweenEventParam.NumOfLoop)
        {
            S.TweenState = 2;
            TweenFinished();
            return;
        }
        S.TweenState = 0;
        CurrentDelayTime = 0.f;
    }
    S.CurrentDuration += DeltaTime;
    AdvanceAlpha(S);
}
