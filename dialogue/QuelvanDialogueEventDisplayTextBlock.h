#pragma once

#include "QuelvanDialogueEventDisplayWidget.h"
#include "ui/TextBlock.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuelvanDialogueTextBlockEvent, UQuelvanDialogueEvent*,
                                             InDialogueEvent, UTextBlock*, InDialogueActionTarget);

class UQuelvanDialogueEventDisplayTextBlock;
using FQuelvanDialogueEventDisplayTextBlockBase =
    TQuelvanDialogueEventDisplayWidget<UQuelvanDialogueEventDisplayTextBlock, UTextBlock,
                                       FQuelvanDialogueEventTextBlockParameters,
                                       FOnQuelvanDialogueTextBlockEvent>;

// Writes a text into a text block of the scene's widget, found by name, and shows it
// (SelfHitTestInvisible; by default with its parent panel) with the common lists. Without
// bWaitPendingEventAction the event finishes on its first running tick and the text stays on screen
// until a pending-action step hides it.
class UQuelvanDialogueEventDisplayTextBlock : public FQuelvanDialogueEventDisplayTextBlockBase
{
    DECLARE_UCLASS(UQuelvanDialogueEventDisplayTextBlock, FQuelvanDialogueEventDisplayTextBlockBase,
                   "/Script/QuelvanDialogue")

    friend FQuelvanDialogueEventDisplayTextBlockBase;
    void Apply(UTextBlock& Target) { ApplyTextBlockParam(&Target, EventParamImpl); }
};
