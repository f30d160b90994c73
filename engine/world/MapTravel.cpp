/*
 * Records travel requests and, when map loading is on, carries them out later by replacing the
 * world. RequestTravel adds to the history and queues at most one pending URL per world.
 * ProcessPendingTravel empties that queue through LoadMap, which moves the viewport, net mode and
 * game instance over to a new world. All of this shares one process-wide state with no locking.
 */
#include "world/MapTravel.h"

#include "object/CoreDelegates.h"
#include "world/GameInstance.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <algorithm>

namespace
{
constexpr size_t MaxRecords = 1024;

struct FPendingTravel
{
    FWeakObjectPtr World;
    FString URL;
};

struct FTravelState
{
    std::vector<FTravelRecord> Records;
    std::vector<FPendingTravel> Pending;
    bool bLoadMaps = false;
};

FTravelState& TravelState()
{
    // Allocated once and never deleted, so it stays usable while other statics are being destroyed
    // at exit.
    static auto* S = new FTravelState();
    return *S;
}
} // namespace

void FMapTravel::RequestTravel(UWorld* World, APlayerController* Controller, const FString& URL,
                               ETravelType TravelType, bool bSeamless, FTravelRecord::EKind Kind)
{
    FTravelState& S = TravelState();
    if (S.Records.size() >= MaxRecords)
    {
        // Drops the oldest record, which shifts the rest; references into GetRecords do not
        // survive a new request.
        S.Records.erase(S.Records.begin());
    }
    FTravelRecord Record;
    Record.Kind = Kind;
    Record.URL = URL;
    Record.TravelType = TravelType;
    Record.bSeamless = bSeamless;
    Record.World = World;
    Record.PlayerController = Controller;
    S.Records.push_back(std::move(Record));

    if (!S.bLoadMaps || !World)
    {
        return;
    }
    // The last travel of a frame wins, as a newer pending travel replaces an older one.
    auto Same = std::find_if(S.Pending.begin(), S.Pending.end(),
                             [World](const FPendingTravel& P) { return P.World.Get() == World; });
    if (Same != S.Pending.end())
    {
        Same->URL = URL;
    }
    else
    {
        S.Pending.push_back({FWeakObjectPtr(World), URL});
    }
}

const std::vector<FTravelRecord>& FMapTravel::GetRecords()
{
    return TravelState().Records;
}

void FMapTravel::ClearRecords()
{
    TravelState().Records.clear();
    TravelState().Pending.clear();
}

void FMapTravel::SetLoadMaps(bool bInLoadMaps)
{
    TravelState().bLoadMaps = bInLoadMaps;
    if (!bInLoadMaps)
    {
        TravelState().Pending.clear();
    }
}

bool FMapTravel::HasPendingTravel(const UWorld* World)
{
    const auto& Pending = TravelState().Pending;
    // The null test matters: an entry whose world is gone also yields null and would otherwise
    // match a null argument.
    return std::any_of(Pending.begin(), Pending.end(),
                       [World](const FPendingTravel& P) { return World && P.World.Get() == World; });
}

FString FMapTravel::GetMapName(const FString& URL)
{
    int32 Options = INDEX_NONE;
    const FString Map = URL.FindChar(U'?', Options) ? URL.Left(Options) : URL;
    return Map.TrimStartAndEnd();
}

UWorld* FMapTravel::LoadMap(UWorld* OldWorld, const FString& URL)
{
    const FString Map = GetMapName(URL);
    if (!IsValid(OldWorld) || OldWorld->IsTearingDown() || Map.IsEmpty())
    {
        UE_LOG(LogEngine, Warning, "LoadMap: nothing to load for \"%s\"", *URL);
        return nullptr;
    }
    const TObjectPtr<UWorld> Old(OldWorld);
    const TObjectPtr<UGameInstance> GameInstance(OldWorld->GetGameInstance());
    FCoreUObjectDelegates::PreLoadMap.Broadcast(Map);
    // Checked again because a PreLoadMap handler may have destroyed the world or begun its
    // teardown.
    if (!IsValid(OldWorld) || OldWorld->IsTearingDown())
    {
        return nullptr;
    }
    UGameViewportClient* Viewport = OldWorld->GetGameViewport();
    if (Viewport)
    {
        UWorld::GetViewportHooks().LeaveMap(*Viewport);
    }
    // The type and net mode are read before DestroyWorld, since the new world takes them over.
    const EWorldType::Type WorldType = OldWorld->WorldType;
    const ENetMode NetMode = OldWorld->GetNetMode();
    OldWorld->DestroyWorld();

    int32 Slash = INDEX_NONE;
    const FString ShortName = Map.FindLastChar(U'/', Slash) ? Map.Mid(Slash + 1) : Map;
    // "/Game/Maps/Arena" names the world "Arena". A path ending in a slash has an empty last part,
    // so the whole path is used.
    UWorld* NewWorld = UWorld::CreateWorld(WorldType, true, FName(ShortName.IsEmpty() ? Map : ShortName),
                                           GameInstance.Get());
    NewWorld->SetNetMode(NetMode);
    if (Viewport)
    {
        NewWorld->SetGameViewport(Viewport);
    }
    if (GameInstance)
    {
        // A copy, so changes to the game instance's list during spawning cannot upset the loop.
        const std::vector<TObjectPtr<ULocalPlayer>> LocalPlayers = GameInstance->GetLocalPlayers();
        for (const TObjectPtr<ULocalPlayer>& LocalPlayer : LocalPlayers)
        {
            if (APlayerController* Controller = NewWorld->SpawnActor<APlayerController>())
            {
                Controller->SetPlayer(LocalPlayer.Get());
            }
        }
    }
    // Comes after the controllers are spawned, so they already exist when play begins.
    NewWorld->BeginPlay();
    FCoreUObjectDelegates::PostLoadMapWithWorld.Broadcast(NewWorld);
    return NewWorld;
}

void FMapTravel::ProcessPendingTravel()
{
    FTravelState& S = TravelState();
    if (S.Pending.empty())
    {
        return;
    }
    std::vector<FPendingTravel> Pending;
    // Swapped out first, so a travel requested during a load waits for the next call and does not
    // disturb this loop.
    Pending.swap(S.Pending);
    for (const FPendingTravel& Travel : Pending)
    {
        // A world destroyed since its request is skipped.
        if (UWorld* World = static_cast<UWorld*>(Travel.World.Get()))
        {
            LoadMap(World, Travel.URL);
        }
    }
}
