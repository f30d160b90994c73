/*
 * Drives a skeletal mesh actor through one animation: the tick uses the shared actor step, Display
 * loads the assets and starts playback between two notifications, and IsReadyToFinish polls the
 * component for the end. The actor is held weakly and resolved afresh at each use, so it may turn
 * out null at any of them.
 */
#include "QuelvanDialogueEventDisplaySkeletalMeshActor.h"

void UQuelvanDialogueEventDisplaySkeletalMeshActor::ProcessTick(float /*DeltaTime*/)
{
    ProcessActorTick(TargetActorWeakPtr, EventParamImpl);
}

void UQuelvanDialogueEventDisplaySkeletalMeshActor::ProcessPendingAction(
    const FQuelvanDialogueEventWaitPendingActionParameters& Param)
{
    HideActor(TargetActorWeakPtr.Get(), EventParamImpl, Param);
}

void UQuelvanDialogueEventDisplaySkeletalMeshActor::Finish(bool bCleanup)
{
    UQuelvanDialogueEventActor::Finish(bCleanup);
    BroadcastFinished(this, TargetActorWeakPtr.Get());
}

bool UQuelvanDialogueEventDisplaySkeletalMeshActor::IsReadyToFinish()
{
    if (!UQuelvanDialogueEventActor::IsReadyToFinish())
    {
        return false;
    }
    const AActor* Actor = TargetActorWeakPtr.Get();
    const USkeletalMeshComponent* Component =
        Actor ? Actor->FindComponentByClass<USkeletalMeshComponent>() : nullptr;
    // A looping animation does not stop by itself, so it adds no wait; an actor that is gone or
    // has no such component leaves nothing to wait for either.
    return EventParamImpl.bLooping || !Component || !Component->IsPlaying();
}

void UQuelvanDialogueEventDisplaySkeletalMeshActor::Display()
{
    const FQuelvanDialogueEventSkeletalMeshActorParameters& Param = EventParamImpl;
    BroadcastPreStart(this, TargetActorWeakPtr.Get());
    // Resolved again after the broadcast, because a pre-start handler may have destroyed the
    // actor.
    if (AActor* Actor = TargetActorWeakPtr.Get())
    {
        if (USkeletalMeshComponent* Component = Actor->FindComponentByClass<USkeletalMeshComponent>())
        {
            if (USkeletalMesh* Mesh = Param.SkeletalMesh.LoadSynchronous())
            {
                Component->SetSkeletalMesh(Mesh, Param.bReInitPose);
            }
            if (UAnimationAsset* Animation = Param.AnimationAsset.LoadSynchronous())
            {
                // Single-node mode comes first: the animation and play rate set next act on the
                // single-node instance.
                Component->SetAnimationMode(EAnimationMode::AnimationSingleNode);
                Component->SetAnimation(Animation);
                Component->SetPlayRate(Param.PlayRate);
            }
            if (Param.bPlaybackPosition)
            {
                Component->SetPosition(float(Param.Position), Param.bFireEvents);
            }
            else
            {
                Component->SetPosition(0.f, true);
            }
            Component->Play(Param.bLooping);
        }
        ShowActor(Actor, Param);
    }

    BroadcastStart(this, TargetActorWeakPtr.Get());
}
