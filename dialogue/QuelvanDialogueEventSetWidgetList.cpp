/*
 * Applies a list of widget visibilities once, through the function library, and can finish in that
 * same tick. The pending action later walks the same list with a fixed visibility.
 */
#include "QuelvanDialogueEventSetWidgetList.h"

#include "QuelvanDialogueFunctionLibrary.h"
#include "QuelvanDialogueWidgetAppliers.h"

void UQuelvanDialogueEventSetWidgetList::ProcessTick(float /*DeltaTime*/)
{
    if (GetState() == 0)
    {
        Display();
        SetState(1);
    }
    if (GetState() == 1)
    {
        TryFinish();
    }
}

void UQuelvanDialogueEventSetWidgetList::Display()
{
    BroadcastPreStart(this);
    UQuelvanDialogueFunctionLibrary::SetWidgetListImpl(this, EventParamImpl);
    BroadcastStart(this);
}

void UQuelvanDialogueEventSetWidgetList::ProcessPendingAction(
    const FQuelvanDialogueEventWaitPendingActionParameters& Param)
{
    if (Param.bHideDialogueObject)
    {
        for (const FQuelvanDialogueEventSetWidgetParameters& Entry : EventParamImpl.WidgetParamList)
        {
            // The entry's SlateVisibility is not read and no earlier value is restored: a widget
            // the list made Visible ends Hidden.
            ApplyWidgetVisibilityParam(GetWidgetByName(Entry.UserWidget.Get(), Entry.WidgetName),
                                       ESlateVisibility::Hidden, Entry, false);
        }
        SetupWidgets(false);
    }
    // Runs whether or not hiding was asked for, after the entries have been dealt with.
    UQuelvanDialogueEventWidget::ProcessPendingAction(Param);
}

void UQuelvanDialogueEventSetWidgetList::Finish(bool bCleanup)
{
    UQuelvanDialogueEventWidget::Finish(bCleanup);
    BroadcastFinished(this);
}
