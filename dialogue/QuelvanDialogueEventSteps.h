#pragma once

// The engine too: the event base reads it inline.
#include "QuelvanDialogueEngine.h"
#include "QuelvanDialogueEvent.h"
#include "QuelvanDialogueWidgetAppliers.h"

// What the event kinds share.

// A kind's pre-start, start and finished delegates, each with its native twin (broadcast right after it),
// for a delegate type whose first parameter is the event. Pre-start and start are followed by the
// process-wide notification of the same moment; the process-wide finished one comes from Finish itself.
template <typename TDelegate> class TQuelvanDialogueEventNotifications
{
public:
    TDelegate OnDialogueEventPreStart;
    TDelegate OnDialogueEventPreStartNative;
    TDelegate OnDialogueEventStart;
    TDelegate OnDialogueEventStartNative;
    TDelegate OnDialogueEventFinished;
    TDelegate OnDialogueEventFinishedNative;

protected:
    template <typename... TArgs> void BroadcastPreStart(UQuelvanDialogueEvent* Event, const TArgs&... Args)
    {
        OnDialogueEventPreStart.Broadcast(Event, Args...);
        OnDialogueEventPreStartNative.Broadcast(Event, Args...);
        UQuelvanDialogueEvent::OnAnyDialogueEventPreStart.Broadcast(Event);
    }
    template <typename... TArgs> void BroadcastStart(UQuelvanDialogueEvent* Event, const TArgs&... Args)
    {
        OnDialogueEventStart.Broadcast(Event, Args...);
        OnDialogueEventStartNative.Broadcast(Event, Args...);
        UQuelvanDialogueEvent::OnAnyDialogueEventStart.Broadcast(Event);
    }
    template <typename... TArgs> void BroadcastFinished(UQuelvanDialogueEvent* Event, const TArgs&... Args)
    {
        OnDialogueEventFinished.Broadcast(Event, Args...);
        OnDialogueEventFinishedNative.Broadcast(Event, Args...);
    }

    // The display step of a kind that shows one widget: between the pre-start and the start
    // notifications, a live target gets Show and the event's common lists are shown.
    template <typename TTarget, typename TShow>
    void DisplayTarget(UQuelvanDialogueEvent* Event, TTarget* InTarget, TShow&& Show)
    {
        // Held for the display: a handler may drop every other reference to it.
        const TObjectPtr<TTarget> Target = InTarget;
        BroadcastPreStart(Event, Target.Get());
        if (Target)
        {
            Show(*Target);
            Event->SetupWidgets(true);
        }
        BroadcastStart(Event, Target.Get());
    }
};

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
