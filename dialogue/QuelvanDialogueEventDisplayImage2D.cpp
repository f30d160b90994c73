/*
 * Connects an image widget to the shared display steps, from the search by name through showing,
 * filling and hiding it to the finish broadcast. The weak target pointer links these steps.
 */
#include "QuelvanDialogueEventDisplayImage2D.h"

#include "ui/Image.h"

void UQuelvanDialogueEventDisplayImage2D::ProcessTick(float /*DeltaTime*/)
{
    TickDisplayEvent(
        *this, TargetWidgetWeakPtr,
        [this]
        { return Cast<UImage>(GetWidgetByName(EventParamImpl.UserWidget, EventParamImpl.WidgetName)); });
}

void UQuelvanDialogueEventDisplayImage2D::Display()
{
    // The function receives the image by reference, so it needs no null test of its own.
    DisplayTarget(this, TargetWidgetWeakPtr.Get(),
                  [this](UImage& Target)
                  {
                      ApplyWidgetVisibilityParam(&Target, ESlateVisibility::SelfHitTestInvisible,
                                                 EventParamImpl, false);
                      ApplyImageParam(&Target, EventParamImpl);
                  });
}

void UQuelvanDialogueEventDisplayImage2D::ProcessPendingAction(
    const FQuelvanDialogueEventWaitPendingActionParameters& Param)
{
    HideForPendingAction(*this, TargetWidgetWeakPtr.Get(), EventParamImpl, Param);
}

void UQuelvanDialogueEventDisplayImage2D::Finish(bool bCleanup)
{
    // Base first, then the listeners, whose target is null if the image is gone.
    UQuelvanDialogueEvent::Finish(bCleanup);
    BroadcastFinished(this, TargetWidgetWeakPtr.Get());
}
