#pragma once

#include "QuelvanDialogueEventDisplayWidget.h"
#include "QuelvanFlipbookWidget.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuelvanDialogueFlipbookEvent, UQuelvanDialogueEvent*,
                                             InDialogueEvent, UQuelvanFlipbookWidget*,
                                             InDialogueActionTarget);

class UQuelvanDialogueEventDisplayFlipbook;
using FQuelvanDialogueEventDisplayFlipbookBase =
    TQuelvanDialogueEventDisplayWidget<UQuelvanDialogueEventDisplayFlipbook, UQuelvanFlipbookWidget,
                                       FQuelvanDialogueEventFlipbookParameters,
                                       FOnQuelvanDialogueFlipbookEvent>;

// Puts a flipbook into a flipbook widget of the scene's widget, found by name, and shows it
// (SelfHitTestInvisible) with the common lists. The flipbook is always set, so an empty one clears the
// widget. Without bWaitPendingEventAction the event finishes on its first running tick and the widget
// stays on screen until a pending-action step hides it.
class UQuelvanDialogueEventDisplayFlipbook : public FQuelvanDialogueEventDisplayFlipbookBase
{
    DECLARE_UCLASS(UQuelvanDialogueEventDisplayFlipbook, FQuelvanDialogueEventDisplayFlipbookBase,
                   "/Script/QuelvanDialogue")

    friend FQuelvanDialogueEventDisplayFlipbookBase;
    void Apply(UQuelvanFlipbookWidget& Target) { ApplyFlipbookParam(&Target, EventParamImpl); }
};
