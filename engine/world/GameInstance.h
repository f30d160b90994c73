#pragma once

#include "world/GameInstanceSubsystem.h"

// The game's lasting state across worlds. Init starts its subsystems and Shutdown ends them; the world
// made last with this game instance is its world.
class UGameInstance : public UObject
{
    DECLARE_UCLASS(UGameInstance, UObject, "/Script/Engine")

public:
    ~UGameInstance() override;

    virtual void Init();
    virtual void Shutdown();
    bool IsInitialized() const { return Subsystems.IsInitialized(); }

    UWorld* GetWorld() const override;
    // Engine internal: the world now played in.
    void SetWorld(UWorld* InWorld);

    UGameInstanceSubsystem* GetSubsystemBase(UClass* SubsystemClass) const;
    template <typename T> T* GetSubsystem() const { return Cast<T>(GetSubsystemBase(T::StaticClass())); }

private:
    mutable FSubsystemCollectionBase Subsystems;
    FWeakObjectPtr World;
};
