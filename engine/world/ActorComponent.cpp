/*
 * Carries a component from construction to destruction. It joins its owner's list once its
 * properties are initialized, registers with a world, and catches up if the owner is already
 * playing. Destruction ends play, uninitializes and unregisters, in that order, before the
 * component is marked as garbage. The state flags guard each step, so a repeated call does
 * nothing.
 */
#include "world/ActorComponent.h"

#include "world/Actor.h"

UActorComponent::UActorComponent()
{
    OwnerPrivate = GetTypedOuter<AActor>();
}

AActor* UActorComponent::GetOwner() const
{
    return static_cast<AActor*>(OwnerPrivate.Get(true));
}

UWorld* UActorComponent::GetWorld() const
{
    const AActor* Owner = GetOwner();
    return Owner ? Owner->GetWorld() : UObject::GetWorld();
}

void UActorComponent::PostInitProperties()
{
    UObject::PostInitProperties();
    if (AActor* Owner = GetOwner())
    {
        Owner->AddOwnedComponent(this);
    }
}

void UActorComponent::RegisterComponent()
{
    if (UWorld* World = GetWorld())
    {
        RegisterComponentWithWorld(World);
    }
}

void UActorComponent::RegisterComponentWithWorld(UWorld* InWorld)
{
    if (bRegistered || bIsBeingDestroyed || !InWorld || HasAnyFlags(RF_ClassDefaultObject))
    {
        return;
    }
    AActor* Owner = GetOwner();
    // Set before OnRegister because overrides rely on it: UChildActorComponent spawns its child
    // there and refuses to while IsRegistered is false.
    bRegistered = true;
    OnRegister();
    PrimaryComponentTick.RegisterTickFunction(InWorld);
    if (Owner && PrimaryComponentTick.IsTickFunctionRegistered())
    {
        Owner->NoteTickRegistered(true);
    }
    // A component registered on an actor that is already playing catches up at once.
    if (Owner && Owner->HasActorBegunPlay() && !bIsBeingDestroyed)
    {
        if (bWantsInitializeComponent && !bHasBeenInitialized)
        {
            InitializeComponent();
        }
        if (!bHasBegunPlay)
        {
            BeginPlay();
        }
    }
}

void UActorComponent::UnregisterComponent()
{
    if (!bRegistered)
    {
        return;
    }
    bRegistered = false;
    PrimaryComponentTick.UnRegisterTickFunction();
    OnUnregister();
}

void UActorComponent::SetComponentTickEnabled(bool bEnabled)
{
    if (PrimaryComponentTick.bCanEverTick && !bIsBeingDestroyed && !IsTemplate())
    {
        PrimaryComponentTick.SetTickFunctionEnable(bEnabled);
    }
}

void UActorComponent::DestroyComponent(bool /*bPromoteChildren*/)
{
    if (bIsBeingDestroyed)
    {
        return;
    }
    // The owner's list holds a strong pointer, and leaving it could drop the last one while this
    // method still runs.
    const TObjectPtr<UActorComponent> KeepAlive(this);
    BeginDestroyFromOwner();
    if (AActor* Owner = GetOwner())
    {
        Owner->RemoveOwnedComponent(this);
    }
}

void UActorComponent::BeginDestroyFromOwner()
{
    if (bIsBeingDestroyed)
    {
        return;
    }
    // Raised before any override runs, so a DestroyComponent call made from EndPlay returns at
    // once and the component can't be registered again.
    bIsBeingDestroyed = true;
    if (bHasBegunPlay)
    {
        EndPlay(EEndPlayReason::Destroyed);
    }
    if (bHasBeenInitialized)
    {
        UninitializeComponent();
    }
    UnregisterComponent();
    OnComponentDestroyed(false);
    MarkAsGarbage();
}
