#pragma once

#include "QuelvanDialogueEventDisplayWidget.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuelvanDialogueUserWidgetEvent, UQuelvanDialogueEvent*,
                                             InDialogueEvent, UUserWidget*, InDialogueActionTarget);

class UQuelvanDialogueEventDisplayUserWidget;
using FQuelvanDialogueEventDisplayUserWidgetBase =
    TQuelvanDialogueEventDisplayWidget<UQuelvanDialogueEventDisplayUserWidget, UUserWidget,
                                       FQuelvanDialogueEventUserWidgetParameters,
                                       FOnQuelvanDialogueUserWidgetEvent>;

// Shows a user widget (SelfHitTestInvisible, its own visibility only) with the common lists, and plays one
// of its animations when asked. The target is the parameters' UserWidget itself with bUseRootUserWidget,
// else a user widget found by name in it.
//
// With NumLoopsToPlay of 1 or more the event is ready only once the animation named UserWidgetAnimeName
// no longer plays on the target, whoever played it (a missing animation does not play); an endless one
// (below 1) does not hold it. The pending action hides a target found by name, with the visibility
// switches of the parameters, and leaves a root user widget as it is.
class UQuelvanDialogueEventDisplayUserWidget : public FQuelvanDialogueEventDisplayUserWidgetBase
{
    DECLARE_UCLASS(UQuelvanDialogueEventDisplayUserWidget, FQuelvanDialogueEventDisplayUserWidgetBase,
                   "/Script/QuelvanDialogue")

public:
    // The base conditions and, for a counted number of loops, the animation no longer plays.
    bool IsReadyToFinish() override;

private:
    friend FQuelvanDialogueEventDisplayUserWidgetBase;
    UUserWidget* FindTarget();
    // The widget's own visibility (no switches, transform or colour), then the animation when asked.
    void Show(UUserWidget& Target);
    UWidget* PendingActionTarget() const;
};
