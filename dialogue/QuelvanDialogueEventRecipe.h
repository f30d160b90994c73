#pragma once

#include "QuelvanDialogueEngine.h"
#include "object/Class.h"

// The steps every dialogue event factory ends with, once its checks have passed: an event of the kind
// with the engine as outer (named ObjectName, or a name the engine chooses when that is None), the
// common parameters, a copy of the kind's parameters and the wait flag; then the engine appends and
// initialises it and ticks again. Null only when the object cannot be made.
template <typename TEvent>
TEvent*
AddNewDialogueEvent(UQuelvanDialogueEngine& Engine, const decltype(TEvent::EventParamImpl)& EventParamImpl,
                    bool bWaitPendingEventAction,
                    const FQuelvanDialogueEventParameters& EventParam = FQuelvanDialogueEventParameters(),
                    FName ObjectName = NAME_None)
{
    TEvent* Event = NewObject<TEvent>(&Engine, TEvent::StaticClass(), ObjectName);
    if (!Event)
    {
        return nullptr;
    }
    Event->SetEventParam(EventParam);
    Event->EventParamImpl = EventParamImpl;
    Event->bWaitPendingEventAction = bWaitPendingEventAction;
    Engine.AddDialogueEvent(Event);
    return Event;
}
