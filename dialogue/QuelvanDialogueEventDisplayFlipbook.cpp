/*
 * Connects a flipbook widget to the shared display steps: the tick finds it by name, the display
 * shows and fills it, a pending action may hide it, and the finish tells listeners.
 */
#include "QuelvanDialogueEventDisplayFlipbook.h"

#include "QuelvanFlipbookWidget.h"

void UQuelvanDialogueEventDisplayFlipbook::ProcessTick(float /*DeltaTime*/)
{
    // The search is passed as a function, leaving it to the shared tick when to run it.
    TickDisplayEvent(*this, TargetWidgetWeakPtr,
                     [this]
                     {
                         return Cast<UQuelvanFlipbookWidget>(
                             GetWidgetByName(EventParamImpl.UserWidget, EventParamImpl.WidgetName));
                     });
}

void UQuelvanDialogueEventDisplayFlipbook::Display()
{
    DisplayTarget(this, TargetWidgetWeakPtr.Get(),
                  [this](UQuelvanFlipbookWidget& Target)
                  {
                      ApplyWidgetVisibilityParam(&Target, ESlateVisibility::SelfHitTestInvisible,
                                                 EventParamImpl, false);
                      ApplyFlipbookParam(&Target, EventParamImpl);
                  });
}

void UQuelvanDialogueEventDisplayFlipbook::ProcessPendingAction(
    const FQuelvanDialogueEventWaitPendingActionParameters& Param)
{
    HideForPendingAction(*this, TargetWidgetWeakPtr.Get(), EventParamImpl, Param);
}

void UQuelvanDialogueEventDisplayFlipbook::Finish(bool bCleanup)
{
    // The base finish runs before the broadcast, so listeners are told after it.
    UQuelvanDialogueEvent::Finish(bCleanup);
    BroadcastFinished(this, TargetWidgetWeakPtr.Get());
}
