/*
 * Keeps the subsystems, the current world and the local players of one game. Players are created
 * here, listed without duplicates and found by controller id, while their player controllers are
 * spawned in the world last given to SetWorld.
 */
#include "world/GameInstance.h"

#include "world/PlayerController.h"
#include "world/World.h"

#include <algorithm>

UGameInstance::~UGameInstance() = default;

void UGameInstance::Init()
{
    // Set before Initialize so the collection deals in game instance subsystems; the static_cast
    // in GetSubsystemBase relies on that.
    Subsystems.SetBaseType(UGameInstanceSubsystem::StaticClass());
    Subsystems.Initialize(this);
}

void UGameInstance::Shutdown()
{
    Subsystems.Deinitialize();
}

UWorld* UGameInstance::GetWorld() const
{
    // The cast holds because SetWorld stores nothing but a UWorld; the weak pointer gives null
    // once that world is gone.
    return static_cast<UWorld*>(World.Get());
}

void UGameInstance::SetWorld(UWorld* InWorld)
{
    World = InWorld;
}

UGameInstanceSubsystem* UGameInstance::GetSubsystemBase(UClass* SubsystemClass) const
{
    return static_cast<UGameInstanceSubsystem*>(Subsystems.GetSubsystem(SubsystemClass));
}

ULocalPlayer* UGameInstance::CreateLocalPlayer(int32 ControllerId, FString& OutError,
                                               bool bSpawnPlayerController)
{
    if (ControllerId < 0)
    {
        OutError = FString::Printf("Invalid controller id %d", ControllerId);
        return nullptr;
    }
    // AddLocalPlayer does not compare ids, so this check is what keeps a new player from sharing
    // one.
    if (FindLocalPlayerFromControllerId(ControllerId))
    {
        OutError = FString::Printf("A local player already exists for controller %d", ControllerId);
        return nullptr;
    }
    ULocalPlayer* NewPlayer = NewObject<ULocalPlayer>(this);
    NewPlayer->ControllerId = ControllerId;
    AddLocalPlayer(NewPlayer);
    if (bSpawnPlayerController)
    {
        // Without a world, or when the spawn fails, the player is still listed and returned, just
        // without a controller.
        if (UWorld* PlayWorld = GetWorld())
        {
            if (APlayerController* Controller = PlayWorld->SpawnActor<APlayerController>())
            {
                Controller->SetPlayer(NewPlayer);
            }
        }
    }
    return NewPlayer;
}

int32 UGameInstance::AddLocalPlayer(ULocalPlayer* NewPlayer)
{
    if (!NewPlayer)
    {
        return INDEX_NONE;
    }
    auto It = std::find(LocalPlayers.begin(), LocalPlayers.end(), NewPlayer);
    if (It != LocalPlayers.end())
    {
        // With A and B listed, adding A again gives 0, while adding C appends it and gives 2.
        return int32(It - LocalPlayers.begin());
    }
    LocalPlayers.emplace_back(NewPlayer);
    return int32(LocalPlayers.size()) - 1;
}

ULocalPlayer* UGameInstance::FindLocalPlayerFromControllerId(int32 ControllerId) const
{
    for (const TObjectPtr<ULocalPlayer>& LocalPlayer : LocalPlayers)
    {
        if (LocalPlayer && LocalPlayer->GetControllerId() == ControllerId)
        {
            return LocalPlayer.Get();
        }
    }
    return nullptr;
}

APlayerController* UGameInstance::GetFirstLocalPlayerController(const UWorld* InWorld) const
{
    for (const TObjectPtr<ULocalPlayer>& LocalPlayer : LocalPlayers)
    {
        APlayerController* Controller = LocalPlayer ? LocalPlayer->GetPlayerController() : nullptr;
        // A controller that is being destroyed or sits in another world does not end the search;
        // the next player is tried.
        if (Controller && !Controller->IsActorBeingDestroyed() &&
            (!InWorld || Controller->GetWorld() == InWorld))
        {
            return Controller;
        }
    }
    return nullptr;
}
