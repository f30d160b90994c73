#pragma once

#include "media/Sound.h"

#include <deque>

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

// The one audio device. There is no mixer: the device records every sound started, so that tests and a
// later mixer can see what was played, and tells from the sound's duration whether it still plays.
class FAudioDevice
{
public:
    static FAudioDevice& Get();

    void StartSound(const FAudioDeviceStartedSound& Started);
    // The most recent starts, oldest first; at most MaxRecorded are kept.
    const std::deque<FAudioDeviceStartedSound>& GetStartedSounds() const { return Started; }
    // Every start since the last Reset, including those no longer kept.
    uint64 GetNumStarted() const { return NumStarted; }
    // Sounds whose play time has not run out at the engine loop's current time.
    int32 GetNumPlaying() const;
    void Reset();

    static constexpr size_t MaxRecorded = 4096;

private:
    std::deque<FAudioDeviceStartedSound> Started;
    uint64 NumStarted = 0;
};
