#pragma once

// The engine too: the event base reads it inline.
#include "QuelvanDialogueEngine.h"
#include "QuelvanDialogueEvent.h"
#include "QuelvanDialogueEventNotifications.h"
#include "QuelvanDialogueWidgetAppliers.h"

// What the event kinds share.

// The step of a kind that shows one target. Not started: the target is found (Find) when none is held;
// a target is displayed and the event runs, from its next tick; without one the event finishes at once
// with cleanup. Running: it finishes when it can (TryFinish).
template <typename TEvent, typename TTarget, typename TFind>
void TickDisplayEvent(TEvent& Event, TWeakObjectPtr<TTarget>& Target, TFind&& Find)
{
    if (Event.GetState() == 0)
    {
        if (!Target.IsValid())
        {
            Target = Find();
        }
        if (Target.IsValid())
        {
            Event.Display();
            Event.SetState(1);
        }
        else
        {
            Event.Finish(true);
        }
    }
    else if (Event.GetState() == 1)
    {
        Event.TryFinish();
    }
}

// The pending action of a kind that shows one widget: when asked to hide, the target (with the
// visibility switches of the kind's parameters; none for no target) and the common lists are hidden;
// then the base step.
inline void HideForPendingAction(UQuelvanDialogueEvent& Event, UWidget* Target,
                                 const FQuelvanDialogueEventWidgetImplementParameters& EventParamImpl,
                                 const FQuelvanDialogueEventWaitPendingActionParameters& Param)
{
    if (Param.bHideDialogueObject)
    {
        ApplyWidgetVisibilityParam(Target, ESlateVisibility::Hidden, EventParamImpl, false);
        Event.SetupWidgets(false);
    }
    Event.UQuelvanDialogueEvent::ProcessPendingAction(Param);
}
