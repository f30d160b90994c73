/*
 * Runs a sequence's clock from its actor's ticks. CreateLevelSequencePlayer spawns the actor,
 * whose constructor makes the player, and then gives that player its sequence and settings. Play
 * lets the clock run, and Update advances it on each tick, counts loops and reports the end. The
 * bAtEnd flag separates a finished sequence, which Play rewinds, from a paused one, which resumes
 * where it was.
 */
#include "world/LevelSequence.h"

#include "world/World.h"

#include <cmath>

void UMovieSceneSequencePlayer::Initialize(ULevelSequence* InSequence,
                                           const FMovieSceneSequencePlaybackSettings& InSettings)
{
    Sequence = InSequence;
    Settings = InSettings;
    // A negative, infinite or NaN start time becomes 0.
    CurrentTime = std::isfinite(InSettings.StartTime) ? FMath::Max(InSettings.StartTime, 0.f) : 0.f;
    CompletedLoops = 0;
    bAtEnd = false;
    bPlaying = false;
}

void UMovieSceneSequencePlayer::Play()
{
    if (!Sequence)
    {
        return;
    }
    if (bAtEnd)
    {
        CurrentTime = 0.f;
        CompletedLoops = 0;
        bAtEnd = false;
    }
    bPlaying = true;
    OnPlay.Broadcast();
}

void UMovieSceneSequencePlayer::Stop()
{
    // Read before the reset, so OnStop fires only if playback was running.
    const bool bWasPlaying = bPlaying;
    bPlaying = false;
    CurrentTime = 0.f;
    CompletedLoops = 0;
    bAtEnd = false;
    if (bWasPlaying)
    {
        OnStop.Broadcast();
    }
}

void UMovieSceneSequencePlayer::Update(float DeltaSeconds)
{
    if (!bPlaying || !Sequence)
    {
        return;
    }
    const float Length = FMath::Max(Sequence->Duration, 0.f);
    const float Step = DeltaSeconds * Settings.PlayRate;
    // A negative or non-finite step counts as 0, so time never runs backwards here.
    CurrentTime += std::isfinite(Step) ? FMath::Max(Step, 0.f) : 0.f;
    // One long step can cross several loops. With a length of 2, one extra loop and a time of 4.5,
    // the first pass leaves 2.5 and the second finishes at 2.
    while (CurrentTime >= Length)
    {
        const bool bForever = Settings.LoopCount.Value < 0;
        if (!bForever && CompletedLoops >= Settings.LoopCount.Value)
        {
            CurrentTime = Length;
            bPlaying = false;
            bAtEnd = true;
            // Broadcast after the state is settled, so a handler may call Play and restart from 0.
            OnFinished.Broadcast();
            return;
        }
        ++CompletedLoops;
        if (!(Length > 0.f))
        {
            // An empty sequence that loops forever would never leave this loop.
            CurrentTime = 0.f;
            break;
        }
        CurrentTime -= Length;
    }
}

ULevelSequencePlayer*
ULevelSequencePlayer::CreateLevelSequencePlayer(UObject* WorldContextObject, ULevelSequence* LevelSequence,
                                                FMovieSceneSequencePlaybackSettings Settings,
                                                ALevelSequenceActor*& OutActor)
{
    UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
    if (!World || !LevelSequence)
    {
        return nullptr;
    }
    ALevelSequenceActor* Actor = World->SpawnActor<ALevelSequenceActor>(ALevelSequenceActor::StaticClass());
    if (!Actor)
    {
        return nullptr;
    }
    Actor->SequencePlayer->Initialize(LevelSequence, Settings);
    OutActor = Actor;
    return Actor->SequencePlayer.Get();
}

ALevelSequenceActor::ALevelSequenceActor()
{
    PrimaryActorTick.bCanEverTick = true;
    SequencePlayer = NewObject<ULevelSequencePlayer>(this, FName("AnimationPlayer"));
}

void ALevelSequenceActor::Tick(float DeltaSeconds)
{
    AActor::Tick(DeltaSeconds);
    if (SequencePlayer)
    {
        SequencePlayer->Update(DeltaSeconds);
    }
}
