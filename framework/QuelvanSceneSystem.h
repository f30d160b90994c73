#pragma once

#include "world/WorldSubsystem.h"

#include <unordered_map>

class AQuelvanSceneManager;

// Per world: the default scene manager and the managers made for names, each spawned on first demand
// and again whenever the previous one has died. It holds them weakly; the world holds them.
class UQuelvanSceneSystem : public UWorldSubsystem
{
    DECLARE_UCLASS(UQuelvanSceneSystem, UWorldSubsystem, "/Script/QuelvanFramework")

public:
    // A manager of exactly AQuelvanSceneManager's class, spawned when there is no live one; null when the
    // subsystem has no world or the spawn fails.
    AQuelvanSceneManager* FindOrSpawnDefaultSceneManager();
    // The manager for SystemName, spawned as "QuelvanSceneManager_<SystemName>" when there is no live one.
    // When a live actor of the level already holds that name, the first free variant ("..._1") is used,
    // with a warning and a notification in the "QuelvanFramework" log.
    AQuelvanSceneManager* FindOrSpawnSceneManagerWithName(FName SystemName);

    TWeakObjectPtr<AQuelvanSceneManager> DefaultSceneManager;
    // Keyed by the name asked for, not by the actor name.
    std::unordered_map<FName, TWeakObjectPtr<AQuelvanSceneManager>> NamedSceneManagers;
};
