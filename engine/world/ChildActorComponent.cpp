/*
 * Ties the life of one child actor to the component's registration: registering spawns it, and
 * unregistering or destroying the component destroys it. The spawn is deferred so that the child
 * knows its parent before its own components register and play begins.
 */
#include "world/ChildActorComponent.h"

#include "world/Actor.h"
#include "world/World.h"

AActor* UChildActorComponent::GetChildActor() const
{
    AActor* Child = ChildActor.Get();
    return IsValid(Child) && !Child->IsActorBeingDestroyed() ? Child : nullptr;
}

void UChildActorComponent::SetChildActorClass(TSubclassOf<AActor> InClass)
{
    ChildActorClass = InClass;
    if (IsRegistered())
    {
        // The old child has to go first, since CreateChildActor returns early while a live one
        // exists.
        DestroyChildActor();
        CreateChildActor();
    }
}

void UChildActorComponent::CreateChildActor()
{
    UWorld* World = GetWorld();
    AActor* Owner = GetOwner();
    if (!IsRegistered() || !ChildActorClass || !World || World->IsTearingDown() || GetChildActor() ||
        (Owner && Owner->IsActorBeingDestroyed()))
    {
        return;
    }
    FActorSpawnParameters Parameters;
    Parameters.Owner = Owner;
    Parameters.bDeferConstruction = true;
    AActor* Child = World->SpawnActor(ChildActorClass, static_cast<const FTransform*>(nullptr), Parameters);
    if (!Child)
    {
        return;
    }
    ChildActor = Child;
    // The parent link first, so the child's spawn knows to wait for its parent's BeginPlay.
    Child->SetParentComponent(this);
    Child->FinishSpawning(GetComponentTransform());
    // Finishing the spawn can run the child's own code, which may destroy it, so that is checked
    // before attaching.
    if (USceneComponent* ChildRoot = Child->GetRootComponent(); ChildRoot && !Child->IsActorBeingDestroyed())
    {
        ChildRoot->AttachToComponent(this, FAttachmentTransformRules::SnapToTargetIncludingScale);
    }
}

void UChildActorComponent::DestroyChildActor()
{
    const TObjectPtr<AActor> Child = ChildActor;
    // Cleared before Destroy, so code run by the child's end of play finds no child here and a
    // nested call does nothing; the local pointer keeps the actor held meanwhile.
    ChildActor = nullptr;
    if (Child && IsValid(Child.Get()))
    {
        Child->Destroy();
    }
}

void UChildActorComponent::OnRegister()
{
    USceneComponent::OnRegister();
    CreateChildActor();
}

void UChildActorComponent::OnUnregister()
{
    DestroyChildActor();
    USceneComponent::OnUnregister();
}

void UChildActorComponent::BeginPlay()
{
    USceneComponent::BeginPlay();
    // FinishSpawning may already have begun the child's play, and it must not begin twice.
    if (AActor* Child = GetChildActor();
        Child && !Child->HasActorBegunPlay() && !Child->IsActorBeginningPlay())
    {
        Child->DispatchBeginPlay();
    }
}

void UChildActorComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
    DestroyChildActor();
    USceneComponent::OnComponentDestroyed(bDestroyingHierarchy);
}
