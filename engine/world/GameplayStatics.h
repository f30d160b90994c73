#pragma once

#include "object/BlueprintFunctionLibrary.h"
#include "world/Actor.h"
#include "world/SaveGame.h"

class APlayerController;
class UAudioComponent;
class UDialogueWave;
class UGameInstance;
class USceneComponent;
class USoundAttenuation;
class USoundBase;
class USoundConcurrency;
struct FDialogueContext;

// Gameplay helpers for scripts. Every function takes an object of the world it acts on; a null object, or
// one without a world, gives the neutral answer.
class UGameplayStatics : public UBlueprintFunctionLibrary
{
    DECLARE_UCLASS(UGameplayStatics, UBlueprintFunctionLibrary, "/Script/Engine")

public:
    // Stored in the world settings, clamped to [0.0001, 20].
    static void SetGlobalTimeDilation(const UObject* WorldContextObject, float TimeDilation);
    // 1 without a world.
    static float GetGlobalTimeDilation(const UObject* WorldContextObject);

    static bool SetGamePaused(const UObject* WorldContextObject, bool bPaused);

    static UGameInstance* GetGameInstance(const UObject* WorldContextObject);
    // The world's player controller at that index among its live controllers in spawn order, or null.
    static APlayerController* GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex);
    // The world's player controller whose local player has that controller id, or null.
    static APlayerController* GetPlayerControllerFromID(const UObject* WorldContextObject,
                                                        int32 ControllerID);

    static float GetTimeSeconds(const UObject* WorldContextObject);
    static float GetRealTimeSeconds(const UObject* WorldContextObject);

    // Starts a sound that is not placed in the world; nothing with a null sound or without a world.
    static void PlaySound2D(const UObject* WorldContextObject, USoundBase* Sound,
                            float VolumeMultiplier = 1.f, float PitchMultiplier = 1.f, float StartTime = 0.f,
                            USoundConcurrency* ConcurrencySettings = nullptr,
                            const AActor* OwningActor = nullptr, bool bIsUISound = true);

    // The spawn functions: each makes a new audio component that plays at once (outer: the world; not
    // owned by an actor, so it lives while something holds it) and answers it, or answers null without
    // a world, a sound (or a dialogue wave with a recording for the context), or an audio device. Each
    // call is recorded on the audio device with its arguments. The 2D ones play as UI sounds; the
    // attached ones attach the component to AttachToComponent at AttachPointName and answer null (with
    // a warning in LogAudio) without one, and with bStopWhenAttachedToDestroyed their play ends when that
    // component is destroyed. Concurrency, attenuation and persistence are kept on the component and
    // change nothing: there is no mixer.
    static UAudioComponent* SpawnSound2D(const UObject* WorldContextObject, USoundBase* Sound,
                                         float VolumeMultiplier = 1.f, float PitchMultiplier = 1.f,
                                         float StartTime = 0.f,
                                         USoundConcurrency* ConcurrencySettings = nullptr,
                                         bool bPersistAcrossLevelTransition = false,
                                         bool bAutoDestroy = true);
    static UAudioComponent* SpawnSoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound,
                                                 FVector Location, FRotator Rotation = FRotator::ZeroRotator,
                                                 float VolumeMultiplier = 1.f, float PitchMultiplier = 1.f,
                                                 float StartTime = 0.f,
                                                 USoundAttenuation* AttenuationSettings = nullptr,
                                                 USoundConcurrency* ConcurrencySettings = nullptr,
                                                 bool bAutoDestroy = true);
    static UAudioComponent* SpawnSoundAttached(
        USoundBase* Sound, USceneComponent* AttachToComponent, FName AttachPointName = NAME_None,
        FVector Location = FVector::ZeroVector, FRotator Rotation = FRotator::ZeroRotator,
        EAttachLocation::Type LocationType = EAttachLocation::KeepRelativeOffset,
        bool bStopWhenAttachedToDestroyed = false, float VolumeMultiplier = 1.f, float PitchMultiplier = 1.f,
        float StartTime = 0.f, USoundAttenuation* AttenuationSettings = nullptr,
        USoundConcurrency* ConcurrencySettings = nullptr, bool bAutoDestroy = true);
    static UAudioComponent* SpawnDialogue2D(const UObject* WorldContextObject, UDialogueWave* Dialogue,
                                            const FDialogueContext& Context, float VolumeMultiplier = 1.f,
                                            float PitchMultiplier = 1.f, float StartTime = 0.f,
                                            bool bAutoDestroy = true);
    static UAudioComponent*
    SpawnDialogueAtLocation(const UObject* WorldContextObject, UDialogueWave* Dialogue,
                            const FDialogueContext& Context, FVector Location,
                            FRotator Rotation = FRotator::ZeroRotator, float VolumeMultiplier = 1.f,
                            float PitchMultiplier = 1.f, float StartTime = 0.f,
                            USoundAttenuation* AttenuationSettings = nullptr, bool bAutoDestroy = true);
    static UAudioComponent*
    SpawnDialogueAttached(UDialogueWave* Dialogue, const FDialogueContext& Context,
                          USceneComponent* AttachToComponent, FName AttachPointName = NAME_None,
                          FVector Location = FVector::ZeroVector, FRotator Rotation = FRotator::ZeroRotator,
                          EAttachLocation::Type LocationType = EAttachLocation::KeepRelativeOffset,
                          bool bStopWhenAttachedToDestroyed = false, float VolumeMultiplier = 1.f,
                          float PitchMultiplier = 1.f, float StartTime = 0.f,
                          USoundAttenuation* AttenuationSettings = nullptr, bool bAutoDestroy = true);

    // Option strings ("?key=value?other"): when Options starts with "?", Result is the text after it up
    // to the next "?" and Options keeps the rest from that "?" (or becomes empty); otherwise Result is
    // empty and Options stays. Answers whether an option was taken.
    static bool GrabOption(FString& Options, FString& Result);
    // Splits at the first "="; without one the whole pair is the key and the value is empty.
    static void GetKeyValue(const FString& Pair, FString& Key, FString& Value);

    // Save-game slots (FSaveGameSystem). A new save game of the class, outer the transient package; null
    // for a null or abstract class and for USaveGame itself, which has nothing to save.
    static USaveGame* CreateSaveGameObject(TSubclassOf<USaveGame> SaveGameClass);
    // Writes the object into the slot, replacing its file whole; false when nothing was written.
    static bool SaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName, const int32 UserIndex);
    // The object the slot holds; null for a missing, unreadable or foreign slot.
    static USaveGame* LoadGameFromSlot(const FString& SlotName, const int32 UserIndex);
    // Whether the slot has a file, readable or not.
    static bool DoesSaveGameExist(const FString& SlotName, const int32 UserIndex);
    static bool DeleteGameInSlot(const FString& SlotName, const int32 UserIndex);
};
