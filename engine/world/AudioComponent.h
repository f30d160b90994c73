#pragma once

#include "media/Sound.h"
#include "object/Tickable.h"
#include "world/SceneComponent.h"

// A sound played by a component. There is no mixer: a play starts the sound on the audio device, which
// records it, and the component counts as playing for the sound's duration from the start time, at its
// pitch, on the engine loop's raw clock (a sound of INDEFINITELY_LOOPING_DURATION or more plays until
// stopped). With bAutoDestroy the component destroys itself when its sound ends or is stopped; it is
// ticked (as a tickable object, raw time) only while such a play runs.
class UAudioComponent : public USceneComponent, public FTickableGameObject
{
    DECLARE_UCLASS(UAudioComponent, USceneComponent, "/Script/Engine")

public:
    // The sound to play; a sound set while playing stops the play and starts the new sound from 0.
    void SetSound(USoundBase* NewSound);
    USoundBase* GetSound() const { return Sound.Get(); }
    // Starts the sound StartTime seconds in; nothing plays without a sound or an audio device.
    void Play(float StartTime = 0.f);
    void Stop();
    bool IsPlaying() const;
    // The component stops when this component is destroyed (set by an attached spawn).
    void SetStopWhenDestroyed(USceneComponent* InComponent)
    {
        StopWhenDestroyed = InComponent;
        bStopWhenDestroyed = InComponent != nullptr;
    }

    float VolumeMultiplier = 1.f;
    float PitchMultiplier = 1.f;
    bool bIsUISound = false;
    bool bAutoDestroy = false;
    TObjectPtr<USoundConcurrency> ConcurrencySettings;
    TObjectPtr<USoundAttenuation> AttenuationSettings;

    void Tick(float DeltaTime) override;
    bool IsTickable() const override { return bAutoDestroy && bPlaying && !IsGarbage(); }
    void OnComponentDestroyed(bool bDestroyingHierarchy) override;

private:
    // Ends a play that is over, destroying an auto-destroy component.
    void PlaybackCompleted();

    TObjectPtr<USoundBase> Sound;
    bool bPlaying = false;
    double PlayEndsAtSeconds = 0.0;
    TWeakObjectPtr<USceneComponent> StopWhenDestroyed;
    bool bStopWhenDestroyed = false;
};
