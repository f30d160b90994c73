#pragma once

#include "QuelvanDialogueEventDisplayWidget.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuelvanDialogueImageEvent, UQuelvanDialogueEvent*,
                                             InDialogueEvent, UImage*, InDialogueActionTarget);

class UQuelvanDialogueEventDisplayImage2D;
using FQuelvanDialogueEventDisplayImage2DBase =
    TQuelvanDialogueEventDisplayWidget<UQuelvanDialogueEventDisplayImage2D, UImage,
                                       FQuelvanDialogueEventImageParameters, FOnQuelvanDialogueImageEvent>;

// Sets an image of the scene's widget, found by name (its brush, UV region and colour as its parameters
// switch them on), and shows it (SelfHitTestInvisible) with the common lists. The UV region is written
// into the parameters' brush, so GetEventParamImpl answers the brush as it was set. Without
// bWaitPendingEventAction the event finishes on its first running tick and the image stays on screen
// until a pending-action step hides it.
class UQuelvanDialogueEventDisplayImage2D : public FQuelvanDialogueEventDisplayImage2DBase
{
    DECLARE_UCLASS(UQuelvanDialogueEventDisplayImage2D, FQuelvanDialogueEventDisplayImage2DBase,
                   "/Script/QuelvanDialogue")

    friend FQuelvanDialogueEventDisplayImage2DBase;
    void Apply(UImage& Target) { ApplyImageParam(&Target, EventParamImpl); }
};
