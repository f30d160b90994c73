/*
 * Shows text in a text block through the shared display steps: the tick looks the widget up by
 * name, Display applies visibility and text between the notifications, and the pending action and
 * finish work on the same weakly held target.
 */
#include "QuelvanDialogueEventDisplayTextBlock.h"

#include "ui/TextBlock.h"

void UQuelvanDialogueEventDisplayTextBlock::ProcessTick(float /*DeltaTime*/)
{
    // The cast gives null for a widget of another type, so a wrong type counts as not found.
    TickDisplayEvent(
        *this, TargetWidgetWeakPtr,
        [this]
        { return Cast<UTextBlock>(GetWidgetByName(EventParamImpl.UserWidget, EventParamImpl.WidgetName)); });
}

void UQuelvanDialogueEventDisplayTextBlock::Display()
{
    DisplayTarget(this, TargetWidgetWeakPtr.Get(),
                  [this](UTextBlock& Target)
                  {
                      ApplyWidgetVisibilityParam(&Target, ESlateVisibility::SelfHitTestInvisible,
                                                 EventParamImpl, false);
                      ApplyTextBlockParam(&Target, EventParamImpl);
                  });
}

void UQuelvanDialogueEventDisplayTextBlock::ProcessPendingAction(
    const FQuelvanDialogueEventWaitPendingActionParameters& Param)
{
    HideForPendingAction(*this, TargetWidgetWeakPtr.Get(), EventParamImpl, Param);
}

void UQuelvanDialogueEventDisplayTextBlock::Finish(bool bCleanup)
{
    UQuelvanDialogueEvent::Finish(bCleanup);
    BroadcastFinished(this, TargetWidgetWeakPtr.Get());
}
