#pragma once

#include "QuelvanDialogueEventParameters.h"
#include "object/BlueprintAsyncActionBase.h"
#include "object/Delegate.h"
#include "object/DynamicDelegate.h"
#include "object/ProcessDelegate.h"

#include <vector>

class AQuelvanDialogueScene;
class UQuelvanDialogueEngine;
class UQuelvanDialogueEvent;
class UQuelvanTweenEvent;
class UWidget;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnQuelvanDialogueWaitPendingActionFinished,
                                            FQuelvanDialogueEventWaitPendingActionParameters, Param);
// The start and finish notifications of the kinds that tell only which event it is.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnQuelvanDialogueEventNotify, UQuelvanDialogueEvent*,
                                            InDialogueEvent);
// A script's readiness condition: it sets Output, which is preset to true.
DECLARE_DYNAMIC_DELEGATE_OneParam(FQuelvanGetBool, bool&, Output);
DECLARE_DELEGATE_OneParam(FQuelvanGetBoolNative, bool&);

// One step of a dialogue, run by its dialogue engine one tick at a time, and its protocol with the engine.
//
// States: 0 not started -> 1 running (displayed, waiting to finish) -> 2 finished. Init returns an event
// to 0 from any state; Finish sets 2 from any state. Every kind's ProcessTick takes the same three steps:
// in state 0 it finds its target and displays it (state 1), or finishes at once when the target is
// missing; in state 1 it tries to finish (TryFinish); in state 2 it does nothing. The engine moves on when
// the event is finished after its ProcessTick.
//
// A finished event stays in the engine's list (for jumps by tag and IsDialogueFinished) and in its list
// of pending actions, once per Finish, until a wait-pending-action event or ClearPendingActions runs its
// pending action. Tweens attached to the event are held weakly and finished when it cleans up.
class UQuelvanDialogueEvent : public UBlueprintAsyncActionBase
{
    DECLARE_UCLASS(UQuelvanDialogueEvent, UBlueprintAsyncActionBase, "/Script/QuelvanDialogue")

public:
    ~UQuelvanDialogueEvent() override;

    // Process-wide: any event about to display, displayed (both broadcast by the kinds' display steps),
    // finished (by Finish), and the skip mode's step in place of a click (with the dialogue scene).
    static inline TProcessMulticastDelegate<void(UQuelvanDialogueEvent*)> OnAnyDialogueEventPreStart;
    static inline TProcessMulticastDelegate<void(UQuelvanDialogueEvent*)> OnAnyDialogueEventStart;
    static inline TProcessMulticastDelegate<void(UQuelvanDialogueEvent*)> OnAnyDialogueEventFinished;
    static inline TProcessMulticastDelegate<void(AQuelvanDialogueScene*)> OnAnyDialogueEventSkip;

    // The pending action was processed; the twin right after.
    FOnQuelvanDialogueWaitPendingActionFinished OnWaitPendingActionFinished;
    FOnQuelvanDialogueWaitPendingActionFinished OnWaitPendingActionFinishedNative;
    // False: the event finishes on its first running step. True: it finishes once IsReadyToFinish holds.
    bool bWaitPendingEventAction = true;
    // Extra readiness conditions; unbound ones count as ready. Nothing in the suite binds the native one.
    FQuelvanGetBool ActionFinishedDelegate;
    FQuelvanGetBoolNative ActionFinishedNativeDelegate;

    // For scripts.
    // Appends the tag, also when it is there already.
    void AddTag(FName InTag) { Tags.push_back(InTag); }
    void AddTagUnique(FName InTag);
    // False for None, even when the tags hold None.
    bool HasTag(FName InTag) const;
    std::vector<FName> GetTags() const { return Tags; }
    FQuelvanDialogueEventParameters GetDialogueEventParam() const { return EventParam; }

    // The protocol, in slot order.
    // Cleanup, remembers the engine (weakly) and returns to not started.
    virtual void Init(UQuelvanDialogueEngine* InDialogueEngine);
    virtual void SetEventParam(const FQuelvanDialogueEventParameters& InEventParam);
    // The per-frame step; empty here.
    virtual void ProcessTick(float DeltaTime);
    // Broadcasts OnWaitPendingActionFinished, then its twin. Kinds hide their objects first.
    virtual void ProcessPendingAction(const FQuelvanDialogueEventWaitPendingActionParameters& Param);
    // Lists the event among the engine's pending actions (on every call), cleans up when asked,
    // finishes, and tells OnAnyDialogueEventFinished.
    virtual void Finish(bool bCleanup);
    virtual bool IsFinished() const { return State == 2; }
    // No attached tween that ends by itself is still running, and both action-finished conditions hold.
    virtual bool IsReadyToFinish();
    // An attached tween plays forever.
    virtual bool IsAnyTweenInfinite();
    // Finishes every attached tween whose system is alive at its end value, and forgets them all.
    virtual void Cleanup();
    // Null is ignored.
    virtual void AddTweenEvent(UQuelvanTweenEvent* pTweenEvent);
    virtual void SetActionFinishedDelegate(FQuelvanGetBool InDelegate);
    virtual void SetState(uint8 InState) { State = InState; }
    // The running step: finishes (and answers true) when the event does not wait or is ready, leaving
    // tweens that play forever running; else answers false.
    virtual bool TryFinish();
    // Null for a null user widget; else the widget of that name found through nested user widgets.
    virtual UWidget* GetWidgetByName(UUserWidget* UserWidget, FName Name);
    // Fills and shows (HitTestInvisible) or hides (Hidden) the targets of the common lists, in the order
    // text blocks, images, flipbooks, 2D sounds (played in both directions), user widgets.
    virtual void SetupWidgets(bool bShow);

    uint8 GetState() const { return State; }
    // The last Finish since Init cleaned up: the event is done with, whatever its own readiness says.
    bool IsFinishedWithCleanup() const { return bFinishedWithCleanup; }
    UQuelvanDialogueEngine* GetDialogueEngine() const { return DialogueEngine.Get(); }
    // The dialogue scene that owns the event's engine, or null.
    AQuelvanDialogueScene* GetDialogueScene() const;
    const std::vector<TWeakObjectPtr<UQuelvanTweenEvent>>& GetTweenEventList() const
    {
        return TweenEventList;
    }

protected:
    std::vector<FName> Tags;
    uint8 State = 0;
    FQuelvanDialogueEventParameters EventParam;
    std::vector<TWeakObjectPtr<UQuelvanTweenEvent>> TweenEventList;
    TWeakObjectPtr<UQuelvanDialogueEngine> DialogueEngine;

private:
    void SetupUserWidgets(bool bShow);

    bool bFinishedWithCleanup = false;
};
