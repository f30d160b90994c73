/*
 * Runs the life of a world: creation, begin play, frame ticks, spawning and teardown, with the
 * levels and tick functions these rely on. CreateWorld roots the world, makes its level and
 * settings, and can list it so that TickWorlds advances it once play has begun. Loops over a
 * level's actors go by index while WalkDepth is raised; meanwhile removals leave null slots and
 * new ticking actors wait in a pending list, until Compact settles both at depth zero.
 * DestroyWorld ends play for the actors before it marks them destroyed, then ends the subsystems
 * and unroots the world.
 */
#include "world/World.h"

#include "EngineLoop.h"
#include "world/Actor.h"
#include "world/GameInstance.h"
#include "world/MapTravel.h"
#include "world/PlayerController.h"
#include "world/WorldSettings.h"
#include "world/WorldSubsystem.h"

#include <algorithm>

const FAttachmentTransformRules
    FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
const FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld,
                                                                              false);
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale(
    EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false);
const FAttachmentTransformRules
    FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget, false);
const FDetachmentTransformRules
    FDetachmentTransformRules::KeepRelativeTransform(EDetachmentRule::KeepRelative, true);
const FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform(EDetachmentRule::KeepWorld,
                                                                              true);

namespace
{
// The worlds the engine knows of, in creation order.
std::vector<FWeakObjectPtr>& KnownWorlds()
{
    // Allocated once and never freed, so the list stays usable while static objects are destroyed
    // at exit.
    static auto* Worlds = new std::vector<FWeakObjectPtr>();
    return *Worlds;
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Tick functions

void FTickFunction::SetTickFunctionEnable(bool bInEnabled)
{
    // Before registration only the wish is stored; RegisterTickFunction applies it.
    if (!bRegistered)
    {
        bStartWithTickEnabled = bInEnabled;
        return;
    }
    // Only a change from off to on records the frame, so enabling twice keeps the first serial.
    if (bInEnabled && !bEnabled)
    {
        const UWorld* TickWorld = static_cast<UWorld*>(World.Get(true));
        EnabledSerial = TickWorld ? TickWorld->GetFrameSerial() : 0;
    }
    bEnabled = bInEnabled;
}

void FTickFunction::RegisterTickFunction(UWorld* InWorld)
{
    if (bRegistered || !bCanEverTick || !InWorld)
    {
        return;
    }
    bRegistered = true;
    World = InWorld;
    // Cleared so that the call below sees a change from off to on and records the frame serial.
    // That call also needs bRegistered and World, which is why they are set first.
    bEnabled = false;
    SetTickFunctionEnable(bStartWithTickEnabled);
}

void FTickFunction::UnRegisterTickFunction()
{
    // Must be read before the flags below are cleared; it carries the present state over to a
    // later registration.
    bStartWithTickEnabled = IsTickFunctionEnabled();
    bRegistered = false;
    bEnabled = false;
    World.Reset();
}

// ---------------------------------------------------------------------------------------------------------
// Levels

ULevel::ULevel() = default;
ULevel::~ULevel() = default;

UWorld* ULevel::GetWorld() const
{
    return Cast<UWorld>(GetOuter());
}

std::vector<AActor*> ULevel::GetActors() const
{
    std::vector<AActor*> Result;
    Result.reserve(Actors.size());
    for (const TObjectPtr<AActor>& Actor : Actors)
    {
        // Skips the null slots left by removals during a walk, and actors on their way out. The
        // result is a separate list, so spawning or destroying actors while looping over it does
        // not change it.
        if (Actor && !Actor->IsActorBeingDestroyed() && !Actor->IsGarbage())
        {
            Result.push_back(Actor.Get());
        }
    }
    return Result;
}

void ULevel::AddActor(AActor* Actor)
{
    // Rises with each actor added and is the sort key of the ticking list. AddTickingActor takes a
    // serial of 0 to mean that the actor has not been added to a level.
    Actor->SpawnSerial = ++NextSpawnSerial;
    Actors.push_back(Actor);
}

void ULevel::AddTickingActor(AActor* Actor)
{
    if (Actor->bInTickingList || Actor->SpawnSerial == 0)
    {
        return;
    }
    Actor->bInTickingList = true;
    // Inserting now could shift entries under the index of a running walk, or move the whole
    // array, so the actor waits for Compact.
    if (WalkDepth > 0)
    {
        PendingTickingActors.push_back(Actor);
    }
    else
    {
        InsertTickingActor(Actor);
    }
}

void ULevel::InsertTickingActor(AActor* Actor)
{
    // Nearly always the newest actor, so this appends; a deferred spawn finished late goes in its place.
    const auto It = std::upper_bound(TickingActors.begin(), TickingActors.end(), Actor->SpawnSerial,
                                     [](uint64 Serial, const FTickingActor& Entry)
                                     { return Serial < Entry.SpawnSerial; });
    // With serials 3, 5, 9 in the list and a new actor of serial 7, the search stops at 9 and the
    // actor goes in before it.
    TickingActors.insert(It, FTickingActor{Actor, Actor->SpawnSerial});
}

void ULevel::RemoveTickingActor(AActor* Actor)
{
    if (!Actor->bInTickingList)
    {
        return;
    }
    Actor->bInTickingList = false;
    // A binary search works even in the middle of a walk, because an entry whose actor was nulled
    // keeps its serial and so its place in the order.
    const auto It = std::lower_bound(TickingActors.begin(), TickingActors.end(), Actor->SpawnSerial,
                                     [](const FTickingActor& Entry, uint64 Serial)
                                     { return Entry.SpawnSerial < Serial; });
    // The search gives the first serial that is not smaller, which may belong to another actor
    // when this one is still pending, hence the pointer check.
    if (It != TickingActors.end() && It->Actor == Actor)
    {
        if (WalkDepth > 0)
        {
            // Nulling the slot keeps the list's length and positions, on which the loop in
            // UWorld::Tick depends.
            It->Actor = nullptr;
            bTickingHasHoles = true;
        }
        else
        {
            TickingActors.erase(It);
        }
        return;
    }
    // Not in the sorted list, so it gained its tick during the current walk and is still pending.
    std::erase(PendingTickingActors, Actor);
}

void ULevel::ClearTickingActors()
{
    for (FTickingActor& Entry : TickingActors)
    {
        if (Entry.Actor)
        {
            // With the flag down, a later RemoveTickingActor for this actor returns at once
            // without a search.
            Entry.Actor->bInTickingList = false;
            Entry.Actor = nullptr;
        }
    }
    for (AActor* Actor : PendingTickingActors)
    {
        Actor->bInTickingList = false;
    }
    PendingTickingActors.clear();
    // Compact does nothing while a walk is running. The flag then stays set, and the nulled
    // entries are swept when the walk ends.
    bTickingHasHoles = !TickingActors.empty();
    Compact();
}

void ULevel::RemoveActor(AActor* Actor)
{
    auto It = std::find(Actors.begin(), Actors.end(), Actor);
    if (It == Actors.end())
    {
        return;
    }
    // Erasing during a walk would move later actors down by one, and the walk would skip the next
    // of them.
    if (WalkDepth > 0)
    {
        *It = nullptr;
        bHasHoles = true;
    }
    else
    {
        Actors.erase(It);
    }
}

void ULevel::Compact()
{
    // Walks can nest, so only the end of the outermost one may move entries.
    if (WalkDepth > 0)
    {
        return;
    }
    if (bHasHoles)
    {
        bHasHoles = false;
        std::erase_if(Actors, [](const TObjectPtr<AActor>& A) { return !A; });
    }
    if (bTickingHasHoles)
    {
        bTickingHasHoles = false;
        std::erase_if(TickingActors, [](const FTickingActor& Entry) { return !Entry.Actor; });
    }
    // Actors that gained a tick during the walk now take their places by serial, ready for the
    // next frame.
    for (AActor* Actor : PendingTickingActors)
    {
        InsertTickingActor(Actor);
    }
    PendingTickingActors.clear();
}

// ---------------------------------------------------------------------------------------------------------
// Worlds

UWorld::UWorld()
{
    // Needed before CreateWorld starts the collection, since Initialize does nothing without a
    // base type.
    Subsystems.SetBaseType(UWorldSubsystem::StaticClass());
}

UWorld::~UWorld() = default;

UWorld* UWorld::CreateWorld(EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName,
                            UGameInstance* InGameInstance)
{
    UWorld* World = NewObject<UWorld>(GetTransientPackage(), UWorld::StaticClass(),
                                      WorldName.IsNone() ? FName("World") : WorldName);
    // The root reference keeps the world from being garbage collected until DestroyWorld removes
    // it, so each created world needs that call.
    World->AddToRoot();
    World->WorldType = InWorldType;
    // Must exist before the settings actor is spawned, because SpawnActor puts it into this level.
    World->PersistentLevel = NewObject<ULevel>(World, ULevel::StaticClass(), FName("PersistentLevel"));
    if (InGameInstance)
    {
        World->SetGameInstance(InGameInstance);
    }
    FActorSpawnParameters SettingsParameters;
    SettingsParameters.Name = FName("WorldSettings");
    World->WorldSettings = World->SpawnActor<AWorldSettings>(SettingsParameters);

    if (bInformEngineOfWorld)
    {
        World->bInformedEngine = true;
        KnownWorlds().push_back(FWeakObjectPtr(World));
        // One step serves all known worlds, so only the first informed world has to install it.
        if (!FEngineLoop::HasPhaseStep(EFramePhase::Worlds))
        {
            FEngineLoop::SetPhaseStep(EFramePhase::Worlds, &UWorld::TickWorlds);
        }
    }
    // Comes last, so that a subsystem's Initialize already finds the level, the settings and any
    // game instance in place.
    World->Subsystems.Initialize(World);
    return World;
}

void UWorld::BeginPlay()
{
    if (bBegunPlay || bIsTearingDown)
    {
        return;
    }
    bBegunPlay = true;
    // Actors spawned from inside a BeginPlay begin play as they spawn, so a walk by index sees each
    // actor once.
    ULevel* Level = PersistentLevel.Get();
    ++Level->WalkDepth;
    // The size is read again on each turn, so actors appended during the walk are reached too; the
    // checks below pass over those that have already begun play.
    for (size_t I = 0; I < Level->Actors.size(); ++I)
    {
        // Copied out of the slot, because a spawn inside DispatchBeginPlay may move the array and
        // a removal may null the slot.
        const TObjectPtr<AActor> Actor = Level->Actors[I];
        if (Actor && !Actor->IsActorBeingDestroyed() && !Actor->HasActorBegunPlay() &&
            !Actor->IsActorBeginningPlay())
        {
            Actor->DispatchBeginPlay();
        }
    }
    --Level->WalkDepth;
    Level->Compact();
    // Subsystems hear of begin play after the actors. The array is a copy, so one created by a
    // handler does not disturb the loop and is not called by it.
    for (USubsystem* Subsystem : Subsystems.GetSubsystemArray(UWorldSubsystem::StaticClass()))
    {
        static_cast<UWorldSubsystem*>(Subsystem)->OnWorldBeginPlay(*this);
    }
}

void UWorld::DestroyWorld(bool bInformEngineOfWorld)
{
    if (bIsTearingDown)
    {
        return;
    }
    // From here on SpawnActor, BeginPlay and Tick refuse to run for this world, and a second
    // DestroyWorld returns at once.
    bIsTearingDown = true;
    ULevel* Level = PersistentLevel.Get();
    // Nothing ticks any more; clearing the list at once spares each destroyed actor its removal.
    Level->ClearTickingActors();
    ++Level->WalkDepth;
    // This pass only ends play. Marking is left to the next one, so an EndPlay handler can still
    // reach actors that come later in the list.
    for (size_t I = 0; I < Level->Actors.size(); ++I)
    {
        if (const TObjectPtr<AActor> Actor = Level->Actors[I])
        {
            Actor->RouteEndPlay(EEndPlayReason::RemovedFromWorld);
        }
    }
    --Level->WalkDepth;
    // Actors spawned by EndPlay handlers go with the rest.
    const std::vector<TObjectPtr<AActor>> Remaining = Level->Actors;
    // Goes over a copy, so changes to Level->Actors made during MarkDestroyed cannot upset the
    // loop.
    for (const TObjectPtr<AActor>& Actor : Remaining)
    {
        if (Actor)
        {
            Actor->MarkDestroyed();
        }
    }
    // If a BeginPlay handler led here, its walk now finds a size of 0 and stops.
    Level->Actors.clear();
    Level->bHasHoles = false;
    Subsystems.Deinitialize();
    WorldSettings = nullptr;
    if (bInformEngineOfWorld || bInformedEngine)
    {
        // Also drops entries whose world no longer exists.
        std::erase_if(KnownWorlds(),
                      [this](const FWeakObjectPtr& W) { return W.Get(true) == this || !W.Get(true); });
    }
    // The back link is cleared only while it still points here, since another world may have taken
    // the instance over through SetGameInstance.
    if (UGameInstance* GameInstance = OwningGameInstance.Get();
        GameInstance && GameInstance->GetWorld() == this)
    {
        GameInstance->SetWorld(nullptr);
    }
    OwningGameInstance = nullptr;
    Level->MarkAsGarbage();
    RemoveFromRoot();
    MarkAsGarbage();
}

void UWorld::Tick(ELevelTick /*TickType*/, float DeltaSeconds)
{
    // bInTick turns away a nested call, so a handler that ticks its own world cannot start a
    // second frame inside this one.
    if (!bBegunPlay || bIsTearingDown || bInTick)
    {
        return;
    }
    bInTick = true;
    // Raised before any actor ticks, so a tick function enabled during this frame records this
    // frame's number.
    ++FrameSerial;
    // Read once, so that a pause switched on or off by an actor takes effect for all of them in
    // the next frame.
    const bool bPaused = IsPaused();
    const float Dilated = DeltaSeconds * GetEffectiveTimeDilation();
    // Real time ignores both dilation and pause. With DeltaSeconds 0.02 and dilation 0.5 it gains
    // 0.02 and TimeSeconds gains 0.01; when paused, TimeSeconds gains nothing.
    RealTimeSeconds += DeltaSeconds;
    if (!bPaused)
    {
        TimeSeconds += Dilated;
    }

    // Only the actors with a tick; those that gain one during the frame join after it (their ticks
    // could not run before the next frame anyway), destroyed ones leave a null slot. The list neither
    // grows nor shrinks during the walk.
    ULevel* Level = PersistentLevel.Get();
    ++Level->WalkDepth;
    const size_t Count = Level->TickingActors.size();
    for (size_t I = 0; I < Count; ++I)
    {
        AActor* Actor = Level->TickingActors[I].Actor;
        if (Actor && !Actor->IsActorBeingDestroyed())
        {
            // Called in a paused frame as well, with the flag passed on, so the pause has to be
            // handled further down.
            Actor->TickActorAndComponents(Dilated, FrameSerial, bPaused);
        }
    }
    --Level->WalkDepth;
    Level->Compact();
    bInTick = false;
}

void UWorld::TickWorlds(float DeltaSeconds)
{
    // Travels asked for during the last frame load their maps before anything ticks.
    FMapTravel::ProcessPendingTravel();
    // A snapshot, since a world's tick may make or destroy worlds. Its buffer is kept between frames, so
    // that a frame allocates nothing; a nested call finds it taken and makes its own.
    static std::vector<FWeakObjectPtr> Spare;
    std::vector<FWeakObjectPtr> Worlds;
    Worlds.swap(Spare);
    Worlds.assign(KnownWorlds().begin(), KnownWorlds().end());
    for (const FWeakObjectPtr& Weak : Worlds)
    {
        // A weak pointer gives null once its world is gone, so a world destroyed earlier in this
        // loop is skipped. Worlds that have not begun play are passed over too.
        if (UWorld* World = static_cast<UWorld*>(Weak.Get()); World && World->HasBegunPlay())
        {
            World->Tick(LEVELTICK_All, DeltaSeconds);
        }
    }
    // Clearing keeps the capacity, and the swap hands the buffer back for the next frame.
    Worlds.clear();
    Spare.swap(Worlds);
}

// Lists only worlds created with bInformEngineOfWorld set, in creation order.
std::vector<UWorld*> UWorld::GetWorlds()
{
    std::vector<UWorld*> Result;
    for (const FWeakObjectPtr& Weak : KnownWorlds())
    {
        if (UWorld* World = static_cast<UWorld*>(Weak.Get()))
        {
            Result.push_back(World);
        }
    }
    return Result;
}

AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation,
                           const FActorSpawnParameters& SpawnParameters)
{
    // Passes on a null transform, which keeps "none given" distinct from a transform at the
    // origin. If only one part is given, the other is zero.
    if (!Location && !Rotation)
    {
        return SpawnActor(Class, static_cast<const FTransform*>(nullptr), SpawnParameters);
    }
    const FTransform Transform(Rotation ? *Rotation : FRotator::ZeroRotator,
                               Location ? *Location : FVector::ZeroVector);
    return SpawnActor(Class, &Transform, SpawnParameters);
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform* Transform,
                           const FActorSpawnParameters& SpawnParameters)
{
    if (!Class)
    {
        UE_LOG(LogEngine, Warning, "SpawnActor failed because no class was specified");
        return nullptr;
    }
    if (!Class->IsChildOf(AActor::StaticClass()))
    {
        UE_LOG(LogEngine, Warning, "SpawnActor failed because %s is not an actor class", *Class->GetName());
        return nullptr;
    }
    if (!Class->CanCreateInstance())
    {
        UE_LOG(LogEngine, Warning, "SpawnActor failed because class %s is abstract", *Class->GetName());
        return nullptr;
    }
    if (bIsTearingDown)
    {
        UE_LOG(LogEngine, Warning, "SpawnActor failed because world %s is being torn down", *GetName());
        return nullptr;
    }
    ULevel* Level = SpawnParameters.OverrideLevel ? SpawnParameters.OverrideLevel : PersistentLevel.Get();
    // An OverrideLevel from the caller may belong to another world, and an actor there would not
    // be walked by this one.
    if (!Level || Level->GetWorld() != this)
    {
        UE_LOG(LogEngine, Warning, "SpawnActor failed because the level is not part of world %s", *GetName());
        return nullptr;
    }
    // The search names no class, so an object of any kind with this name in the level blocks the
    // spawn. An unnamed spawn skips the check.
    if (!SpawnParameters.Name.IsNone() && StaticFindObjectFast(nullptr, Level, SpawnParameters.Name))
    {
        UE_LOG(LogEngine, Warning, "SpawnActor failed because an actor named %s already exists in level %s",
               *SpawnParameters.Name.ToString(), *Level->GetPathName());
        return nullptr;
    }
    AActor* Actor = NewObject<AActor>(Level, Class, SpawnParameters.Name, SpawnParameters.ObjectFlags);
    if (!Actor)
    {
        return nullptr;
    }
    // Comes before initialization, because AddTickingActor ignores an actor that has no spawn
    // serial yet.
    Level->AddActor(Actor);
    // A deferred spawn returns before PostSpawnInitialize and leaves Transform unused, so the
    // caller holds an unfinished actor that needs a later step to complete it.
    if (SpawnParameters.bDeferConstruction)
    {
        Actor->SetOwner(SpawnParameters.Owner);
        Actor->MarkDeferredSpawn();
        return Actor;
    }
    Actor->PostSpawnInitialize(Transform, SpawnParameters.Owner);
    // An actor that destroyed itself while spawning is not handed out.
    return Actor->IsActorBeingDestroyed() ? nullptr : Actor;
}

std::vector<AActor*> UWorld::GetActors() const
{
    return PersistentLevel ? PersistentLevel->GetActors() : std::vector<AActor*>();
}

AWorldSettings* UWorld::GetWorldSettings() const
{
    AWorldSettings* Settings = WorldSettings.Get();
    // The settings are an actor and can be destroyed like one; they then count as absent, and
    // GetEffectiveTimeDilation falls back to 1.
    return Settings && !Settings->IsActorBeingDestroyed() ? Settings : nullptr;
}

float UWorld::GetEffectiveTimeDilation() const
{
    const AWorldSettings* Settings = GetWorldSettings();
    return Settings ? Settings->GetEffectiveTimeDilation() : 1.f;
}

UGameInstance* UWorld::GetGameInstance() const
{
    return OwningGameInstance.Get();
}

void UWorld::SetGameInstance(UGameInstance* InGameInstance)
{
    OwningGameInstance = InGameInstance;
    if (InGameInstance)
    {
        // Links the other direction as well, so that the instance's GetWorld leads back here.
        InGameInstance->SetWorld(this);
    }
}

bool UWorld::IsGameWorld() const
{
    return WorldType == EWorldType::Game || WorldType == EWorldType::PIE ||
           WorldType == EWorldType::GamePreview || WorldType == EWorldType::GameRPC;
}

UGameViewportClient* UWorld::GetGameViewport() const
{
    // The viewport is reached through installable functions. While none are set, this getter
    // answers null and the setter does nothing.
    const FWorldViewportHooks& Hooks = GetViewportHooks();
    return Hooks.Find ? Hooks.Find(*this) : nullptr;
}

void UWorld::SetGameViewport(UGameViewportClient* InViewport)
{
    if (const FWorldViewportHooks& Hooks = GetViewportHooks(); Hooks.Assign)
    {
        Hooks.Assign(*this, InViewport);
    }
}

FWorldViewportHooks& UWorld::GetViewportHooks()
{
    static auto* Hooks = new FWorldViewportHooks();
    return *Hooks;
}

std::vector<APlayerController*> UWorld::GetPlayerControllers() const
{
    std::vector<APlayerController*> Controllers;
    // Covers the persistent level only, in spawn order, without controllers that are being
    // destroyed.
    for (AActor* Actor : GetActors())
    {
        if (APlayerController* Controller = Cast<APlayerController>(Actor))
        {
            Controllers.push_back(Controller);
        }
    }
    return Controllers;
}

void UWorld::SeamlessTravel(const FString& InURL, bool bAbsolute, FGuid /*MapPackageGuid*/)
{
    // Only files the request; pending travel is carried out at the start of TickWorlds, before any
    // world ticks.
    FMapTravel::RequestTravel(this, nullptr, InURL, bAbsolute ? TRAVEL_Absolute : TRAVEL_Relative, true,
                              FTravelRecord::EKind::Seamless);
}

UWorldSubsystem* UWorld::GetSubsystemBase(UClass* SubsystemClass) const
{
    return static_cast<UWorldSubsystem*>(Subsystems.GetSubsystem(SubsystemClass));
}

bool UWorld::IsPaused() const
{
    // Either the world's own pause or the engine-wide one is enough.
    return bGamePaused || FEngineLoop::IsPaused();
}

// ---------------------------------------------------------------------------------------------------------
// World settings

float AWorldSettings::SetTimeDilation(float NewTimeDilation)
{
    // NaN is the one value not equal to itself, so it is ignored here and the old dilation stays.
    // Infinity passes and is clamped to a limit.
    if (NewTimeDilation == NewTimeDilation)
    {
        TimeDilation = FMath::Clamp(NewTimeDilation, MinGlobalTimeDilation, MaxGlobalTimeDilation);
    }
    return TimeDilation;
}

float AWorldSettings::GetEffectiveTimeDilation() const
{
    // Checked again on reading, so a NaN held in the field counts as 1, and a change of the limits
    // since the last set is respected by the clamp.
    const float Dilation = TimeDilation == TimeDilation ? TimeDilation : 1.f;
    return FMath::Clamp(Dilation, MinGlobalTimeDilation, MaxGlobalTimeDilation);
}
