/*
 * Polls the engine's pending events each tick and, when all are done, finishes itself and hands
 * its parameters to the engine to release them. The engine's list is the shared state, read both
 * by the tick and by the finish.
 */
#include "QuelvanDialogueEventWaitPendingAction.h"

#include "QuelvanDialogueEngine.h"

void UQuelvanDialogueEventWaitPendingAction::ProcessTick(float /*DeltaTime*/)
{
    if (GetState() == 0)
    {
        OnDialogueEventStart.Broadcast(this);
        OnDialogueEventStartNative.Broadcast(this);
        OnAnyDialogueEventStart.Broadcast(this);
        SetState(1);
    }
    if (GetState() != 1)
    {
        return;
    }
    // Held: the engine may go while the events answer.
    const TObjectPtr<UQuelvanDialogueEngine> Engine = GetDialogueEngine();
    bool bAllDone = true;
    if (Engine)
    {
        // The loop walks a copy, so an event that changes the engine's list while answering does
        // not invalidate it.
        for (const TObjectPtr<UQuelvanDialogueEvent>& Event :
             std::vector(Engine->GetPendingActionDialogueEventList()))
        {
            // Every event is asked, also after one has answered no.
            const bool bReady = Event->IsReadyToFinish();
            bAllDone = (bReady || Event->IsFinishedWithCleanup()) && bAllDone;
        }
    }
    if (!bAllDone)
    {
        return;
    }
    // Finishing comes first because it cleans up the events still in the list, which the release
    // then empties.
    Finish(true);
    if (Engine)
    {
        Engine->ProcessPendingActionList(EventParamImpl);
    }
}

void UQuelvanDialogueEventWaitPendingAction::Finish(bool bCleanup)
{
    UQuelvanDialogueEvent::Finish(bCleanup);
    if (const UQuelvanDialogueEngine* Engine = GetDialogueEngine())
    {
        // Again a copy, in case a cleanup alters the list.
        for (const TObjectPtr<UQuelvanDialogueEvent>& Event :
             std::vector(Engine->GetPendingActionDialogueEventList()))
        {
            Event->Cleanup();
        }
    }
    OnDialogueEventFinished.Broadcast(this);
    OnDialogueEventFinishedNative.Broadcast(this);
}
