/*
 * Carries an actor from spawning to destruction and keeps its components in step with it.
 * PostSpawnInitialize sets the owner and transform, registers ticks and components, initialises
 * them and begins play if the world already has; a deferred spawn enters the same path through
 * FinishSpawning. Destroy ends play, tells the listeners and then takes the actor out of its
 * level. Since handlers can add or remove components or destroy the actor at many of these points,
 * the code walks copies or indexes and tests bActorIsBeingDestroyed between steps. Location,
 * rotation and scale are those of the root component.
 */
#include "world/Actor.h"

#include "world/ChildActorComponent.h"
#include "world/GameInstance.h"
#include "world/WorldSettings.h"

#include <algorithm>

AActor::AActor() = default;
AActor::~AActor() = default;

UWorld* AActor::GetWorld() const
{
    const ULevel* Level = GetLevel();
    return Level ? Level->GetWorld() : nullptr;
}

ULevel* AActor::GetLevel() const
{
    // The level is the actor's outer; with any other outer the actor has no level, and so no
    // world.
    return Cast<ULevel>(GetOuter());
}

UGameInstance* AActor::GetGameInstance() const
{
    const UWorld* World = GetWorld();
    return World ? World->GetGameInstance() : nullptr;
}

ENetMode AActor::GetNetMode() const
{
    const UWorld* World = GetWorld();
    return World ? World->GetNetMode() : NM_Standalone;
}

void AActor::RegisterAllComponents()
{
    UWorld* World = GetWorld();
    if (!World)
    {
        return;
    }
    // Components made while registering (in OnRegister) are registered too: the walk is by index.
    for (size_t I = 0; I < OwnedComponents.size(); ++I)
    {
        // Held by value, because registering can add to OwnedComponents and move its storage,
        // which would leave a reference dangling.
        const TObjectPtr<UActorComponent> Component = OwnedComponents[I];
        if (Component && !Component->IsRegistered() && !Component->IsBeingDestroyed())
        {
            Component->RegisterComponentWithWorld(World);
        }
    }
}

void AActor::BeginPlay()
{
    // Walks a copy, so a BeginPlay may add or remove components. One added during the loop is not
    // in the copy and is not begun here.
    const std::vector<TObjectPtr<UActorComponent>> Components = OwnedComponents;
    for (const TObjectPtr<UActorComponent>& Component : Components)
    {
        if (Component && Component->IsRegistered() && !Component->HasBegunPlay() &&
            !Component->IsBeingDestroyed())
        {
            Component->BeginPlay();
        }
    }
}

void AActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
    // Listeners hear of the end before the components end, so they still find them in play.
    OnEndPlay.Broadcast(this, EndPlayReason);
    const std::vector<TObjectPtr<UActorComponent>> Components = OwnedComponents;
    for (const TObjectPtr<UActorComponent>& Component : Components)
    {
        if (Component && Component->HasBegunPlay())
        {
            Component->EndPlay(EndPlayReason);
        }
    }
}

void AActor::Tick(float /*DeltaSeconds*/) {}

void AActor::Destroyed()
{
    // Play ends before OnDestroyed is broadcast. For an actor that never began play the first step
    // does nothing, but the broadcast still goes out.
    RouteEndPlay(EEndPlayReason::Destroyed);
    OnDestroyed.Broadcast(this);
}

bool AActor::Destroy(bool /*bNetForce*/, bool /*bShouldModifyLevel*/)
{
    // Destroying twice counts as success. The flag is set before any handler runs, so a handler
    // that calls Destroy again returns here instead of recursing.
    if (bActorIsBeingDestroyed || IsGarbage())
    {
        return true;
    }
    bActorIsBeingDestroyed = true;
    // Keeps this actor's memory for the rest of the call whatever the handlers drop.
    const TObjectPtr<AActor> KeepAlive(this);
    Destroyed();
    MarkDestroyed();
    return true;
}

void AActor::MarkDestroyed()
{
    // With the flag set, NoteTickRegistered cannot put the actor back on the level's ticking list
    // during the teardown below.
    bActorIsBeingDestroyed = true;
    PrimaryActorTick.UnRegisterTickFunction();
    // A copy again, since a component being destroyed may remove itself from its owner.
    const std::vector<TObjectPtr<UActorComponent>> Components = OwnedComponents;
    for (const TObjectPtr<UActorComponent>& Component : Components)
    {
        if (Component)
        {
            Component->BeginDestroyFromOwner();
        }
    }
    if (ULevel* Level = GetLevel())
    {
        Level->RemoveTickingActor(this);
        Level->RemoveActor(this);
    }
    MarkAsGarbage();
}

void AActor::NoteTickRegistered(bool bComponentTick)
{
    // Once true this stays true here, even if the ticking component goes away;
    // TickActorAndComponents uses it to skip the component walk altogether.
    bHasComponentTicks = bHasComponentTicks || bComponentTick;
    if (!bInTickingList && !bActorIsBeingDestroyed)
    {
        if (ULevel* Level = GetLevel())
        {
            Level->AddTickingActor(this);
        }
    }
}

void AActor::SetActorTickEnabled(bool bEnabled)
{
    if (!IsTemplate() && PrimaryActorTick.bCanEverTick && !bActorIsBeingDestroyed)
    {
        PrimaryActorTick.SetTickFunctionEnable(bEnabled);
    }
}

bool AActor::IsActorTickEnabled() const
{
    return PrimaryActorTick.IsTickFunctionEnabled();
}

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
    // Null is accepted and clears the root; a component owned by another actor is refused and the
    // old root stays.
    if (NewRootComponent && NewRootComponent->GetOwner() != this)
    {
        return false;
    }
    RootComponent = NewRootComponent;
    return true;
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
    if (Component &&
        std::find(OwnedComponents.begin(), OwnedComponents.end(), Component) == OwnedComponents.end())
    {
        OwnedComponents.push_back(Component);
        // A component whose tick was registered before it joined this actor has to be noted now,
        // or the actor might never be put on the ticking list for it.
        if (Component->PrimaryComponentTick.IsTickFunctionRegistered())
        {
            NoteTickRegistered(true);
        }
    }
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
    auto It = std::find(OwnedComponents.begin(), OwnedComponents.end(), Component);
    if (It != OwnedComponents.end())
    {
        // Erasing during a walk would shift the later components and break the fixed count: with
        // four components, erasing one leaves three, and the walk would still read index 3. The
        // slot is set to null instead, and EndComponentWalk closes the gap.
        if (ComponentWalkDepth > 0)
        {
            *It = nullptr;
            bComponentsHaveHoles = true;
        }
        else
        {
            OwnedComponents.erase(It);
        }
    }
    if (RootComponent.Get() == Component)
    {
        RootComponent = nullptr;
    }
}

std::vector<UActorComponent*> AActor::GetComponents() const
{
    std::vector<UActorComponent*> Result;
    Result.reserve(OwnedComponents.size());
    for (const TObjectPtr<UActorComponent>& Component : OwnedComponents)
    {
        // Skips the null slots left by removals during a walk, and components already marked as
        // garbage.
        if (Component && !Component->IsGarbage())
        {
            Result.push_back(Component.Get());
        }
    }
    return Result;
}

UActorComponent* AActor::FindComponentByClass(const UClass* ComponentClass) const
{
    for (const TObjectPtr<UActorComponent>& Component : OwnedComponents)
    {
        // The first match in the order the components were added wins, and a subclass of the class
        // asked for counts as a match.
        if (Component && !Component->IsGarbage() && Component->IsA(ComponentClass))
        {
            return Component.Get();
        }
    }
    return nullptr;
}

FVector AActor::GetActorLocation() const
{
    return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
    return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FVector AActor::GetActorScale3D() const
{
    return RootComponent ? RootComponent->GetComponentScale() : FVector::OneVector;
}

FVector AActor::GetActorRelativeScale3D() const
{
    return RootComponent ? RootComponent->GetRelativeScale3D() : FVector::OneVector;
}

bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult,
                              ETeleportType Teleport)
{
    if (!RootComponent)
    {
        if (OutSweepHitResult)
        {
            *OutSweepHitResult = FHitResult();
        }
        return false;
    }
    const FVector Before = RootComponent->GetComponentLocation();
    RootComponent->SetWorldLocation(NewLocation, bSweep, OutSweepHitResult, Teleport);
    // Without a sweep the move counts as done. With one, it succeeds if the actor was already
    // there or moved at all: going from X 0 to 100 and stopping at 40 gives true, being blocked at
    // 0 gives false.
    return !bSweep || Before == NewLocation || !(RootComponent->GetComponentLocation() == Before);
}

bool AActor::SetActorRotation(const FRotator& NewRotation, ETeleportType Teleport)
{
    if (!RootComponent)
    {
        return false;
    }
    RootComponent->SetWorldRotation(NewRotation, false, nullptr, Teleport);
    return true;
}

void AActor::SetActorScale3D(const FVector& NewScale3D)
{
    if (RootComponent)
    {
        RootComponent->SetWorldScale3D(NewScale3D);
    }
}

void AActor::SetActorRelativeLocation(const FVector& NewRelativeLocation, bool bSweep,
                                      FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    if (RootComponent)
    {
        RootComponent->SetRelativeLocation(NewRelativeLocation, bSweep, OutSweepHitResult, Teleport);
    }
    else if (OutSweepHitResult)
    {
        *OutSweepHitResult = FHitResult();
    }
}

void AActor::SetActorRelativeRotation(const FRotator& NewRelativeRotation, bool bSweep,
                                      FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    if (RootComponent)
    {
        RootComponent->SetRelativeRotation(NewRelativeRotation, bSweep, OutSweepHitResult, Teleport);
    }
}

void AActor::SetActorRelativeScale3D(const FVector& NewRelativeScale)
{
    if (RootComponent)
    {
        RootComponent->SetRelativeScale3D(NewRelativeScale);
    }
}

bool AActor::SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult,
                               ETeleportType Teleport)
{
    if (!RootComponent)
    {
        return false;
    }
    // The result only says that there was a root to move; a sweep that stops short still returns
    // true, unlike in SetActorLocation.
    RootComponent->SetWorldTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
    return true;
}

void AActor::EndComponentWalk()
{
    // Only the end of the outermost walk compacts the list, because an outer walk still relies on
    // its indexes. Slots holding first, null, third then become first, third, in the same order.
    if (--ComponentWalkDepth == 0 && bComponentsHaveHoles)
    {
        bComponentsHaveHoles = false;
        std::erase_if(OwnedComponents, [](const TObjectPtr<UActorComponent>& C) { return !C; });
    }
}

void AActor::SetOwner(AActor* NewOwner)
{
    // An actor never owns itself, directly or through a chain.
    for (AActor* Link = NewOwner; Link; Link = Link->GetOwner())
    {
        if (Link == this)
        {
            // The refused call keeps the previous owner. If a door owns a lamp, giving the door
            // the lamp as owner walks from lamp to door, meets this actor and stops.
            return;
        }
    }
    Owner = NewOwner;
}

bool AActor::ActorHasTag(FName Tag) const
{
    // The empty name never matches, even if it is in Tags.
    return !Tag.IsNone() && std::find(Tags.begin(), Tags.end(), Tag) != Tags.end();
}

AActor* AActor::GetParentActor() const
{
    const UChildActorComponent* Parent = ParentComponent.Get();
    return Parent ? Parent->GetOwner() : nullptr;
}

void AActor::SetParentComponent(UChildActorComponent* InParentComponent)
{
    ParentComponent = InParentComponent;
}

void AActor::FinishSpawning(const FTransform& UserTransform, bool bIsDefaultTransform)
{
    // Makes a second call, or a call on an actor spawned without deferral, do nothing.
    if (!bDeferredSpawn || bActorIsBeingDestroyed)
    {
        return;
    }
    // Cleared first, because DispatchBeginPlay refuses to run while the flag is set.
    bDeferredSpawn = false;
    // A null transform leaves the root where it is, and passing the current owner keeps the one
    // already set.
    PostSpawnInitialize(bIsDefaultTransform ? nullptr : &UserTransform, GetOwner());
}

void AActor::PostSpawnInitialize(const FTransform* SpawnTransform, AActor* InOwner)
{
    UWorld* World = GetWorld();
    SetOwner(InOwner);
    if (SpawnTransform && RootComponent)
    {
        // Only location and rotation are applied; the root keeps its own scale. This happens
        // before registration, so components register at the final place.
        RootComponent->SetWorldLocationAndRotation(SpawnTransform->GetLocation(), SpawnTransform->Rotator());
    }
    PrimaryActorTick.RegisterTickFunction(World);
    if (PrimaryActorTick.IsTickFunctionRegistered())
    {
        // False marks this as the actor's own tick: the actor joins the ticking list, but no
        // component walk is asked for.
        NoteTickRegistered(false);
    }
    PreInitializeComponents();
    // PreInitializeComponents may destroy the actor; going on would register components on one
    // already removed from its level.
    if (bActorIsBeingDestroyed)
    {
        return;
    }
    RegisterAllComponents();
    if (bActorIsBeingDestroyed)
    {
        return;
    }
    // Starts only after the registration pass, so a component being initialised can find its
    // siblings registered. The index walk also reaches components added on the way.
    for (size_t I = 0; I < OwnedComponents.size(); ++I)
    {
        const TObjectPtr<UActorComponent> Component = OwnedComponents[I];
        if (Component && Component->IsRegistered() && Component->bWantsInitializeComponent &&
            !Component->HasBeenInitialized())
        {
            Component->InitializeComponent();
        }
    }
    PostInitializeComponents();
    // A child actor whose parent has not begun play yet begins with it (UChildActorComponent::BeginPlay).
    const AActor* ParentActor = GetParentActor();
    // A parent in the middle of its own BeginPlay does not hold the child back, so a child spawned
    // at that moment begins at once.
    const bool bParentWaits =
        ParentActor && !ParentActor->HasActorBegunPlay() && !ParentActor->IsActorBeginningPlay();
    // If the world has not begun play, the actor stays in HasNotBegunPlay and needs a later
    // DispatchBeginPlay.
    if (!bActorIsBeingDestroyed && World && World->HasBegunPlay() && !bParentWaits)
    {
        DispatchBeginPlay();
    }
}

void AActor::DispatchBeginPlay()
{
    // Lets play begin once at most, and not for an actor that is being destroyed or still waits
    // for FinishSpawning.
    if (BeginPlayState != EBeginPlayState::HasNotBegunPlay || bActorIsBeingDestroyed || bDeferredSpawn)
    {
        return;
    }
    BeginPlayState = EBeginPlayState::BeginningPlay;
    BeginPlay();
    // If BeginPlay destroyed the actor, RouteEndPlay has already moved the state on, and it is
    // left as it is.
    if (BeginPlayState == EBeginPlayState::BeginningPlay)
    {
        BeginPlayState = EBeginPlayState::HasBegunPlay;
    }
}

void AActor::RouteEndPlay(const EEndPlayReason::Type EndPlayReason)
{
    // EndPlay pairs with BeginPlay: an actor that never began play never ends it.
    if (bActorEndedPlay || BeginPlayState == EBeginPlayState::HasNotBegunPlay)
    {
        return;
    }
    // Set before EndPlay runs, so a handler that destroys the actor does not end play a second
    // time.
    bActorEndedPlay = true;
    // Covers an actor ended from inside its own BeginPlay, whose state is still BeginningPlay.
    BeginPlayState = EBeginPlayState::HasBegunPlay;
    EndPlay(EndPlayReason);
}

void AActor::TickActorAndComponents(float DilatedDeltaSeconds, uint64 FrameSerial, bool bPaused)
{
    // Held while it ticks: a tick that destroys its actor drops the level's hold, and may collect.
    const TObjectPtr<AActor> KeepAlive(this);
    // The actor's own dilation applies on top of the delta passed in, for its components too: 0.02
    // seconds at 0.5 becomes 0.01.
    const float DeltaSeconds = DilatedDeltaSeconds * CustomTimeDilation;
    if (PrimaryActorTick.CanTickThisFrame(FrameSerial, bPaused))
    {
        Tick(DeltaSeconds);
    }
    if (!bHasComponentTicks)
    {
        return;
    }
    // Components made during this frame wait for the next one; removed ones leave a null slot. Only a
    // component that ticks is held, for the length of its tick.
    ++ComponentWalkDepth;
    const size_t Count = OwnedComponents.size();
    // Stops as soon as a tick destroys the actor, so the remaining components do not tick.
    for (size_t I = 0; I < Count && !bActorIsBeingDestroyed; ++I)
    {
        UActorComponent* Component = OwnedComponents[I].Get();
        if (Component && !Component->IsBeingDestroyed() &&
            Component->PrimaryComponentTick.CanTickThisFrame(FrameSerial, bPaused))
        {
            const TObjectPtr<UActorComponent> KeepComponent(Component);
            Component->TickComponent(DeltaSeconds, LEVELTICK_All, &Component->PrimaryComponentTick);
        }
    }
    // Pairs with the increment above. The loop has no early return, so the depth comes back down
    // even when the actor was destroyed.
    EndComponentWalk();
}
