#pragma once

#include "QuelvanDialogueEventActor.h"
#include "QuelvanDialogueEventNotifications.h"
#include "world/SkeletalMeshComponent.h"

struct FQuelvanDialogueEventSkeletalMeshActorParameters : FQuelvanDialogueEventActorImplementParameters
{
    // Both loaded when the event displays; a missing one leaves the component's own.
    TSoftObjectPtr<USkeletalMesh> SkeletalMesh;
    TSoftObjectPtr<UAnimationAsset> AnimationAsset;
    // Seconds into the animation, applied with bPlaybackPosition (else the animation starts at 0).
    int32 Position = 0;
    float PlayRate = 1.f;
    bool bReInitPose = true;
    bool bLooping = true;
    bool bFireEvents = true;
    bool bPlaybackPosition = false;
    // Carried for scripts; not read.
    bool bReverse = false;
};

// Plays an animation on the skeletal mesh component of an actor found by name, and shows the actor. The
// component plays whether or not the event names a mesh or an animation: without an animation it replays
// the single-node animation it had. An animation that does not loop holds the event, while it waits,
// until it stops playing.
class UQuelvanDialogueEventDisplaySkeletalMeshActor
    : public UQuelvanDialogueEventActor,
      public TQuelvanDialogueEventNotifications<FOnQuelvanDialogueActorEvent>
{
    DECLARE_UCLASS(UQuelvanDialogueEventDisplaySkeletalMeshActor, UQuelvanDialogueEventActor,
                   "/Script/QuelvanDialogue")

public:
    FQuelvanDialogueEventSkeletalMeshActorParameters EventParamImpl;
    // The actor, once found.
    TWeakObjectPtr<AActor> TargetActorWeakPtr;

    FQuelvanDialogueEventSkeletalMeshActorParameters GetEventParamImpl() const { return EventParamImpl; }

    void ProcessTick(float DeltaTime) override;
    // Hides the actor and the common lists when asked, then the base step.
    void ProcessPendingAction(const FQuelvanDialogueEventWaitPendingActionParameters& Param) override;
    // The base finish, then OnDialogueEventFinished and its twin (with the actor, or null).
    void Finish(bool bCleanup) override;
    // The base conditions, and the animation loops or the actor's skeletal mesh component (if any) has
    // stopped.
    bool IsReadyToFinish() override;
    // Mesh, animation, position and play on the actor's skeletal mesh component (when it has one), then
    // the actor shown and moved.
    void Display() override;
};
