#pragma once

#include "core/Rotator.h"
#include "core/Vector.h"
#include "media/Sound.h"
#include "world/EngineTypes.h"

#include <deque>

class UAudioComponent;
class USceneComponent;
class UWorld;

// One sound the device was asked to start.
struct FAudioDeviceStartedSound
{
    TWeakObjectPtr<USoundBase> Sound;
    FName SoundName;
    TWeakObjectPtr<UWorld> World;
    float VolumeMultiplier = 1.f;
    float PitchMultiplier = 1.f;
    // Seconds into the sound at which it starts.
    float StartTime = 0.f;
    bool bIsUISound = false;
    // The engine loop's time when it started.
    double StartedAtSeconds = 0.0;
    // How long it plays: the sound's duration from its start time, at its pitch; looping sounds play on.
    float PlayDuration = 0.f;
};

// Which of UGameplayStatics' spawn functions was called.
enum class EAudioSpawnFunction : uint8
{
    SpawnSound2D,
    SpawnSoundAtLocation,
    SpawnSoundAttached,
    SpawnDialogue2D,
    SpawnDialogueAtLocation,
    SpawnDialogueAttached,
};

// One call of a spawn function, with its arguments (those a function does not take keep their defaults)
// and what it answered. The objects are held weakly, so a record keeps nothing alive.
struct FAudioDeviceSpawnCall
{
    EAudioSpawnFunction Function = EAudioSpawnFunction::SpawnSound2D;
    TWeakObjectPtr<UWorld> World;
    TWeakObjectPtr<USoundBase> Sound;
    TWeakObjectPtr<UDialogueWave> Dialogue;
    TWeakObjectPtr<UDialogueVoice> Speaker;
    std::vector<TWeakObjectPtr<UDialogueVoice>> Targets;
    FVector Location;
    FRotator Rotation;
    float VolumeMultiplier = 1.f;
    float PitchMultiplier = 1.f;
    float StartTime = 0.f;
    TWeakObjectPtr<USoundConcurrency> Concurrency;
    TWeakObjectPtr<USoundAttenuation> Attenuation;
    TWeakObjectPtr<USceneComponent> AttachToComponent;
    FName AttachPointName;
    EAttachLocation::Type LocationType = EAttachLocation::KeepRelativeOffset;
    bool bStopWhenAttachedToDestroyed = false;
    bool bPersistAcrossLevelTransition = false;
    bool bAutoDestroy = false;
    // The new audio component, or none when the call answered null.
    TWeakObjectPtr<UAudioComponent> Result;
};

// The one audio device. There is no mixer: the device records every sound started and every spawn call,
// so that tests and a later mixer can see what was played, and tells from the sound's duration whether
// it still plays. It can be switched off, as on a machine without audio output: then nothing starts and
// every spawn answers null.
class FAudioDevice
{
public:
    static FAudioDevice& Get();

    // False, and nothing recorded, while the device is switched off.
    bool StartSound(const FAudioDeviceStartedSound& Started);
    // The most recent starts, oldest first; at most MaxRecorded are kept.
    const std::deque<FAudioDeviceStartedSound>& GetStartedSounds() const { return Started; }
    // Every start since the last Reset, including those no longer kept.
    uint64 GetNumStarted() const { return NumStarted; }
    // Sounds whose play time has not run out at the engine loop's current time.
    int32 GetNumPlaying() const;

    void RecordSpawnCall(const FAudioDeviceSpawnCall& Call);
    // The most recent spawn calls, oldest first; at most MaxRecorded are kept.
    const std::deque<FAudioDeviceSpawnCall>& GetSpawnCalls() const { return SpawnCalls; }

    // Whether there is a device to play on (on at start and after Reset).
    bool IsEnabled() const { return bEnabled; }
    void SetEnabled(bool bInEnabled) { bEnabled = bInEnabled; }

    // Forgets every record and switches the device on.
    void Reset();

    static constexpr size_t MaxRecorded = 4096;

private:
    std::deque<FAudioDeviceStartedSound> Started;
    std::deque<FAudioDeviceSpawnCall> SpawnCalls;
    uint64 NumStarted = 0;
    bool bEnabled = true;
};
