#pragma once

#include "QuelvanDialogueEngine.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnQuelvanDialogueWaitPendingActionEvent, UQuelvanDialogueEvent*,
                                            InDialogueEvent);

// Waits until every event left in the engine's pending-action list is done, then releases them all: each
// runs its pending action with this event's parameters (hiding what it shows when bHideDialogueObject,
// stopping its sounds) and the list is emptied.
//
// A pending event is done when it is ready to finish (every one is asked, each tick) or when it was
// finished with cleanup: one that finished at once because its target was missing, or that a replay
// finished, is never ready by its own condition and must not hold the dialogue. Events that finished
// without cleanup (they did not wait, or left a tween playing forever) are still waited for.
//
// It runs from its first tick; an empty list finishes it at once. Finishing lists it among the pending
// events too, and cleans up every pending event (itself included) before the release.
class UQuelvanDialogueEventWaitPendingAction : public UQuelvanDialogueEvent
{
    DECLARE_UCLASS(UQuelvanDialogueEventWaitPendingAction, UQuelvanDialogueEvent, "/Script/QuelvanDialogue")

public:
    FQuelvanDialogueEventWaitPendingActionParameters EventParamImpl;
    // When it starts and when it finishes; each twin right after.
    FOnQuelvanDialogueWaitPendingActionEvent OnDialogueEventStart;
    FOnQuelvanDialogueWaitPendingActionEvent OnDialogueEventStartNative;
    FOnQuelvanDialogueWaitPendingActionEvent OnDialogueEventFinished;
    FOnQuelvanDialogueWaitPendingActionEvent OnDialogueEventFinishedNative;

    FQuelvanDialogueEventWaitPendingActionParameters GetEventParamImpl() const { return EventParamImpl; }

    // Not started: the start notifications and running. Running (from the same tick): when every pending
    // event is done, finishes and releases them.
    void ProcessTick(float DeltaTime) override;
    // The base finish, every pending event cleaned up, then OnDialogueEventFinished and its twin.
    void Finish(bool bCleanup) override;
};
