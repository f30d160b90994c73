/*
 * Binds to the scene's released click while showing the indicator, and turns that click into a
 * flag the finish test reads on the next tick.
 */
#include "QuelvanDialogueEventWaitClick.h"

#include "QuelvanDialogueScene.h"

void UQuelvanDialogueEventWaitClick::Show(UQuelvanFlipbookWidget& Indicator)
{
    // Cleared before listening, so a click heard during an earlier display cannot satisfy this
    // one.
    bWaitClickReleased = false;
    if (AQuelvanDialogueScene* Scene = GetDialogueScene())
    {
        // Once: an event displayed again must not hear each click twice.
        Scene->OnClickButtonReleasedNative.RemoveAll(this);
        Scene->OnClickButtonReleasedNative.AddUObject(this,
                                                      &UQuelvanDialogueEventWaitClick::OnClickButtonReleased);
    }
    ApplyWidgetVisibilityParam(&Indicator, ESlateVisibility::SelfHitTestInvisible, EventParamImpl, false);
    ApplyFlipbookParam(&Indicator, EventParamImpl);
}

void UQuelvanDialogueEventWaitClick::OnClickButtonReleased()
{
    bWaitClickReleased = true;
    ApplyWidgetVisibilityParam(TargetWidgetWeakPtr.Get(), ESlateVisibility::Hidden, EventParamImpl, false);
}

bool UQuelvanDialogueEventWaitClick::IsReadyToFinish()
{
    // The click alone is not enough: the base conditions must hold on the same tick.
    return UQuelvanDialogueEvent::IsReadyToFinish() && bWaitClickReleased;
}
