// The sound and option-string helpers of UGameplayStatics.
#include "media/AudioDevice.h"
#include "world/AudioComponent.h"
#include "world/GameplayStatics.h"
#include "world/World.h"

namespace
{
DEFINE_LOG_CATEGORY_STATIC(LogAudio, "LogAudio")

FAudioDeviceSpawnCall MakeSpawnCall(EAudioSpawnFunction Function, UWorld* World, float VolumeMultiplier,
                                    float PitchMultiplier, float StartTime, bool bAutoDestroy)
{
    // These are the fields that the six component-spawning functions share; each caller adds its
    // own placement, concurrency or dialogue before handing the record to Spawn. World may be null
    // here, in which case Spawn makes nothing but still records the attempt.
    FAudioDeviceSpawnCall Call;
    Call.Function = Function;
    Call.World = World;
    Call.VolumeMultiplier = VolumeMultiplier;
    Call.PitchMultiplier = PitchMultiplier;
    Call.StartTime = StartTime;
    Call.bAutoDestroy = bAutoDestroy;
    return Call;
}

// Puts the dialogue's details in the record only. Spawn plays the separate Sound argument, so
// callers must also resolve the wave with SoundOfDialogue.
void SetDialogue(FAudioDeviceSpawnCall& Call, UDialogueWave* Dialogue, const FDialogueContext& Context)
{
    Call.Dialogue = Dialogue;
    Call.Speaker = Context.Speaker.Get();
    for (const TObjectPtr<UDialogueVoice>& Target : Context.Targets)
    {
        // Null targets are added too, so the recorded list keeps the length and order of the
        // context's.
        Call.Targets.emplace_back(Target.Get());
    }
}

// Only notes the wish to attach. Spawn does the attaching, once the component exists.
void SetAttachment(FAudioDeviceSpawnCall& Call, USceneComponent* AttachToComponent, FName AttachPointName,
                   EAttachLocation::Type LocationType, bool bStopWhenAttachedToDestroyed)
{
    Call.AttachToComponent = AttachToComponent;
    Call.AttachPointName = AttachPointName;
    Call.LocationType = LocationType;
    Call.bStopWhenAttachedToDestroyed = bStopWhenAttachedToDestroyed;
}

// Makes, places and plays the component the call describes, records the call and answers the component
// (null when Sound is null, there is no world or no device).
UAudioComponent* Spawn(FAudioDeviceSpawnCall& Call, USoundBase* Sound, bool bIsUISound)
{
    // Stored before the checks below, so the record shows which sound was asked for even when no
    // component is made.
    Call.Sound = Sound;
    UWorld* World = Call.World.Get();
    UAudioComponent* Component = nullptr;
    // All three conditions must hold. If one fails, Component stays null and control falls through
    // to the recording step instead of returning early.
    if (Sound && World && FAudioDevice::Get().IsEnabled())
    {
        Component = NewObject<UAudioComponent>(World);
        Component->SetSound(Sound);
        Component->VolumeMultiplier = Call.VolumeMultiplier;
        Component->PitchMultiplier = Call.PitchMultiplier;
        Component->bIsUISound = bIsUISound;
        Component->bAutoDestroy = Call.bAutoDestroy;
        Component->ConcurrencySettings = Call.Concurrency.Get();
        Component->AttenuationSettings = Call.Attenuation.Get();
        if (USceneComponent* Parent = Call.AttachToComponent.Get())
        {
            // Both snap modes ignore Call.Location and Call.Rotation, so neither placement branch
            // below runs for them.
            const bool bSnap = Call.LocationType == EAttachLocation::SnapToTarget ||
                               Call.LocationType == EAttachLocation::SnapToTargetIncludingScale;
            // Attaching comes before placing, because a relative location only has its meaning
            // once the parent is set. With an unrotated, unscaled parent at X = 100, no attach
            // point and a Location of X = 10, KeepWorldPosition puts the sound at world X = 10 and
            // a relative offset puts it at X = 110.
            Component->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform,
                                         Call.AttachPointName);
            if (Call.LocationType == EAttachLocation::KeepWorldPosition)
            {
                Component->SetWorldLocationAndRotation(Call.Location, Call.Rotation);
            }
            else if (!bSnap)
            {
                // Reached for a location type that is neither a snap nor KeepWorldPosition: the
                // location and rotation are offsets from the parent.
                Component->SetRelativeLocationAndRotation(Call.Location, Call.Rotation);
            }
            if (Call.bStopWhenAttachedToDestroyed)
            {
                // Done only with a live parent, so an unattached sound never gets this tie.
                Component->SetStopWhenDestroyed(Parent);
            }
        }
        else
        {
            // The 2D functions come through here as well, with whatever location and rotation a
            // fresh record holds, since they set neither.
            Component->SetWorldLocationAndRotation(Call.Location, Call.Rotation);
        }
        // Registration follows the setup and placement, so the component enters the world with its
        // final settings and position, and playback starts last.
        Component->RegisterComponentWithWorld(World);
        Component->Play(Call.StartTime);
    }
    // Result is filled in before the record is handed over, so the device sees the outcome as well
    // as the request; a null Result marks a spawn that made nothing.
    Call.Result = Component;
    FAudioDevice::Get().RecordSpawnCall(Call);
    return Component;
}

// Turns a missing context object into a null world, which Spawn accepts, so the callers need no
// check of their own.
UWorld* WorldOfContext(const UObject* WorldContextObject)
{
    return WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
}

// The world of an attached spawn; null, with the warning, without a component to attach to.
UWorld* WorldOfAttachment(const USceneComponent* AttachToComponent, const char* Function)
{
    // The attached functions take no world context object, so the parent component is their one
    // source of a world. The null returned here also makes Spawn skip the component, while the
    // failed call is still recorded.
    if (!AttachToComponent)
    {
        UE_LOG(LogAudio, Warning, "UGameplayStatics::%s: no component to attach the sound to", Function);
        return nullptr;
    }
    return AttachToComponent->GetWorld();
}

// A null dialogue, or a context for which the dialogue yields no wave, gives a null sound, and
// Spawn then makes no component.
USoundBase* SoundOfDialogue(const UDialogueWave* Dialogue, const FDialogueContext& Context)
{
    return Dialogue ? Dialogue->GetWaveFromContext(Context) : nullptr;
}
} // namespace

// Describes the sound to the device directly, without making a component, so the caller gets
// nothing back with which to stop or adjust it. Use SpawnSound2D when a handle is needed.
void UGameplayStatics::PlaySound2D(const UObject* WorldContextObject, USoundBase* Sound,
                                   float VolumeMultiplier, float PitchMultiplier, float StartTime,
                                   USoundConcurrency* /*ConcurrencySettings*/, const AActor* /*OwningActor*/,
                                   bool bIsUISound)
{
    UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
    // Unlike the spawning functions, which record failed calls too, a missing sound or world
    // leaves no trace at the device.
    if (!Sound || !World)
    {
        return;
    }
    // Fire and forget: nothing starts without a device.
    FAudioDeviceStartedSound Started;
    Started.Sound = Sound;
    Started.SoundName = Sound->GetFName();
    Started.World = World;
    Started.VolumeMultiplier = VolumeMultiplier;
    Started.PitchMultiplier = PitchMultiplier;
    Started.StartTime = StartTime;
    Started.bIsUISound = bIsUISound;
    FAudioDevice::Get().StartSound(Started);
}

UAudioComponent* UGameplayStatics::SpawnSound2D(const UObject* WorldContextObject, USoundBase* Sound,
                                                float VolumeMultiplier, float PitchMultiplier,
                                                float StartTime, USoundConcurrency* ConcurrencySettings,
                                                bool bPersistAcrossLevelTransition, bool bAutoDestroy)
{
    FAudioDeviceSpawnCall Call =
        MakeSpawnCall(EAudioSpawnFunction::SpawnSound2D, WorldOfContext(WorldContextObject), VolumeMultiplier,
                      PitchMultiplier, StartTime, bAutoDestroy);
    Call.Concurrency = ConcurrencySettings;
    Call.bPersistAcrossLevelTransition = bPersistAcrossLevelTransition;
    // The last argument marks the component as a UI sound; the two 2D functions pass true and the
    // four placed ones pass false.
    return Spawn(Call, Sound, true);
}

UAudioComponent*
UGameplayStatics::SpawnSoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location,
                                       FRotator Rotation, float VolumeMultiplier, float PitchMultiplier,
                                       float StartTime, USoundAttenuation* AttenuationSettings,
                                       USoundConcurrency* ConcurrencySettings, bool bAutoDestroy)
{
    FAudioDeviceSpawnCall Call =
        MakeSpawnCall(EAudioSpawnFunction::SpawnSoundAtLocation, WorldOfContext(WorldContextObject),
                      VolumeMultiplier, PitchMultiplier, StartTime, bAutoDestroy);
    Call.Location = Location;
    Call.Rotation = Rotation;
    Call.Attenuation = AttenuationSettings;
    Call.Concurrency = ConcurrencySettings;
    return Spawn(Call, Sound, false);
}

UAudioComponent* UGameplayStatics::SpawnSoundAttached(
    USoundBase* Sound, USceneComponent* AttachToComponent, FName AttachPointName, FVector Location,
    FRotator Rotation, EAttachLocation::Type LocationType, bool bStopWhenAttachedToDestroyed,
    float VolumeMultiplier, float PitchMultiplier, float StartTime, USoundAttenuation* AttenuationSettings,
    USoundConcurrency* ConcurrencySettings, bool bAutoDestroy)
{
    // The function name is passed along only for the warning text. A null parent does not end the
    // call here: the record is still filled in and reaches Spawn.
    FAudioDeviceSpawnCall Call = MakeSpawnCall(EAudioSpawnFunction::SpawnSoundAttached,
                                               WorldOfAttachment(AttachToComponent, "SpawnSoundAttached"),
                                               VolumeMultiplier, PitchMultiplier, StartTime, bAutoDestroy);
    SetAttachment(Call, AttachToComponent, AttachPointName, LocationType, bStopWhenAttachedToDestroyed);
    // How these two are read depends on LocationType: world values for KeepWorldPosition, ignored
    // for the snap types, otherwise offsets from the parent.
    Call.Location = Location;
    Call.Rotation = Rotation;
    Call.Attenuation = AttenuationSettings;
    Call.Concurrency = ConcurrencySettings;
    return Spawn(Call, Sound, false);
}

UAudioComponent* UGameplayStatics::SpawnDialogue2D(const UObject* WorldContextObject, UDialogueWave* Dialogue,
                                                   const FDialogueContext& Context, float VolumeMultiplier,
                                                   float PitchMultiplier, float StartTime, bool bAutoDestroy)
{
    FAudioDeviceSpawnCall Call =
        MakeSpawnCall(EAudioSpawnFunction::SpawnDialogue2D, WorldOfContext(WorldContextObject),
                      VolumeMultiplier, PitchMultiplier, StartTime, bAutoDestroy);
    SetDialogue(Call, Dialogue, Context);
    // The record keeps the dialogue itself, while the wave chosen for this speaker and these
    // targets goes in as the sound to play.
    return Spawn(Call, SoundOfDialogue(Dialogue, Context), true);
}

UAudioComponent* UGameplayStatics::SpawnDialogueAtLocation(
    const UObject* WorldContextObject, UDialogueWave* Dialogue, const FDialogueContext& Context,
    FVector Location, FRotator Rotation, float VolumeMultiplier, float PitchMultiplier, float StartTime,
    USoundAttenuation* AttenuationSettings, bool bAutoDestroy)
{
    FAudioDeviceSpawnCall Call =
        MakeSpawnCall(EAudioSpawnFunction::SpawnDialogueAtLocation, WorldOfContext(WorldContextObject),
                      VolumeMultiplier, PitchMultiplier, StartTime, bAutoDestroy);
    SetDialogue(Call, Dialogue, Context);
    Call.Location = Location;
    Call.Rotation = Rotation;
    Call.Attenuation = AttenuationSettings;
    return Spawn(Call, SoundOfDialogue(Dialogue, Context), false);
}

UAudioComponent* UGameplayStatics::SpawnDialogueAttached(
    UDialogueWave* Dialogue, const FDialogueContext& Context, USceneComponent* AttachToComponent,
    FName AttachPointName, FVector Location, FRotator Rotation, EAttachLocation::Type LocationType,
    bool bStopWhenAttachedToDestroyed, float VolumeMultiplier, float PitchMultiplier, float StartTime,
    USoundAttenuation* AttenuationSettings, bool bAutoDestroy)
{
    FAudioDeviceSpawnCall Call = MakeSpawnCall(EAudioSpawnFunction::SpawnDialogueAttached,
                                               WorldOfAttachment(AttachToComponent, "SpawnDialogueAttached"),
                                               VolumeMultiplier, PitchMultiplier, StartTime, bAutoDestroy);
    SetDialogue(Call, Dialogue, Context);
    // Dialogue and attachment fill separate fields of the record, so their order does not matter,
    // but both must be set before Spawn.
    SetAttachment(Call, AttachToComponent, AttachPointName, LocationType, bStopWhenAttachedToDestroyed);
    Call.Location = Location;
    Call.Rotation = Rotation;
    Call.Attenuation = AttenuationSettings;
    return Spawn(Call, SoundOfDialogue(Dialogue, Context), false);
}

// Cuts the first option off the front of Options, so a caller can loop until it answers false.
// "?Name=Bob?Team=1" gives "Name=Bob" and leaves "?Team=1"; the next call gives "Team=1" and
// leaves Options empty; the one after that answers false.
bool UGameplayStatics::GrabOption(FString& Options, FString& Result)
{
    // Emptied before Options is read, so the two arguments must be different strings. It also
    // means that a false answer comes with an empty Result.
    Result.Empty();
    // Text that does not start with "?" is refused and left in Options as it was.
    if (Options.IsEmpty() || Options[0] != U'?')
    {
        return false;
    }
    int32 Next = INDEX_NONE;
    // Starts at 1 to pass over the leading "?", which would otherwise be found as the end of the
    // option.
    for (int32 I = 1; I < Options.Len(); ++I)
    {
        if (Options[I] == U'?')
        {
            Next = I;
            break;
        }
    }
    if (Next == INDEX_NONE)
    {
        Result = Options.Mid(1);
        Options.Empty();
    }
    else
    {
        // The count leaves out both question marks: in "?A=1?B", Next is 4, so three characters,
        // "A=1", are taken.
        Result = Options.Mid(1, Next - 1);
        Options = Options.Mid(Next);
    }
    return true;
}

// Splits at the first "=" only, so "A=B=C" gives the key "A" and the value "B=C". Key must not be
// the same string as Pair, because it is written before the value is read from Pair.
void UGameplayStatics::GetKeyValue(const FString& Pair, FString& Key, FString& Value)
{
    int32 Equals = INDEX_NONE;
    if (Pair.FindChar(U'=', Equals))
    {
        Key = Pair.Left(Equals);
        Value = Pair.Mid(Equals + 1);
        return;
    }
    // A bare option such as "Listen" becomes a key with an empty value, which cannot be told apart
    // from "Listen=".
    Key = Pair;
    Value.Empty();
}
