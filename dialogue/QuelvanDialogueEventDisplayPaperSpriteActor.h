#pragma once

#include "QuelvanDialogueEventDisplayPaper2DActor.h"
#include "media/Paper2D.h"

struct FQuelvanDialogueEventPaperSpriteActorParameters : FQuelvanDialogueEventPaper2DActorParameters
{
    // Used only when it is in memory already.
    TSoftObjectPtr<UPaperSprite> PaperSprite;
};

// Puts a sprite (already in memory) on the paper sprite component of an actor found by name, and shows
// the actor.
class UQuelvanDialogueEventDisplayPaperSpriteActor : public UQuelvanDialogueEventDisplayPaper2DActor
{
    DECLARE_UCLASS(UQuelvanDialogueEventDisplayPaperSpriteActor, UQuelvanDialogueEventDisplayPaper2DActor,
                   "/Script/QuelvanDialogue")

public:
    FQuelvanDialogueEventPaperSpriteActorParameters EventParamImpl;

    FQuelvanDialogueEventPaperSpriteActorParameters GetEventParamImpl() const { return EventParamImpl; }

    void ProcessTick(float DeltaTime) override;
    // Hides the actor and the common lists when asked, then the base step.
    void ProcessPendingAction(const FQuelvanDialogueEventWaitPendingActionParameters& Param) override;
    // The sprite and its tint on the actor's sprite component (when it has one), then the actor shown and
    // moved; only when the sprite is in memory.
    void Display() override;
};
