/*
 * Finds, shows and optionally animates a user widget, filling in steps its template base calls.
 * Show starts the animation, and IsReadyToFinish later looks the same name up again on the target
 * and asks whether it still plays; no handle to the animation is kept between them.
 */
#include "QuelvanDialogueEventDisplayUserWidget.h"

#include "QuelvanFrameworkFunctionLibrary.h"

UUserWidget* UQuelvanDialogueEventDisplayUserWidget::FindTarget()
{
    if (EventParamImpl.bUseRootUserWidget)
    {
        return EventParamImpl.UserWidget.Get();
    }
    return Cast<UUserWidget>(GetWidgetByName(EventParamImpl.UserWidget, EventParamImpl.WidgetName));
}

void UQuelvanDialogueEventDisplayUserWidget::Show(UUserWidget& Target)
{
    Target.SetVisibility(ESlateVisibility::SelfHitTestInvisible);
    const FQuelvanDialogueEventUserWidgetParameters& P = EventParamImpl;
    if (!P.bPlayUserWidgetAnimation)
    {
        return;
    }
    if (UWidgetAnimation* Animation =
            UQuelvanFrameworkFunctionLibrary::GetUserWidgetAnimation(&Target, P.UserWidgetAnimeName))
    {
        // The last argument leaves the widget as the animation left it instead of restoring its
        // earlier state.
        Target.PlayAnimation(Animation, P.StartAtTime, P.NumLoopsToPlay, P.PlayMode, P.PlaybackSpeed, false);
    }
}

bool UQuelvanDialogueEventDisplayUserWidget::IsReadyToFinish()
{
    if (!UQuelvanDialogueEvent::IsReadyToFinish())
    {
        return false;
    }
    // An endless animation never holds the event.
    UUserWidget* Target = TargetWidgetWeakPtr.Get();
    // With 0 loops the event is ready as soon as the base agrees; with 3 the animation is checked
    // below.
    if (EventParamImpl.NumLoopsToPlay < 1 || !Target)
    {
        return true;
    }
    const UWidgetAnimation* Animation =
        UQuelvanFrameworkFunctionLibrary::GetUserWidgetAnimation(Target, EventParamImpl.UserWidgetAnimeName);
    return !Animation || !Target->IsAnimationPlaying(Animation);
}

UWidget* UQuelvanDialogueEventDisplayUserWidget::PendingActionTarget() const
{
    // The root user widget is left as it is.
    return EventParamImpl.bUseRootUserWidget ? nullptr : TargetWidgetWeakPtr.Get();
}
