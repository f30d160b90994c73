#pragma once

#include "world/EngineTypes.h"

#include <vector>

class APlayerController;
class UWorld;

// One travel asked for by a player controller (ClientTravel) or a world (SeamlessTravel).
struct FTravelRecord
{
    enum class EKind : uint8
    {
        Client,
        Seamless,
    };
    EKind Kind = EKind::Client;
    FString URL;
    ETravelType TravelType = TRAVEL_Relative;
    bool bSeamless = false;
    // The world travelled from, and for a client travel the controller that asked.
    FWeakObjectPtr World;
    FWeakObjectPtr PlayerController;
};

// Map travel. Every travel is recorded (the latest 1,024 are kept). With map loads on, the last travel
// asked for in a world during a frame loads its map at the start of the next frame's world step, before
// anything ticks: LoadMap replaces the world. Map loads are off until turned on, so a travel asked for by
// a test or a script only leaves its record.
class FMapTravel
{
public:
    static void RequestTravel(UWorld* World, APlayerController* Controller, const FString& URL,
                              ETravelType TravelType, bool bSeamless, FTravelRecord::EKind Kind);
    static const std::vector<FTravelRecord>& GetRecords();
    static void ClearRecords();

    static void SetLoadMaps(bool bInLoadMaps);
    static bool HasPendingTravel(const UWorld* World);

    // The map of a travel URL: its text before the first "?" (the options), trimmed.
    static FString GetMapName(const FString& URL);

    // Replaces OldWorld with a new world for the URL's map: PreLoadMap(map) while OldWorld is still its
    // game instance's world, the game viewport's widgets are removed, OldWorld is destroyed, a world of
    // the same type is made with the same game instance (named after the map's last path part), each of
    // the game instance's local players gets a player controller in it, it begins play, then
    // PostLoadMapWithWorld(new world). Null, with a LogEngine warning, for an empty map or a world that is
    // gone or being torn down. Not to be called from inside a tick of OldWorld.
    static UWorld* LoadMap(UWorld* OldWorld, const FString& URL);

    // The engine loop's part: loads the maps of the travels asked for since the last call.
    static void ProcessPendingTravel();
};
