#pragma once

#include "QuelvanDialogueEventSteps.h"
#include "world/LevelSequence.h"

struct FQuelvanDialogueEventPlayLevelSequenceParameters : FQuelvanDialogueEventImplementParameters
{
    TSoftObjectPtr<ULevelSequence> LevelSequence;
    FMovieSceneSequencePlaybackSettings PlaybackSettings;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuelvanDialogueLevelSequenceEvent, UQuelvanDialogueEvent*,
                                             InDialogueEvent, ALevelSequenceActor*, InLevelSequenceActor);

// Plays a level sequence (a cutscene) through a sequence actor it spawns on its first display and keeps
// for later displays (a replay plays it again). The event is ready once the player reports the end of its
// last loop. The actor stays in the level afterwards. A sequence that does not load, or for which no
// player is made, finishes the event at once with cleanup.
class UQuelvanDialogueEventPlayLevelSequence
    : public UQuelvanDialogueEvent,
      public TQuelvanDialogueEventNotifications<FOnQuelvanDialogueLevelSequenceEvent>
{
    DECLARE_UCLASS(UQuelvanDialogueEventPlayLevelSequence, UQuelvanDialogueEvent, "/Script/QuelvanDialogue")

public:
    FQuelvanDialogueEventPlayLevelSequenceParameters EventParamImpl;

    FQuelvanDialogueEventPlayLevelSequenceParameters GetEventParamImpl() const { return EventParamImpl; }
    ALevelSequenceActor* GetLevelSequenceActor() const { return LevelSequenceActorWeakPtr.Get(); }
    bool IsLevelSequenceFinished() const { return bLevelSequenceFinished; }
    // Bound to the sequence player's OnFinished while the event displays.
    void OnLevelSequenceFinished();

    // Not started: makes the sequence actor when it has none and displays it, or finishes at once
    // without one. Running: TryFinish.
    void ProcessTick(float DeltaTime) override;
    // The base finish, then OnDialogueEventFinished and its twin.
    void Finish(bool bCleanup) override;
    // The base conditions and the sequence's end.
    bool IsReadyToFinish() override;
    // The base cleanup, then the player's OnFinished no longer heard.
    void Cleanup() override;
    // Plays the sequence (from its start when it has played to its end) between the notifications.
    virtual void Display();

private:
    bool bLevelSequenceFinished = false;
    TWeakObjectPtr<ALevelSequenceActor> LevelSequenceActorWeakPtr;
};
