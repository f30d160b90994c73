/*
 * Turns a sound parameter structure into setting objects and a spawned voice.
 * CreateSoundSettingObjects makes the concurrency and attenuation objects, and its result supplies
 * the last two arguments of SpawnSoundFromParam, which makes none itself. The spawn tries the
 * plain sound first and the last dialogue wave second, each with its own switch, so the spawn
 * method has to match the kind of asset that loads. Nothing is remembered between calls.
 */
#include "QuelvanDialogueSoundAppliers.h"

#include "world/AudioComponent.h"
#include "world/GameplayStatics.h"

FQuelvanDialogueSoundSettingObjects
CreateSoundSettingObjects(UObject* Outer, const FQuelvanDialogueEventSoundParameters& Param)
{
    FQuelvanDialogueSoundSettingObjects Objects;
    // The list serves as an optional value: empty leaves the pointer unset, and with two entries
    // only the second, back(), is used.
    if (!Param.ConcurrencySetting.empty())
    {
        Objects.Concurrency = NewObject<USoundConcurrency>(Outer);
        Objects.Concurrency->Concurrency = Param.ConcurrencySetting.back();
    }
    if (!Param.AttenuationSetting.empty())
    {
        Objects.Attenuation = NewObject<USoundAttenuation>(Outer);
        Objects.Attenuation->Attenuation = Param.AttenuationSetting.back();
    }
    return Objects;
}

UAudioComponent* SpawnSoundFromParam(UObject* WorldContextObject,
                                     const FQuelvanDialogueEventSoundParameters& Param,
                                     USoundConcurrency* Concurrency, USoundAttenuation* Attenuation)
{
    using EMethod = EQuelvanDialogueEventSoundSpawnMethod;
    // A sound that loads settles the outcome, because every branch of the switch below returns.
    // The dialogue wave is reached only when this load gives null.
    if (USoundBase* Sound = Param.Sound.LoadSynchronous())
    {
        switch (Param.SoundSpawnMethod)
        {
        case EMethod::SpawnSound2D:
            return UGameplayStatics::SpawnSound2D(WorldContextObject, Sound, Param.VolumeMultiplier,
                                                  Param.PitchMultiplier, Param.StartTime, Concurrency,
                                                  Param.bPersistAcrossLevelTransition, Param.bAutoDestroy);
        case EMethod::SpawnSoundAtLocation:
            return UGameplayStatics::SpawnSoundAtLocation(
                WorldContextObject, Sound, Param.Location, Param.Rotator, Param.VolumeMultiplier,
                Param.PitchMultiplier, Param.StartTime, Attenuation, Concurrency, Param.bAutoDestroy);
        case EMethod::SpawnSoundAttached:
            // With KeepRelativeOffset, Location and Rotator are offsets from the attach point. A
            // Location of (0, 0, 50) is 50 units along that point's Z axis here, but a world
            // position in SpawnSoundAtLocation.
            return UGameplayStatics::SpawnSoundAttached(
                Sound, Param.SoundAttachToComponent.Get(), Param.AttachPointName, Param.Location,
                Param.Rotator, EAttachLocation::KeepRelativeOffset, Param.bStopWhenAttachedToDestroyed,
                Param.VolumeMultiplier, Param.PitchMultiplier, Param.StartTime, Attenuation, Concurrency,
                Param.bAutoDestroy);
        // A dialogue method ends here once a sound has loaded, even if a dialogue wave is given
        // too.
        default:
            return nullptr;
        }
    }
    // back() below needs at least one entry, so an empty list has to leave first.
    if (Param.DialogueParameter.empty())
    {
        return nullptr;
    }
    const FQuelvanDialogueEventDialogueWaveParameters& Wave = Param.DialogueParameter.back();
    UDialogueWave* Dialogue = Wave.DialogueWave.LoadSynchronous();
    if (!Dialogue)
    {
        return nullptr;
    }
    switch (Param.SoundSpawnMethod)
    {
    case EMethod::SpawnDialogue2D:
        // The dialogue calls are given neither Concurrency nor bPersistAcrossLevelTransition, so
        // those two affect plain sounds only.
        return UGameplayStatics::SpawnDialogue2D(WorldContextObject, Dialogue, Wave.DialogueContext,
                                                 Param.VolumeMultiplier, Param.PitchMultiplier,
                                                 Param.StartTime, Param.bAutoDestroy);
    case EMethod::SpawnDialogueAtLocation:
        return UGameplayStatics::SpawnDialogueAtLocation(
            WorldContextObject, Dialogue, Wave.DialogueContext, Param.Location, Param.Rotator,
            Param.VolumeMultiplier, Param.PitchMultiplier, Param.StartTime, Attenuation, Param.bAutoDestroy);
    case EMethod::SpawnDialogueAttached:
        return UGameplayStatics::SpawnDialogueAttached(
            Dialogue, Wave.DialogueContext, Param.SoundAttachToComponent.Get(), Param.AttachPointName,
            Param.Location, Param.Rotator, EAttachLocation::KeepRelativeOffset,
            Param.bStopWhenAttachedToDestroyed, Param.VolumeMultiplier, Param.PitchMultiplier,
            Param.StartTime, Attenuation, Param.bAutoDestroy);
    default:
        return nullptr;
    }
}
