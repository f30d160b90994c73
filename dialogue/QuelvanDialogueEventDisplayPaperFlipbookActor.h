#pragma once

#include "QuelvanDialogueEventDisplayPaper2DActor.h"
#include "media/Paper2D.h"

struct FQuelvanDialogueEventPaperFlipbookActorParameters : FQuelvanDialogueEventPaper2DActorParameters
{
    // Used only when it is in memory already.
    TSoftObjectPtr<UPaperFlipbook> PaperFlipbook;
    bool bLooping = true;
    float PlayRate = 1.f;
    // Applied with bPlaybackPosition, before the flipbook plays from its start.
    float Position = 0.f;
    bool bFireEvents = true;
    bool bPlaybackPosition = false;
    bool bReverse = false;
};

// Plays a flipbook (already in memory) on the paper flipbook component of an actor found by name, and
// shows the actor. A flipbook that does not loop holds the event, while it waits, until it stops playing.
class UQuelvanDialogueEventDisplayPaperFlipbookActor : public UQuelvanDialogueEventDisplayPaper2DActor
{
    DECLARE_UCLASS(UQuelvanDialogueEventDisplayPaperFlipbookActor, UQuelvanDialogueEventDisplayPaper2DActor,
                   "/Script/QuelvanDialogue")

public:
    FQuelvanDialogueEventPaperFlipbookActorParameters EventParamImpl;

    FQuelvanDialogueEventPaperFlipbookActorParameters GetEventParamImpl() const { return EventParamImpl; }

    void ProcessTick(float DeltaTime) override;
    // Hides the actor and the common lists when asked, then the base step.
    void ProcessPendingAction(const FQuelvanDialogueEventWaitPendingActionParameters& Param) override;
    // The base conditions, and the flipbook loops or the actor's flipbook component (if any) has stopped.
    bool IsReadyToFinish() override;
    // The flipbook and the playback options on the actor's flipbook component (when it has one), then
    // the actor shown and moved; only when the flipbook is in memory.
    void Display() override;
};
