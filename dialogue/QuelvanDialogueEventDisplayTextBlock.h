#pragma once

#include "QuelvanDialogueEventSteps.h"
#include "QuelvanDialogueEventWidget.h"

class UTextBlock;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuelvanDialogueTextBlockEvent, UQuelvanDialogueEvent*,
                                             InDialogueEvent, UTextBlock*, InDialogueActionTarget);

// Writes a text into a text block of the scene's widget, found by name, and shows it
// (SelfHitTestInvisible) with the common lists. Without bWaitPendingEventAction the event finishes on its
// first running tick and the text stays on screen until a pending-action step hides it.
class UQuelvanDialogueEventDisplayTextBlock
    : public UQuelvanDialogueEventWidget,
      public TQuelvanDialogueEventNotifications<FOnQuelvanDialogueTextBlockEvent>
{
    DECLARE_UCLASS(UQuelvanDialogueEventDisplayTextBlock, UQuelvanDialogueEventWidget,
                   "/Script/QuelvanDialogue")

public:
    FQuelvanDialogueEventTextBlockParameters EventParamImpl;

    FQuelvanDialogueEventTextBlockParameters GetEventParamImpl() const { return EventParamImpl; }
    UTextBlock* GetTargetWidget() const { return TargetWidgetWeakPtr.Get(); }

    // Not started: finds the widget and displays it, or finishes at once without it. Running: TryFinish.
    void ProcessTick(float DeltaTime) override;
    // Hides the widget and the common lists when asked, then the base step.
    void ProcessPendingAction(const FQuelvanDialogueEventWaitPendingActionParameters& Param) override;
    // The base finish, then OnDialogueEventFinished and its twin.
    void Finish(bool bCleanup) override;
    void Display() override;

private:
    TWeakObjectPtr<UTextBlock> TargetWidgetWeakPtr;
};
