#include "QuelvanDialogueEventDisplayUserWidget.h"

#include "QuelvanFrameworkFunctionLibrary.h"

void UQuelvanDialogueEventDisplayUserWidget::ProcessTick(float /*DeltaTime*/)
{
    TickDisplayEvent(*this, TargetWidgetWeakPtr,
                     [this]() -> UUserWidget*
                     {
                         if (EventParamImpl.bUseRootUserWidget)
                         {
                             return EventParamImpl.UserWidget.Get();
                         }
                         return Cast<UUserWidget>(
                             GetWidgetByName(EventParamImpl.UserWidget, EventParamImpl.WidgetName));
                     });
}

void UQuelvanDialogueEventDisplayUserWidget::Display()
{
    DisplayTarget(
        this, TargetWidgetWeakPtr.Get(),
        [this](UUserWidget& Target)
        {
            // Only the widget's own visibility: the switches, transform and colour are not used.
            Target.SetVisibility(ESlateVisibility::SelfHitTestInvisible);
            const FQuelvanDialogueEventUserWidgetParameters& P = EventParamImpl;
            if (!P.bPlayUserWidgetAnimation)
            {
                return;
            }
            if (UWidgetAnimation* Animation =
                    UQuelvanFrameworkFunctionLibrary::GetUserWidgetAnimation(&Target, P.UserWidgetAnimeName))
            {
                Target.PlayAnimation(Animation, P.StartAtTime, P.NumLoopsToPlay, P.PlayMode, P.PlaybackSpeed,
                                     false);
            }
        });
}

bool UQuelvanDialogueEventDisplayUserWidget::IsReadyToFinish()
{
    if (!UQuelvanDialogueEvent::IsReadyToFinish())
    {
        return false;
    }
    // An endless animation never holds the event.
    UUserWidget* Target = TargetWidgetWeakPtr.Get();
    if (EventParamImpl.NumLoopsToPlay < 1 || !Target)
    {
        return true;
    }
    const UWidgetAnimation* Animation =
        UQuelvanFrameworkFunctionLibrary::GetUserWidgetAnimation(Target, EventParamImpl.UserWidgetAnimeName);
    return !Animation || !Target->IsAnimationPlaying(Animation);
}

void UQuelvanDialogueEventDisplayUserWidget::ProcessPendingAction(
    const FQuelvanDialogueEventWaitPendingActionParameters& Param)
{
    UUserWidget* Target = EventParamImpl.bUseRootUserWidget ? nullptr : TargetWidgetWeakPtr.Get();
    HideForPendingAction(*this, Target, EventParamImpl, Param);
}

void UQuelvanDialogueEventDisplayUserWidget::Finish(bool bCleanup)
{
    UQuelvanDialogueEvent::Finish(bCleanup);
    BroadcastFinished(this, TargetWidgetWeakPtr.Get());
}
