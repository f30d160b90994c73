#pragma once

#include "QuelvanDialogueEventDisplayWidget.h"
#include "QuelvanFlipbookWidget.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuelvanDialogueWaitClickEvent, UQuelvanDialogueEvent*,
                                             InDialogueEvent, UQuelvanFlipbookWidget*,
                                             InDialogueActionTarget);

class UQuelvanDialogueEventWaitClick;
using FQuelvanDialogueEventWaitClickBase =
    TQuelvanDialogueEventDisplayWidget<UQuelvanDialogueEventWaitClick, UQuelvanFlipbookWidget,
                                       FQuelvanDialogueEventWaitClickParameters,
                                       FOnQuelvanDialogueWaitClickEvent>;

// Shows a click indicator (a flipbook widget found by name, with its flipbook) and waits for the scene's
// released click, which hides the indicator; the event finishes on the tick after it. Without its
// indicator the event finishes at once and waits for nothing. The click binding stays after the event
// has finished (until it displays again), so a later click only hides the indicator again; the pending
// action hides nothing.
class UQuelvanDialogueEventWaitClick : public FQuelvanDialogueEventWaitClickBase
{
    DECLARE_UCLASS(UQuelvanDialogueEventWaitClick, FQuelvanDialogueEventWaitClickBase,
                   "/Script/QuelvanDialogue")

public:
    bool IsWaitClickReleased() const { return bWaitClickReleased; }
    // Bound to the scene's released click: the click has come; the indicator is hidden.
    void OnClickButtonReleased();

    // The base step only: the indicator stays as it is.
    void ProcessPendingAction(const FQuelvanDialogueEventWaitPendingActionParameters& Param) override
    {
        UQuelvanDialogueEvent::ProcessPendingAction(Param);
    }
    // The base conditions and a click.
    bool IsReadyToFinish() override;

private:
    friend FQuelvanDialogueEventWaitClickBase;
    // The click not yet come and listened to (once), then the indicator shown with its flipbook.
    void Show(UQuelvanFlipbookWidget& Indicator);

    bool bWaitClickReleased = false;
};
