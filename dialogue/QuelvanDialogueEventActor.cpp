/*
 * Shares one find, show and hide sequence among event kinds whose target is an actor in the level.
 * ProcessActorTick looks the target up and calls the kind's Display, ShowActor applies visibility,
 * transform and widgets, and HideActor takes the visibility back when the pending action asks for
 * it.
 */
#include "QuelvanDialogueEventActor.h"

#include "QuelvanDialogueFunctionLibrary.h"

void UQuelvanDialogueEventActor::SetActorVisibility(AActor* Actor, bool bVisible, bool bPropagateToChildren)
{
    // Actors without a root have nothing to show or hide; their other steps still run.
    if (USceneComponent* Root = Actor ? Actor->GetRootComponent() : nullptr)
    {
        Root->SetVisibility(bVisible, bPropagateToChildren);
    }
}

void UQuelvanDialogueEventActor::ProcessActorTick(TWeakObjectPtr<AActor>& TargetActor,
                                                  const FQuelvanDialogueEventActorImplementParameters& Param)
{
    if (GetState() == 0)
    {
        if (!TargetActor.IsValid())
        {
            TargetActor = UQuelvanDialogueFunctionLibrary::GetActorFromNameWithComponent(
                this, Param.ActorName, Param.ActorComponentClass);
        }
        if (!TargetActor.IsValid())
        {
            Finish(true);
            return;
        }
        Display();
        SetState(1);
    }
    // Tested again rather than with else, so the tick that displays the actor also tries to
    // finish: an event that does not wait is shown and finished in one tick.
    if (GetState() == 1)
    {
        TryFinish();
    }
}

void UQuelvanDialogueEventActor::ShowActor(AActor* Actor,
                                           const FQuelvanDialogueEventActorImplementParameters& Param)
{
    SetActorVisibility(Actor, true, Param.bVisibilityPropagateToChildren);
    if (Param.bRenderTransform && Actor)
    {
        // With bSweep, a blocking collision can stop the move short of RenderTransform.
        Actor->SetActorTransform(Param.RenderTransform, Param.bSweep, nullptr, ETeleportType::None);
    }
    SetupWidgets(true);
}

void UQuelvanDialogueEventActor::HideActor(
    AActor* Actor, const FQuelvanDialogueEventActorImplementParameters& Param,
    const FQuelvanDialogueEventWaitPendingActionParameters& PendingParam)
{
    if (PendingParam.bHideDialogueObject)
    {
        SetActorVisibility(Actor, false, Param.bVisibilityPropagateToChildren);
        SetupWidgets(false);
    }
    // The qualified name bypasses virtual dispatch, so a kind's override that calls HideActor is
    // not entered again. The broadcast happens whether or not anything was hidden.
    UQuelvanDialogueEvent::ProcessPendingAction(PendingParam);
}
