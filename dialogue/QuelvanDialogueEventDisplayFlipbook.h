#pragma once

#include "QuelvanDialogueEventSteps.h"
#include "QuelvanDialogueEventWidget.h"

class UQuelvanFlipbookWidget;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuelvanDialogueFlipbookEvent, UQuelvanDialogueEvent*,
                                             InDialogueEvent, UQuelvanFlipbookWidget*,
                                             InDialogueActionTarget);

// Puts a flipbook into a flipbook widget of the scene's widget, found by name, and shows it
// (SelfHitTestInvisible) with the common lists. The flipbook is always set, so an empty one clears the
// widget. Without bWaitPendingEventAction the event finishes on its first running tick and the widget
// stays on screen until a pending-action step hides it.
class UQuelvanDialogueEventDisplayFlipbook
    : public UQuelvanDialogueEventWidget,
      public TQuelvanDialogueEventNotifications<FOnQuelvanDialogueFlipbookEvent>
{
    DECLARE_UCLASS(UQuelvanDialogueEventDisplayFlipbook, UQuelvanDialogueEventWidget,
                   "/Script/QuelvanDialogue")

public:
    FQuelvanDialogueEventFlipbookParameters EventParamImpl;

    FQuelvanDialogueEventFlipbookParameters GetEventParamImpl() const { return EventParamImpl; }
    UQuelvanFlipbookWidget* GetTargetWidget() const { return TargetWidgetWeakPtr.Get(); }

    // Not started: finds the widget and displays it, or finishes at once without it. Running: TryFinish.
    void ProcessTick(float DeltaTime) override;
    // Hides the widget and the common lists when asked, then the base step.
    void ProcessPendingAction(const FQuelvanDialogueEventWaitPendingActionParameters& Param) override;
    // The base finish, then OnDialogueEventFinished and its twin.
    void Finish(bool bCleanup) override;
    void Display() override;

private:
    TWeakObjectPtr<UQuelvanFlipbookWidget> TargetWidgetWeakPtr;
};
