/*
 * Plays a paper flipbook on an actor's component and decides when that playback lets the event
 * finish. The tick finds the actor, the display sets up the component, and IsReadyToFinish looks
 * the component up again on each call instead of storing it.
 */
#include "QuelvanDialogueEventDisplayPaperFlipbookActor.h"

#include "world/PaperFlipbookComponent.h"

void UQuelvanDialogueEventDisplayPaperFlipbookActor::ProcessTick(float /*DeltaTime*/)
{
    ProcessActorTick(TargetActorWeakPtr, EventParamImpl);
}

void UQuelvanDialogueEventDisplayPaperFlipbookActor::ProcessPendingAction(
    const FQuelvanDialogueEventWaitPendingActionParameters& Param)
{
    HideActor(TargetActorWeakPtr.Get(), EventParamImpl, Param);
}

bool UQuelvanDialogueEventDisplayPaperFlipbookActor::IsReadyToFinish()
{
    if (!UQuelvanDialogueEventDisplayPaper2DActor::IsReadyToFinish())
    {
        return false;
    }
    const AActor* Actor = TargetActorWeakPtr.Get();
    const UPaperFlipbookComponent* Component =
        Actor ? Actor->FindComponentByClass<UPaperFlipbookComponent>() : nullptr;
    // A looping flipbook does not stop by itself, so it is not waited for. A missing actor or
    // component also counts as done, or the event could never finish.
    return EventParamImpl.bLooping || !Component || !Component->IsPlaying();
}

void UQuelvanDialogueEventDisplayPaperFlipbookActor::Display()
{
    const FQuelvanDialogueEventPaperFlipbookActorParameters& Param = EventParamImpl;
    UPaperFlipbook* Flipbook = Param.PaperFlipbook.Get();
    DisplayPaper2D(Param, Flipbook != nullptr,
                   [&Param, Flipbook](AActor& Actor)
                   {
                       UPaperFlipbookComponent* Component =
                           Actor.FindComponentByClass<UPaperFlipbookComponent>();
                       // Without a component nothing is played, yet DisplayPaper2D still goes on
                       // to show the actor.
                       if (!Component)
                       {
                           return;
                       }
                       Component->SetFlipbook(Flipbook);
                       if (Param.bSpriteColor)
                       {
                           Component->SetSpriteColor(Param.SpriteColor);
                       }
                       Component->SetLooping(Param.bLooping);
                       Component->SetPlayRate(Param.PlayRate);
                       if (Param.bPlaybackPosition)
                       {
                           Component->SetPlaybackPosition(Param.Position, Param.bFireEvents);
                       }
                       Component->PlayFromStart();
                       // Has to follow PlayFromStart, which sets the direction back to forward.
                       if (Param.bReverse)
                       {
                           Component->Reverse();
                       }
                   });
}
