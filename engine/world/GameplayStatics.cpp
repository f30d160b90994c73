/*
 * Serves script callers with world-level requests: time, pause, time dilation, the game instance
 * and player controllers. Each function resolves its context object to a world and forwards to it,
 * keeping no state between calls. A missing world is not logged here; the caller just sees null,
 * false, zero or a dilation of one.
 */
#include "world/GameplayStatics.h"

#include "world/GameInstance.h"
#include "world/PlayerController.h"
#include "world/WorldSettings.h"

namespace
{
UWorld* WorldOf(const UObject* WorldContextObject)
{
    return WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
}
} // namespace

void UGameplayStatics::SetGlobalTimeDilation(const UObject* WorldContextObject, float TimeDilation)
{
    if (UWorld* World = WorldOf(WorldContextObject))
    {
        // Without world settings there is nowhere to store the value, so the call does nothing.
        if (AWorldSettings* Settings = World->GetWorldSettings())
        {
            Settings->SetTimeDilation(TimeDilation);
        }
    }
}

float UGameplayStatics::GetGlobalTimeDilation(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    const AWorldSettings* Settings = World ? World->GetWorldSettings() : nullptr;
    // One is the neutral factor, at which time runs at normal speed.
    return Settings ? Settings->TimeDilation : 1.f;
}

bool UGameplayStatics::SetGamePaused(const UObject* WorldContextObject, bool bPaused)
{
    UWorld* World = WorldOf(WorldContextObject);
    if (!World)
    {
        return false;
    }
    World->SetGamePaused(bPaused);
    // Tells that a world was there to take the request; the resulting pause state is not read
    // back.
    return true;
}

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetGameInstance() : nullptr;
}

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
    const UWorld* World = WorldOf(WorldContextObject);
    if (!World || PlayerIndex < 0)
    {
        return nullptr;
    }
    const std::vector<APlayerController*> Controllers = World->GetPlayerControllers();
    // With two controllers, indexes 0 and 1 are found and 2 gives null. Controllers without a
    // local player count here too, unlike in the lookup by id.
    return size_t(PlayerIndex) < Controllers.size() ? Controllers[size_t(PlayerIndex)] : nullptr;
}

APlayerController* UGameplayStatics::GetPlayerControllerFromID(const UObject* WorldContextObject,
                                                               int32 ControllerID)
{
    const UWorld* World = WorldOf(WorldContextObject);
    if (!World)
    {
        return nullptr;
    }
    for (APlayerController* Controller : World->GetPlayerControllers())
    {
        const ULocalPlayer* LocalPlayer = Controller->GetLocalPlayer();
        // A controller without a local player has no id to compare, so it is skipped.
        if (LocalPlayer && LocalPlayer->GetControllerId() == ControllerID)
        {
            return Controller;
        }
    }
    return nullptr;
}

float UGameplayStatics::GetTimeSeconds(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetTimeSeconds() : 0.f;
}

float UGameplayStatics::GetRealTimeSeconds(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetRealTimeSeconds() : 0.f;
}
