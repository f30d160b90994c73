/*
 * Puts a sprite on an actor's paper sprite component through steps shared with the base class. The
 * tick and the pending action pass on the held actor pointer and the parameters; Display supplies
 * only the sprite-specific work, as a callback handed to DisplayPaper2D together with the sprite
 * condition.
 */
#include "QuelvanDialogueEventDisplayPaperSpriteActor.h"

#include "world/PaperSpriteComponent.h"

void UQuelvanDialogueEventDisplayPaperSpriteActor::ProcessTick(float /*DeltaTime*/)
{
    ProcessActorTick(TargetActorWeakPtr, EventParamImpl);
}

void UQuelvanDialogueEventDisplayPaperSpriteActor::ProcessPendingAction(
    const FQuelvanDialogueEventWaitPendingActionParameters& Param)
{
    HideActor(TargetActorWeakPtr.Get(), EventParamImpl, Param);
}

void UQuelvanDialogueEventDisplayPaperSpriteActor::Display()
{
    const FQuelvanDialogueEventPaperSpriteActorParameters& Param = EventParamImpl;
    UPaperSprite* Sprite = Param.PaperSprite.Get();
    DisplayPaper2D(Param, Sprite != nullptr,
                   [&Param, Sprite](AActor& Actor)
                   {
                       if (UPaperSpriteComponent* Component =
                               Actor.FindComponentByClass<UPaperSpriteComponent>())
                       {
                           Component->SetSprite(Sprite);
                           // With the switch off the component keeps the tint it already had, even
                           // one set by an earlier event.
                           if (Param.bSpriteColor)
                           {
                               Component->SetSpriteColor(Param.SpriteColor);
                           }
                       }
                   });
}
