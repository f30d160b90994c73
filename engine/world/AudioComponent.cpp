/*
 * Starts a sound on the audio device and from then on follows it by time alone. Play works out
 * when the sound will end, and IsPlaying compares that moment with the engine loop's clock. Stop
 * and Tick both finish through PlaybackCompleted, which may destroy the component.
 */
#include "world/AudioComponent.h"

#include "EngineLoop.h"
#include "core/MathUtility.h"
#include "media/AudioDevice.h"

void UAudioComponent::SetSound(USoundBase* NewSound)
{
    const bool bWasPlaying = IsPlaying();
    // Cleared directly instead of through Stop, which would destroy an auto-destroy component
    // before the new sound could start.
    bPlaying = false;
    Sound = NewSound;
    if (bWasPlaying)
    {
        Play(0.f);
    }
}

void UAudioComponent::Play(float StartTime)
{
    bPlaying = false;
    USoundBase* PlaySound = Sound.Get();
    if (!PlaySound || IsBeingDestroyed())
    {
        return;
    }
    FAudioDeviceStartedSound Started;
    Started.Sound = PlaySound;
    Started.SoundName = PlaySound->GetFName();
    Started.World = GetWorld();
    Started.VolumeMultiplier = VolumeMultiplier;
    Started.PitchMultiplier = PitchMultiplier;
    Started.StartTime = StartTime;
    Started.bIsUISound = bIsUISound;
    if (!FAudioDevice::Get().StartSound(Started))
    {
        return;
    }
    bPlaying = true;
    // A negative end: the sound loops until stopped.
    const float Pitch = PitchMultiplier > 0.f ? PitchMultiplier : 1.f;
    // A 10 second sound started at 4 with pitch 2 ends (10 - 4) / 2 = 3 seconds from now. A start
    // past the duration gives an end of now.
    PlayEndsAtSeconds = PlaySound->IsLooping()
                            ? -1.0
                            : FEngineLoop::GetTimeSeconds() +
                                  double(FMath::Max(0.f, PlaySound->GetDuration() - StartTime) / Pitch);
}

void UAudioComponent::Stop()
{
    // Tests the flag, not IsPlaying, so a play whose time has run out but was not yet completed
    // still reaches auto-destroy.
    if (bPlaying)
    {
        PlaybackCompleted();
    }
}

bool UAudioComponent::IsPlaying() const
{
    if (!bPlaying || (bStopWhenDestroyed && !StopWhenDestroyed.IsValid()))
    {
        return false;
    }
    return PlayEndsAtSeconds < 0.0 || FEngineLoop::GetTimeSeconds() < PlayEndsAtSeconds;
}

void UAudioComponent::Tick(float /*DeltaTime*/)
{
    if (!IsPlaying())
    {
        PlaybackCompleted();
    }
}

void UAudioComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
    bPlaying = false;
    USceneComponent::OnComponentDestroyed(bDestroyingHierarchy);
}

void UAudioComponent::PlaybackCompleted()
{
    bPlaying = false;
    if (bAutoDestroy)
    {
        DestroyComponent();
    }
}
