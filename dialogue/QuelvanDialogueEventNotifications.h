#pragma once

#include "QuelvanDialogueEvent.h"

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

    // Public: the steps the kinds share (free templates) tell them too.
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
