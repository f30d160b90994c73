/*
 * Plays a level sequence and waits for its player to report the end. The tick's callback creates
 * the sequence actor, Display binds the finish handler and starts the player, and the handler sets
 * the flag that IsReadyToFinish polls. Cleanup removes the binding again.
 */
#include "QuelvanDialogueEventPlayLevelSequence.h"

void UQuelvanDialogueEventPlayLevelSequence::ProcessTick(float /*DeltaTime*/)
{
    TickDisplayEvent(*this, LevelSequenceActorWeakPtr,
                     [this]() -> ALevelSequenceActor*
                     {
                         ALevelSequenceActor* Actor = nullptr;
                         if (ULevelSequence* Sequence = EventParamImpl.LevelSequence.LoadSynchronous())
                         {
                             ULevelSequencePlayer::CreateLevelSequencePlayer(
                                 this, Sequence, EventParamImpl.PlaybackSettings, Actor);
                         }
                         return Actor;
                     });
}

void UQuelvanDialogueEventPlayLevelSequence::Display()
{
    // A strong reference, so that the actor is not garbage collected while the handlers run and
    // playback starts.
    const TObjectPtr<ALevelSequenceActor> Actor = LevelSequenceActorWeakPtr.Get();
    BroadcastPreStart(this, Actor.Get());
    // Cleared before Play: on a replay the flag is still true from the last run and would let the
    // event end at once.
    bLevelSequenceFinished = false;
    if (ULevelSequencePlayer* Player = Actor ? Actor->SequencePlayer.Get() : nullptr)
    {
        // Removing first keeps a single binding when Display runs again without a Cleanup in
        // between; adding the same dynamic binding twice is an error.
        Player->OnFinished.RemoveDynamic(this,
                                         &UQuelvanDialogueEventPlayLevelSequence::OnLevelSequenceFinished);
        Player->OnFinished.AddDynamic(this, &UQuelvanDialogueEventPlayLevelSequence::OnLevelSequenceFinished);
        Player->Play();
    }
    BroadcastStart(this, Actor.Get());
}

void UQuelvanDialogueEventPlayLevelSequence::OnLevelSequenceFinished()
{
    bLevelSequenceFinished = true;
}

bool UQuelvanDialogueEventPlayLevelSequence::IsReadyToFinish()
{
    return UQuelvanDialogueEvent::IsReadyToFinish() && bLevelSequenceFinished;
}

void UQuelvanDialogueEventPlayLevelSequence::Cleanup()
{
    UQuelvanDialogueEvent::Cleanup();
    const ALevelSequenceActor* Actor = LevelSequenceActorWeakPtr.Get();
    if (ULevelSequencePlayer* Player = Actor ? Actor->SequencePlayer.Get() : nullptr)
    {
        Player->OnFinished.RemoveDynamic(this,
                                         &UQuelvanDialogueEventPlayLevelSequence::OnLevelSequenceFinished);
    }
}

void UQuelvanDialogueEventPlayLevelSequence::Finish(bool bCleanup)
{
    UQuelvanDialogueEvent::Finish(bCleanup);
    BroadcastFinished(this, LevelSequenceActorWeakPtr.Get());
}
