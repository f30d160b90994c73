#pragma once

#include "QuelvanDialogueScene.h"
#include "QuelvanSceneManager.h"

// The per-frame step that the change-, push- and pop-scene events share. On the first tick, with the
// dialogue scene's manager and nothing queued on it: the pre-start notifications, Request (which asks the
// manager and, when the manager accepts, takes the kind's own steps; it answers the manager's event, or
// null), the start notifications, and the event runs. Then, in that tick and every later one, the event
// finishes with cleanup once it has no scene event or its scene event is over. So an event that asked
// for nothing (no manager, something queued) finishes at once without start notifications, and one that
// the manager refused finishes at once after them.
template <typename TEvent, typename TRequest> void ProcessSceneRequestTick(TEvent& Event, TRequest&& Request)
{
    if (Event.GetState() == 0)
    {
        Event.SceneEventWeakPtr.Reset();
        AQuelvanDialogueScene* Scene = Event.GetDialogueScene();
        AQuelvanSceneManager* Manager = Scene ? Scene->GetSceneManager() : nullptr;
        if (Manager && Manager->SceneEventList.empty())
        {
            Event.BroadcastPreStart(&Event);
            Event.SceneEventWeakPtr = Request(*Manager, *Scene);
            Event.BroadcastStart(&Event);
            Event.SetState(1);
        }
    }
    if (!Event.IsFinished())
    {
        const UQuelvanSceneEvent* SceneEvent = Event.SceneEventWeakPtr.Get();
        if (!SceneEvent || SceneEvent->IsFinished())
        {
            Event.Finish(true);
        }
    }
}

// Whether the class may be asked for: only dialogue-scene classes are, any other is passed on as null.
inline UClass* DialogueSceneClassOrNull(UClass* SceneClass)
{
    return SceneClass && SceneClass->IsChildOf(AQuelvanDialogueScene::StaticClass()) ? SceneClass : nullptr;
}
