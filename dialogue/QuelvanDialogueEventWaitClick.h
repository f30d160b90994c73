#pragma once

#include "QuelvanDialogueEventSteps.h"
#include "QuelvanDialogueEventWidget.h"

class UQuelvanFlipbookWidget;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuelvanDialogueWaitClickEvent, UQuelvanDialogueEvent*,
                                             InDialogueEvent, UQuelvanFlipbookWidget*,
                                             InDialogueActionTarget);

// Shows a click indicator (a flipbook widget found by name) and waits for the scene's released click,
// which hides the indicator; the event finishes on the tick after it. Without its indicator the event
// finishes at once and waits for nothing. The click binding stays after the event has finished (until it
// displays again), so a later click only hides the indicator again; the pending action hides nothing.
class UQuelvanDialogueEventWaitClick
    : public UQuelvanDialogueEventWidget,
      public TQuelvanDialogueEventNotifications<FOnQuelvanDialogueWaitClickEvent>
{
    DECLARE_UCLASS(UQuelvanDialogueEventWaitClick, UQuelvanDialogueEventWidget, "/Script/QuelvanDialogue")

public:
    FQuelvanDialogueEventWaitClickParameters EventParamImpl;

    FQuelvanDialogueEventWaitClickParameters GetEventParamImpl() const { return EventParamImpl; }
    UQuelvanFlipbookWidget* GetTargetWidget() const { return TargetWidgetWeakPtr.Get(); }
    bool IsWaitClickReleased() const { return bWaitClickReleased; }
    // Bound to the scene's released click: the click has come; the indicator is hidden.
    void OnClickButtonReleased();

    // Not started: finds the indicator and displays it, or finishes at once without it. Running:
    // TryFinish.
    void ProcessTick(float DeltaTime) override;
    // The base finish, then OnDialogueEventFinished and its twin.
    void Finish(bool bCleanup) override;
    // The base conditions and a click.
    bool IsReadyToFinish() override;
    void Display() override;

private:
    bool bWaitClickReleased = false;
    TWeakObjectPtr<UQuelvanFlipbookWidget> TargetWidgetWeakPtr;
};
