#pragma once

#include "core/Transform.h"
#include "world/EngineTypes.h"
#include "world/Subsystem.h"

#include <vector>

class AActor;
class AGameStateBase;
class APlayerController;
class AWorldSettings;
class UGameViewportClient;
class UGameInstance;
class UWorld;
class UWorldSubsystem;

// The game viewport belongs to the widget layer, which sits above the world: the world names it only
// through these hooks, which that layer installs when it makes its first viewport (until then no world
// has a viewport).
struct FWorldViewportHooks
{
    // The viewport that shows World, or null.
    UGameViewportClient* (*Find)(const UWorld& World) = nullptr;
    // Null forgets the viewport set for World.
    void (*Assign)(const UWorld& World, UGameViewportClient* Viewport) = nullptr;
    // A map load is leaving the viewport's world: the widgets shown over it go.
    void (*LeaveMap)(UGameViewportClient& Viewport) = nullptr;
};

struct FActorSpawnParameters
{
    // The actor's name; none lets the world generate one. A name held by a live actor of the level makes
    // the spawn fail.
    FName Name;
    AActor* Owner = nullptr;
    // The level to spawn into; null is the world's persistent level.
    class ULevel* OverrideLevel = nullptr;
    EObjectFlags ObjectFlags = RF_NoFlags;
    // The actor is made and placed in the level, but its components are not registered and it does not
    // begin play until AActor::FinishSpawning.
    bool bDeferConstruction = false;
};

// A level of a world: the outer of its actors, and their holder, in spawn order.
class ULevel : public UObject
{
    DECLARE_UCLASS(ULevel, UObject, "/Script/Engine")

public:
    ULevel();
    ~ULevel() override;
    UWorld* GetWorld() const override;

    // The live actors in spawn order.
    std::vector<AActor*> GetActors() const;

private:
    friend class UWorld;
    friend class AActor;
    // An actor of the level, with its place in spawn order.
    struct FTickingActor
    {
        AActor* Actor = nullptr;
        uint64 SpawnSerial = 0;
    };
    void AddActor(AActor* Actor);
    void RemoveActor(AActor* Actor);
    // The frame walks the actor from now on (once the running walk ends) / no more.
    void AddTickingActor(AActor* Actor);
    void RemoveTickingActor(AActor* Actor);
    void ClearTickingActors();
    void InsertTickingActor(AActor* Actor);
    // Closes the holes and enters the waiting ticking actors once no walk is running.
    void Compact();

    // Destroyed actors leave a null slot while the list is being walked; it is closed afterwards.
    std::vector<TObjectPtr<AActor>> Actors;
    // The actors that have had a tick registered (their own or a component's) and are not destroyed, in
    // spawn order: the frame walks these alone, so actors that never tick cost it nothing. Not held: an
    // actor leaves the list when it is destroyed, which also drops the level's hold. During a walk a
    // removal leaves a null actor (its serial stays, so the list stays sorted for the lookup) and an
    // addition waits in PendingTickingActors: a tick registered during frame N first runs in N + 1.
    std::vector<FTickingActor> TickingActors;
    std::vector<AActor*> PendingTickingActors;
    uint64 NextSpawnSerial = 0;
    int32 WalkDepth = 0;
    bool bHasHoles = false;
    bool bTickingHasHoles = false;
};

// A world: its levels and their actors, its settings and its subsystems. Worlds made with
// bInformEngineOfWorld are ticked by the engine loop once they have begun play.
class UWorld : public UObject
{
    DECLARE_UCLASS(UWorld, UObject, "/Script/Engine")

public:
    UWorld();
    ~UWorld() override;

    // Makes a world with its persistent level, its world settings and its subsystems. The first world
    // installs the engine loop's world step.
    static UWorld* CreateWorld(EWorldType::Type InWorldType, bool bInformEngineOfWorld = true,
                               FName WorldName = NAME_None, UGameInstance* InGameInstance = nullptr);
    // Runs BeginPlay on every actor in spawn order, then tells the subsystems; actors spawned from now
    // on begin play as they are spawned.
    void BeginPlay();
    bool HasBegunPlay() const { return bBegunPlay; }
    // Runs EndPlay on every actor, destroys the actors and the subsystems, and lets the world go.
    void DestroyWorld(bool bInformEngineOfWorld = true);
    bool IsTearingDown() const { return bIsTearingDown; }

    // One frame: every actor in spawn order ticks with DeltaSeconds times the effective time dilation
    // times its own CustomTimeDilation, then its components tick in creation order.
    void Tick(ELevelTick TickType, float DeltaSeconds);
    // The worlds the engine knows of, in the order they were made.
    static std::vector<UWorld*> GetWorlds();

    AActor* SpawnActor(UClass* Class, const FVector* Location = nullptr, const FRotator* Rotation = nullptr,
                       const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
    AActor* SpawnActor(UClass* Class, const FTransform* Transform,
                       const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
    template <typename T>
    T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return Cast<T>(
            SpawnActor(T::StaticClass(), nullptr, static_cast<const FRotator*>(nullptr), SpawnParameters));
    }
    template <typename T>
    T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return Cast<T>(SpawnActor(Class, nullptr, static_cast<const FRotator*>(nullptr), SpawnParameters));
    }
    template <typename T>
    T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation,
                  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return Cast<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters));
    }

    ULevel* GetCurrentLevel() const { return PersistentLevel.Get(); }
    // The live actors of every level, in spawn order.
    std::vector<AActor*> GetActors() const;

    AWorldSettings* GetWorldSettings() const;
    // The world settings' effective time dilation (1 without settings).
    float GetEffectiveTimeDilation() const;

    UGameInstance* GetGameInstance() const;
    template <typename T> T* GetGameInstance() const { return Cast<T>(GetGameInstance()); }
    void SetGameInstance(UGameInstance* InGameInstance);

    ENetMode GetNetMode() const { return NetMode; }
    void SetNetMode(ENetMode InNetMode) { NetMode = InNetMode; }
    bool IsNetMode(ENetMode Mode) const { return NetMode == Mode; }
    bool IsGameWorld() const;
    bool IsPlayInEditor() const { return WorldType == EWorldType::PIE; }

    // The viewport this world is shown in: the one set with SetGameViewport while it lives; otherwise, for
    // a game or play-in-editor world, the game viewport (the live viewport made last); else null.
    UGameViewportClient* GetGameViewport() const;
    void SetGameViewport(UGameViewportClient* InViewport);
    static FWorldViewportHooks& GetViewportHooks();

    // The live player controllers in spawn order.
    std::vector<APlayerController*> GetPlayerControllers() const;
    // The game state spawned last in this world (it registers itself), or null once it is gone.
    AGameStateBase* GetGameState() const;
    void SetGameState(AGameStateBase* NewGameState);

    // Travels to another map without a loading screen: recorded, and loaded at the start of the next
    // frame when map loads are on (FMapTravel).
    void SeamlessTravel(const FString& InURL, bool bAbsolute = false, FGuid MapPackageGuid = FGuid());

    UWorldSubsystem* GetSubsystemBase(UClass* SubsystemClass) const;
    template <typename T> T* GetSubsystem() const { return Cast<T>(GetSubsystemBase(T::StaticClass())); }

    // Dilated game time; it stands still while the world is paused.
    float GetTimeSeconds() const { return TimeSeconds; }
    // Undilated time.
    float GetRealTimeSeconds() const { return RealTimeSeconds; }
    // Paused by the game, or the whole engine loop is paused.
    bool IsPaused() const;
    void SetGamePaused(bool bPaused) { bGamePaused = bPaused; }
    // The number of frames this world has begun; a tick enabled during frame N first runs in N + 1.
    uint64 GetFrameSerial() const { return FrameSerial; }

    UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

    EWorldType::Type WorldType = EWorldType::None;
    TObjectPtr<ULevel> PersistentLevel;

private:
    static void TickWorlds(float DeltaSeconds);

    TObjectPtr<AWorldSettings> WorldSettings;
    TObjectPtr<UGameInstance> OwningGameInstance;
    FWeakObjectPtr GameState;
    mutable FSubsystemCollectionBase Subsystems;
    ENetMode NetMode = NM_Standalone;
    float TimeSeconds = 0.f;
    float RealTimeSeconds = 0.f;
    uint64 FrameSerial = 0;
    bool bBegunPlay = false;
    bool bIsTearingDown = false;
    bool bInTick = false;
    bool bGamePaused = false;
    bool bInformedEngine = false;
};
