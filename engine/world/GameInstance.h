#pragma once

#include "world/GameInstanceSubsystem.h"
#include "world/PlayerController.h"

#include <vector>

// The game's lasting state across worlds. Init starts its subsystems and Shutdown ends them; the world
// made last with this game instance is its world. It holds the local players, which outlive the worlds:
// a map load gives each of them a player controller in the new world.
//
// Its life, as the engine (or a test standing in for it) drives it: construct -> Init -> the first world
// is made with it and begins play -> OnStart -> ... -> Shutdown -> BeginDestroy, when it is collected.
class UGameInstance : public UObject
{
    DECLARE_UCLASS(UGameInstance, UObject, "/Script/Engine")

public:
    ~UGameInstance() override;

    virtual void Init();
    // The game has started: its first world is playing.
    virtual void OnStart() {}
    virtual void Shutdown();
    bool IsInitialized() const { return Subsystems.IsInitialized(); }

    UWorld* GetWorld() const override;
    // Engine internal: the world now played in.
    void SetWorld(UWorld* InWorld);

    UGameInstanceSubsystem* GetSubsystemBase(UClass* SubsystemClass) const;
    template <typename T> T* GetSubsystem() const { return Cast<T>(GetSubsystemBase(T::StaticClass())); }

    // Makes a local player of that controller id, and with bSpawnPlayerController its player controller
    // in this game instance's world. Null (with OutError) when the id is taken or negative.
    ULocalPlayer* CreateLocalPlayer(int32 ControllerId, FString& OutError, bool bSpawnPlayerController);
    // Lists a local player (once); answers its index.
    int32 AddLocalPlayer(ULocalPlayer* NewPlayer);
    const std::vector<TObjectPtr<ULocalPlayer>>& GetLocalPlayers() const { return LocalPlayers; }
    ULocalPlayer* FindLocalPlayerFromControllerId(int32 ControllerId) const;
    // The live controller of the first local player that has one in World (in any world for null).
    APlayerController* GetFirstLocalPlayerController(const UWorld* World = nullptr) const;

private:
    mutable FSubsystemCollectionBase Subsystems;
    FWeakObjectPtr World;
    std::vector<TObjectPtr<ULocalPlayer>> LocalPlayers;
};
