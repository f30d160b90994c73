#pragma once

#include "object/Delegate.h"
#include "world/SceneComponent.h"

#include <vector>

class UChildActorComponent;

// A thing in a world. Its outer is a level of the world, which holds it; its components are held by it.
// Spawn order: constructor (default subobjects) -> RegisterAllComponents -> PostInitializeComponents ->
// BeginPlay when the world has begun play.
class AActor : public UObject
{
    DECLARE_UCLASS(AActor, UObject, "/Script/Engine")

public:
    DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FActorDestroyedSignature, AActor*, DestroyedActor);
    DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorEndPlaySignature, AActor*, Actor, EEndPlayReason::Type,
                                                 EndPlayReason);

    AActor();
    ~AActor() override;

    FActorTickFunction PrimaryActorTick;
    // This actor's own factor on the world's dilated time.
    float CustomTimeDilation = 1.f;
    FActorDestroyedSignature OnDestroyed;
    FActorEndPlaySignature OnEndPlay;
    // Labels that scripts and lookups find the actor by.
    std::vector<FName> Tags;

    // False for NAME_None.
    bool ActorHasTag(FName Tag) const;

    UWorld* GetWorld() const override;
    ULevel* GetLevel() const;
    UGameInstance* GetGameInstance() const;
    ENetMode GetNetMode() const;

    // Lifecycle, in the order the world calls it.
    virtual void PreInitializeComponents() {}
    virtual void RegisterAllComponents();
    virtual void PostInitializeComponents() {}
    // Begins play of the registered components; subclasses call it first.
    virtual void BeginPlay();
    // Ends play of the components and tells OnEndPlay; runs once, only after BeginPlay.
    virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
    virtual void Tick(float DeltaSeconds);
    // Called by Destroy before the actor is marked as garbage: ends play, then tells OnDestroyed.
    virtual void Destroyed();

    // Ends play at once, marks the actor and its components as garbage (weak pointers die, the name is
    // free again), and drops it from the tick. Memory stays until collection, so this is safe inside the
    // actor's own Tick or a broadcast of its delegates. Answers true; again true when already destroyed.
    bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);
    bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }
    bool HasActorBegunPlay() const { return BeginPlayState == EBeginPlayState::HasBegunPlay; }
    bool IsActorBeginningPlay() const { return BeginPlayState == EBeginPlayState::BeginningPlay; }

    // Enables or disables the primary tick (nothing when it can never tick). A tick enabled during a frame
    // first runs on the next frame.
    void SetActorTickEnabled(bool bEnabled);
    bool IsActorTickEnabled() const;

    // Components, in creation order.
    template <typename T> T* CreateDefaultSubobject(FName SubobjectName)
    {
        return NewObject<T>(this, T::StaticClass(), SubobjectName, RF_DefaultSubObject);
    }
    USceneComponent* GetRootComponent() const { return RootComponent.Get(); }
    bool SetRootComponent(USceneComponent* NewRootComponent);
    void AddOwnedComponent(UActorComponent* Component);
    void RemoveOwnedComponent(UActorComponent* Component);
    // A copy of the live components in creation order.
    std::vector<UActorComponent*> GetComponents() const;
    template <typename T> void GetComponents(std::vector<T*>& OutComponents) const
    {
        OutComponents.clear();
        for (UActorComponent* C : GetComponents())
        {
            if (T* Typed = Cast<T>(C))
            {
                OutComponents.push_back(Typed);
            }
        }
    }
    UActorComponent* FindComponentByClass(const UClass* ComponentClass) const;
    template <typename T> T* FindComponentByClass() const
    {
        return static_cast<T*>(FindComponentByClass(T::StaticClass()));
    }

    // The root component's world placement; zero location and rotation and unit scale without a root.
    FVector GetActorLocation() const;
    FRotator GetActorRotation() const;
    FVector GetActorScale3D() const;
    FVector GetActorRelativeScale3D() const;
    // The root component's setters; nothing without a root (the location setters still reset the hit).
    // Sweeps and hits as USceneComponent's setters have them: only the translation sweeps, and a call that
    // only rotates leaves the hit as it was. SetActorLocation answers false without a root or when a sweep
    // let the root move not at all.
    bool SetActorLocation(const FVector& NewLocation, bool bSweep = false,
                          FHitResult* OutSweepHitResult = nullptr,
                          ETeleportType Teleport = ETeleportType::None);
    // Never swept.
    bool SetActorRotation(const FRotator& NewRotation, ETeleportType Teleport = ETeleportType::None);
    void SetActorScale3D(const FVector& NewScale3D);
    void SetActorRelativeLocation(const FVector& NewRelativeLocation, bool bSweep = false,
                                  FHitResult* OutSweepHitResult = nullptr,
                                  ETeleportType Teleport = ETeleportType::None);
    void SetActorRelativeRotation(const FRotator& NewRelativeRotation, bool bSweep = false,
                                  FHitResult* OutSweepHitResult = nullptr,
                                  ETeleportType Teleport = ETeleportType::None);
    void SetActorRelativeScale3D(const FVector& NewRelativeScale);
    // The root component's world transform (only its translation sweeps); false without a root.
    bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false,
                           FHitResult* OutSweepHitResult = nullptr,
                           ETeleportType Teleport = ETeleportType::None);

    // Visits the live components in creation order without copying the list: components made during the
    // walk are not visited, components removed during it are skipped. Visit answers false to stop.
    template <typename Fn> void ForEachComponent(Fn&& Visit)
    {
        ++ComponentWalkDepth;
        const size_t Count = OwnedComponents.size();
        for (size_t I = 0; I < Count; ++I)
        {
            UActorComponent* Component = OwnedComponents[I].Get();
            if (Component && !Component->IsGarbage() && !Visit(Component))
            {
                break;
            }
        }
        EndComponentWalk();
    }

    AActor* GetOwner() const { return Owner.Get(); }
    virtual void SetOwner(AActor* NewOwner);

    // The actor of the child actor component that made this actor; null for other actors.
    AActor* GetParentActor() const;

    // Ends a spawn made with bDeferConstruction: places the actor (unless the transform is the default
    // one), registers its components and begins play as SpawnActor does. Nothing for any other actor.
    void FinishSpawning(const FTransform& UserTransform, bool bIsDefaultTransform = false);

    // World internals.
    void PostSpawnInitialize(const FTransform* SpawnTransform, AActor* InOwner);
    void SetParentComponent(UChildActorComponent* InParentComponent);
    void MarkDeferredSpawn() { bDeferredSpawn = true; }
    void DispatchBeginPlay();
    void RouteEndPlay(const EEndPlayReason::Type EndPlayReason);
    void TickActorAndComponents(float DilatedDeltaSeconds, uint64 FrameSerial, bool bPaused);
    // A tick of this actor (or, with bComponentTick, of a component in its list) was registered: the
    // level's frame walks the actor from the next frame on, until it is destroyed.
    void NoteTickRegistered(bool bComponentTick);

private:
    friend class UWorld;
    friend class ULevel;
    enum class EBeginPlayState : uint8
    {
        HasNotBegunPlay,
        BeginningPlay,
        HasBegunPlay,
    };
    void MarkDestroyed();
    void EndComponentWalk();

    std::vector<TObjectPtr<UActorComponent>> OwnedComponents;
    TObjectPtr<USceneComponent> RootComponent;
    TWeakObjectPtr<AActor> Owner;
    TWeakObjectPtr<UChildActorComponent> ParentComponent;
    EBeginPlayState BeginPlayState = EBeginPlayState::HasNotBegunPlay;
    // Where the actor stands in its level's spawn order; 0 for an actor never placed in a level.
    uint64 SpawnSerial = 0;
    int32 ComponentWalkDepth = 0;
    bool bComponentsHaveHoles = false;
    // Some component of the list has had its tick registered: only then does the frame walk them.
    bool bHasComponentTicks = false;
    // In its level's list of ticking actors (or waiting to enter it).
    bool bInTickingList = false;
    bool bActorIsBeingDestroyed = false;
    bool bActorEndedPlay = false;
    bool bDeferredSpawn = false;
};
