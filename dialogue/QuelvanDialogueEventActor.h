#pragma once

#include "QuelvanDialogueEngine.h"
#include "QuelvanDialogueEvent.h"
#include "core/Transform.h"
#include "world/Actor.h"

class UActorComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuelvanDialogueActorEvent, UQuelvanDialogueEvent*,
                                             InDialogueEvent, AActor*, InDialogueActionTarget);

// An actor that stands in the level, found by its object name and a component class it must own, and how
// it is shown.
struct FQuelvanDialogueEventActorImplementParameters : FQuelvanDialogueEventImplementParameters
{
    // Carried with the parameters; not read by the event kinds.
    FSoftObjectPath Map;
    TSubclassOf<UActorComponent> ActorComponentClass;
    FName ActorName;
    // The actor's world transform, applied with bRenderTransform (swept with bSweep).
    FTransform RenderTransform;
    bool bSweep = false;
    bool bRenderTransform = false;
    // Visibility changes of the root component also reach its attached children.
    bool bVisibilityPropagateToChildren = true;
};

// The base of the event kinds that show actors.
class UQuelvanDialogueEventActor : public UQuelvanDialogueEvent
{
    DECLARE_UCLASS_FLAGS(UQuelvanDialogueEventActor, UQuelvanDialogueEvent, "/Script/QuelvanDialogue",
                         CLASS_Abstract)

public:
    // The kind's display step; empty here.
    virtual void Display() {}

    // The visibility of the actor's root component; nothing for a null actor or one without a root.
    static void SetActorVisibility(AActor* Actor, bool bVisible, bool bPropagateToChildren);

protected:
    // The per-frame step of the kinds that show one actor: the first tick finds the actor (once; a target
    // that is gone is looked up again), displays it and takes the running step, or finishes with cleanup
    // when there is none; a running tick tries to finish.
    void ProcessActorTick(TWeakObjectPtr<AActor>& TargetActor,
                          const FQuelvanDialogueEventActorImplementParameters& Param);
    // What a shown actor gets after its asset: its root visible, its transform when switched on, and the
    // common lists.
    void ShowActor(AActor* Actor, const FQuelvanDialogueEventActorImplementParameters& Param);
    // The pending-action step of the kinds that show one actor: when asked to hide, the actor's root and
    // the common lists are hidden; then the base step.
    void HideActor(AActor* Actor, const FQuelvanDialogueEventActorImplementParameters& Param,
                   const FQuelvanDialogueEventWaitPendingActionParameters& PendingParam);
};
