#pragma once

#include "QuelvanDialogueEventSteps.h"
#include "QuelvanDialogueEventWidget.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuelvanDialogueUserWidgetEvent, UQuelvanDialogueEvent*,
                                             InDialogueEvent, UUserWidget*, InDialogueActionTarget);

// Shows a user widget (SelfHitTestInvisible, its own visibility only) with the common lists, and plays one
// of its animations when asked. The target is the parameters' UserWidget itself with bUseRootUserWidget,
// else a user widget found by name in it.
//
// With NumLoopsToPlay of 1 or more the event is ready only once the animation named UserWidgetAnimeName
// no longer plays on the target, whoever played it (a missing animation does not play); an endless one
// (below 1) does not hold it. The pending action hides a target found by name, with the visibility
// switches of the parameters, and leaves a root user widget as it is.
class UQuelvanDialogueEventDisplayUserWidget
    : public UQuelvanDialogueEventWidget,
      public TQuelvanDialogueEventNotifications<FOnQuelvanDialogueUserWidgetEvent>
{
    DECLARE_UCLASS(UQuelvanDialogueEventDisplayUserWidget, UQuelvanDialogueEventWidget,
                   "/Script/QuelvanDialogue")

public:
    FQuelvanDialogueEventUserWidgetParameters EventParamImpl;

    FQuelvanDialogueEventUserWidgetParameters GetEventParamImpl() const { return EventParamImpl; }
    UUserWidget* GetTargetWidget() const { return TargetWidgetWeakPtr.Get(); }

    // Not started: takes or finds the user widget and displays it, or finishes at once without it.
    // Running: TryFinish.
    void ProcessTick(float DeltaTime) override;
    // Hides the widget (unless it is the root user widget) and the common lists when asked, then the
    // base step.
    void ProcessPendingAction(const FQuelvanDialogueEventWaitPendingActionParameters& Param) override;
    // The base finish, then OnDialogueEventFinished and its twin.
    void Finish(bool bCleanup) override;
    // The base conditions and, for a counted number of loops, the animation no longer plays.
    bool IsReadyToFinish() override;
    void Display() override;

private:
    TWeakObjectPtr<UUserWidget> TargetWidgetWeakPtr;
};
