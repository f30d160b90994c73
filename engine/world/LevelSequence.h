#pragma once

#include "object/Delegate.h"
#include "world/Actor.h"

// A cinematic: here only its length matters.
class ULevelSequence : public UObject
{
    DECLARE_UCLASS(ULevelSequence, UObject, "/Script/LevelSequence")

public:
    float Duration = 1.f;
};

struct FMovieSceneSequenceLoopCount
{
    // Extra plays after the first; -1 plays forever.
    int32 Value = 0;
};

struct FMovieSceneSequencePlaybackSettings
{
    FMovieSceneSequenceLoopCount LoopCount;
    float PlayRate = 1.f;
    float StartTime = 0.f;
    bool bAutoPlay = false;
    bool bPauseAtEnd = false;
    bool bDisableMovementInput = false;
    bool bDisableLookAtInput = false;
    bool bHidePlayer = false;
    bool bHideHud = false;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnMovieSceneSequencePlayerEvent)

// Plays a sequence with the world's (dilated) time times its play rate. At the end of its last loop it
// stops and reports OnFinished once; a later Play plays it again from the start.
class UMovieSceneSequencePlayer : public UObject
{
    DECLARE_UCLASS(UMovieSceneSequencePlayer, UObject, "/Script/MovieScene")

public:
    void Initialize(ULevelSequence* InSequence, const FMovieSceneSequencePlaybackSettings& InSettings);
    void Play();
    void Pause() { bPlaying = false; }
    void Stop();
    bool IsPlaying() const { return bPlaying; }
    float GetCurrentTime() const { return CurrentTime; }
    void SetPlayRate(float InPlayRate) { Settings.PlayRate = InPlayRate; }
    float GetPlayRate() const { return Settings.PlayRate; }
    // Advances by the given world seconds; the sequence actor calls it every tick.
    void Update(float DeltaSeconds);

    FOnMovieSceneSequencePlayerEvent OnPlay;
    FOnMovieSceneSequencePlayerEvent OnStop;
    FOnMovieSceneSequencePlayerEvent OnFinished;

private:
    TObjectPtr<ULevelSequence> Sequence;
    FMovieSceneSequencePlaybackSettings Settings;
    float CurrentTime = 0.f;
    int32 CompletedLoops = 0;
    bool bPlaying = false;
    bool bAtEnd = false;
};

class ULevelSequencePlayer : public UMovieSceneSequencePlayer
{
    DECLARE_UCLASS(ULevelSequencePlayer, UMovieSceneSequencePlayer, "/Script/LevelSequence")

public:
    // Spawns a sequence actor in the context object's world and returns its player; null without a
    // world or a sequence.
    static ULevelSequencePlayer* CreateLevelSequencePlayer(UObject* WorldContextObject,
                                                           ULevelSequence* LevelSequence,
                                                           FMovieSceneSequencePlaybackSettings Settings,
                                                           class ALevelSequenceActor*& OutActor);
};

class ALevelSequenceActor : public AActor
{
    DECLARE_UCLASS(ALevelSequenceActor, AActor, "/Script/LevelSequence")

public:
    ALevelSequenceActor();
    void Tick(float DeltaSeconds) override;

    TObjectPtr<ULevelSequencePlayer> SequencePlayer;
};
