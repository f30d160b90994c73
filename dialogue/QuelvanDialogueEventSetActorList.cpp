/*
 * Applies a list of actor visibilities once, through the function library, and can finish in that
 * same tick. The pending action later walks the same list to hide the actors.
 */
#include "QuelvanDialogueEventSetActorList.h"

#include "QuelvanDialogueFunctionLibrary.h"

void UQuelvanDialogueEventSetActorList::ProcessTick(float /*DeltaTime*/)
{
    if (GetState() == 0)
    {
        Display();
        SetState(1);
    }
    // A second test rather than an else, so the state set just above is seen in this tick.
    if (GetState() == 1)
    {
        TryFinish();
    }
}

void UQuelvanDialogueEventSetActorList::Display()
{
    BroadcastPreStart(this);
    UQuelvanDialogueFunctionLibrary::SetActorListImpl(this, EventParamImpl);
    BroadcastStart(this);
}

void UQuelvanDialogueEventSetActorList::ProcessPendingAction(
    const FQuelvanDialogueEventWaitPendingActionParameters& Param)
{
    if (Param.bHideDialogueObject)
    {
        // The entry's bVisible plays no part here: an actor the list had already hidden is simply
        // hidden again.
        for (const FQuelvanDialogueEventSetActorParameters& Entry : EventParamImpl.ActorParamList)
        {
            SetActorVisibility(UQuelvanDialogueFunctionLibrary::GetActorFromNameWithComponent(
                                   this, Entry.ActorName, Entry.ActorComponentClass),
                               false, Entry.bVisibilityPropagateToChildren);
        }
        SetupWidgets(false);
    }
    UQuelvanDialogueEventActor::ProcessPendingAction(Param);
}

void UQuelvanDialogueEventSetActorList::Finish(bool bCleanup)
{
    UQuelvanDialogueEventActor::Finish(bCleanup);
    BroadcastFinished(this);
}
