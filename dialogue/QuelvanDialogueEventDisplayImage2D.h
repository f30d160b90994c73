#pragma once

#include "QuelvanDialogueEventSteps.h"
#include "QuelvanDialogueEventWidget.h"

class UImage;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuelvanDialogueImageEvent, UQuelvanDialogueEvent*,
                                             InDialogueEvent, UImage*, InDialogueActionTarget);

// Sets an image of the scene's widget, found by name (its brush, UV region and colour as its parameters
// switch them on), and shows it (SelfHitTestInvisible) with the common lists. The UV region is written
// into the parameters' brush, so GetEventParamImpl answers the brush as it was set. Without
// bWaitPendingEventAction the event finishes on its first running tick and the image stays on screen
// until a pending-action step hides it.
class UQuelvanDialogueEventDisplayImage2D
    : public UQuelvanDialogueEventWidget,
      public TQuelvanDialogueEventNotifications<FOnQuelvanDialogueImageEvent>
{
    DECLARE_UCLASS(UQuelvanDialogueEventDisplayImage2D, UQuelvanDialogueEventWidget,
                   "/Script/QuelvanDialogue")

public:
    FQuelvanDialogueEventImageParameters EventParamImpl;

    FQuelvanDialogueEventImageParameters GetEventParamImpl() const { return EventParamImpl; }
    UImage* GetTargetWidget() const { return TargetWidgetWeakPtr.Get(); }

    // Not started: finds the widget and displays it, or finishes at once without it. Running: TryFinish.
    void ProcessTick(float DeltaTime) override;
    // Hides the widget and the common lists when asked, then the base step.
    void ProcessPendingAction(const FQuelvanDialogueEventWaitPendingActionParameters& Param) override;
    // The base finish, then OnDialogueEventFinished and its twin.
    void Finish(bool bCleanup) override;
    void Display() override;

private:
    TWeakObjectPtr<UImage> TargetWidgetWeakPtr;
};
