#include "QuelvanDialogueEventWaitClick.h"

#include "QuelvanDialogueScene.h"
#include "QuelvanFlipbookWidget.h"

void UQuelvanDialogueEventWaitClick::ProcessTick(float /*DeltaTime*/)
{
    TickDisplayEvent(*this, TargetWidgetWeakPtr,
                     [this]
                     {
                         return Cast<UQuelvanFlipbookWidget>(
                             GetWidgetByName(EventParamImpl.UserWidget, EventParamImpl.WidgetName));
                     });
}

void UQuelvanDialogueEventWaitClick::Display()
{
    const TObjectPtr<UQuelvanFlipbookWidget> Indicator = TargetWidgetWeakPtr.Get();
    BroadcastPreStart(this, Indicator.Get());
    bWaitClickReleased = false;
    if (AQuelvanDialogueScene* Scene = GetDialogueScene())
    {
        // Once: an event displayed again must not hear each click twice.
        Scene->OnClickButtonReleasedNative.RemoveAll(this);
        Scene->OnClickButtonReleasedNative.AddUObject(this,
                                                      &UQuelvanDialogueEventWaitClick::OnClickButtonReleased);
    }
    if (Indicator)
    {
        ApplyWidgetVisibilityParam(Indicator.Get(), ESlateVisibility::SelfHitTestInvisible, EventParamImpl,
                                   false);
        ApplyFlipbookParam(Indicator.Get(), EventParamImpl);
        SetupWidgets(true);
    }
    BroadcastStart(this, Indicator.Get());
}

void UQuelvanDialogueEventWaitClick::OnClickButtonReleased()
{
    bWaitClickReleased = true;
    ApplyWidgetVisibilityParam(TargetWidgetWeakPtr.Get(), ESlateVisibility::Hidden, EventParamImpl, false);
}

bool UQuelvanDialogueEventWaitClick::IsReadyToFinish()
{
    return UQuelvanDialogueEvent::IsReadyToFinish() && bWaitClickReleased;
}

void UQuelvanDialogueEventWaitClick::Finish(bool bCleanup)
{
    UQuelvanDialogueEvent::Finish(bCleanup);
    BroadcastFinished(this, TargetWidgetWeakPtr.Get());
}
