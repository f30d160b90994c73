#pragma once

#include "world/World.h"

class AActor;

// A part of an actor. Its owner is the actor it was made in (its outer); the owner holds it.
class UActorComponent : public UObject
{
    DECLARE_UCLASS(UActorComponent, UObject, "/Script/Engine")

public:
    UActorComponent();

    FActorComponentTickFunction PrimaryComponentTick;
    // InitializeComponent runs only for components that ask for it.
    bool bWantsInitializeComponent = false;

    // The owning actor; still answered while the owner is being destroyed.
    AActor* GetOwner() const;
    template <typename T> T* GetOwner() const { return Cast<T>(OwnerPrivate.Get(true)); }
    UWorld* GetWorld() const override;

    // Registers with the owner's world: OnRegister, the tick, and (when the owner has begun play)
    // InitializeComponent and BeginPlay. Components of a spawned actor are registered by the spawn.
    void RegisterComponent();
    void UnregisterComponent();
    bool IsRegistered() const { return bRegistered; }
    virtual void OnRegister() {}
    virtual void OnUnregister() {}
    virtual void InitializeComponent() { bHasBeenInitialized = true; }
    virtual void UninitializeComponent() { bHasBeenInitialized = false; }
    bool HasBeenInitialized() const { return bHasBeenInitialized; }
    virtual void BeginPlay() { bHasBegunPlay = true; }
    virtual void EndPlay(const EEndPlayReason::Type /*EndPlayReason*/) { bHasBegunPlay = false; }
    bool HasBegunPlay() const { return bHasBegunPlay; }

    // Called after the owner's Tick with the owner's dilated frame time.
    virtual void TickComponent(float /*DeltaTime*/, ELevelTick /*TickType*/,
                               FActorComponentTickFunction* /*ThisTickFunction*/)
    {
    }
    // Nothing when the component can never tick. A tick enabled during a frame first runs on the next.
    void SetComponentTickEnabled(bool bEnabled);
    bool IsComponentTickEnabled() const { return PrimaryComponentTick.IsTickFunctionEnabled(); }

    // Ends play, unregisters, leaves the owner and marks the component as garbage.
    void DestroyComponent(bool bPromoteChildren = false);
    virtual void OnComponentDestroyed(bool /*bDestroyingHierarchy*/) {}
    bool IsBeingDestroyed() const { return bIsBeingDestroyed; }

    void PostInitProperties() override;

    // Engine internals.
    void RegisterComponentWithWorld(UWorld* InWorld);
    void BeginDestroyFromOwner();

private:
    TWeakObjectPtr<UObject> OwnerPrivate;
    bool bRegistered = false;
    bool bHasBeenInitialized = false;
    bool bHasBegunPlay = false;
    bool bIsBeingDestroyed = false;
};
