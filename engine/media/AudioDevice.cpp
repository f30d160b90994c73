/*
 * Keeps bounded logs of started sounds and spawn calls. StartSound stamps an entry with the engine
 * time and its play length, and GetNumPlaying later compares both with the same clock, so nobody
 * has to report that a sound ended.
 */
#include "media/AudioDevice.h"

#include "EngineLoop.h"
#include "core/MathUtility.h"

FAudioDevice& FAudioDevice::Get()
{
    static auto* Device = new FAudioDevice();
    return *Device;
}

bool FAudioDevice::StartSound(const FAudioDeviceStartedSound& InStarted)
{
    if (!bEnabled)
    {
        return false;
    }
    FAudioDeviceStartedSound Entry = InStarted;
    Entry.StartedAtSeconds = FEngineLoop::GetTimeSeconds();
    if (const USoundBase* Sound = Entry.Sound.Get())
    {
        const float Duration = Sound->GetDuration();
        // A pitch of zero or below counts as 1, so the division is defined. A 10 s sound started
        // at 4 s with pitch 2 plays (10 - 4) / 2 = 3 s.
        const float Pitch = Entry.PitchMultiplier > 0.f ? Entry.PitchMultiplier : 1.f;
        Entry.PlayDuration = Sound->IsLooping() ? INDEFINITELY_LOOPING_DURATION
                                                : FMath::Max(0.f, Duration - Entry.StartTime) / Pitch;
    }
    // An entry dropped here no longer counts in GetNumPlaying, while NumStarted keeps it.
    if (Started.size() >= MaxRecorded)
    {
        Started.pop_front();
    }
    Started.push_back(Entry);
    ++NumStarted;
    return true;
}

int32 FAudioDevice::GetNumPlaying() const
{
    const double Now = FEngineLoop::GetTimeSeconds();
    int32 Count = 0;
    for (const FAudioDeviceStartedSound& S : Started)
    {
        if (S.Sound.IsValid() && Now < S.StartedAtSeconds + double(S.PlayDuration))
        {
            ++Count;
        }
    }
    return Count;
}

void FAudioDevice::RecordSpawnCall(const FAudioDeviceSpawnCall& Call)
{
    if (SpawnCalls.size() >= MaxRecorded)
    {
        SpawnCalls.pop_front();
    }
    SpawnCalls.push_back(Call);
}

void FAudioDevice::Reset()
{
    Started.clear();
    SpawnCalls.clear();
    NumStarted = 0;
    bEnabled = true;
}
