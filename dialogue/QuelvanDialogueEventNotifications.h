#pragma once

#include "QuelvanDialogueEvent.h"

// The three notifications of an event kind, each a reflected delegate followed by its native twin, and
// the steps that tell them: before the display (then the process-wide pre-start notification), after it
// (then the process-wide start) and at the finish. TDelegate's first argument is the event; the kinds
// that show one target pass it as the second.
template <typename TDelegate> struct TQuelvanDialogueEventNotifications
{
    TDelegate OnDialogueEventPreStart;
    TDelegate OnDialogueEventPreStartNative;
    TDelegate OnDialogueEventStart;
    TDelegate OnDialogueEventStartNative;
    TDelegate OnDialogueEventFinished;
    TDelegate OnDialogueEventFinishedNative;

    template <typename... TArgs> void TellPreStart(UQuelvanDialogueEvent* Event, TArgs... Args)
    {
        OnDialogueEventPreStart.Broadcast(Event, Args...);
        OnDialogueEventPreStartNative.Broadcast(Event, Args...);
        UQuelvanDialogueEvent::OnAnyDialogueEventPreStart.Broadcast(Event);
    }
    template <typename... TArgs> void TellStart(UQuelvanDialogueEvent* Event, TArgs... Args)
    {
        OnDialogueEventStart.Broadcast(Event, Args...);
        OnDialogueEventStartNative.Broadcast(Event, Args...);
        UQuelvanDialogueEvent::OnAnyDialogueEventStart.Broadcast(Event);
    }
    template <typename... TArgs> void TellFinished(UQuelvanDialogueEvent* Event, TArgs... Args)
    {
        OnDialogueEventFinished.Broadcast(Event, Args...);
        OnDialogueEventFinishedNative.Broadcast(Event, Args...);
    }
};
