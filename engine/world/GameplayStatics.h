#pragma once

#include "object/BlueprintFunctionLibrary.h"
#include "world/Actor.h"

class UGameInstance;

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
    static bool IsGamePaused(const UObject* WorldContextObject);

    static UGameInstance* GetGameInstance(const UObject* WorldContextObject);
    // The live actors of the class (or below), in spawn order.
    static void GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
                                    std::vector<AActor*>& OutActors);
    static AActor* GetActorOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass);

    static float GetTimeSeconds(const UObject* WorldContextObject);
    static float GetRealTimeSeconds(const UObject* WorldContextObject);
    static float GetWorldDeltaSeconds(const UObject* WorldContextObject);
};
