#pragma once

#include "world/WorldSubsystem.h"

#include <unordered_map>

class AQuelvanTweenSystem;

// Per world: the default tween system and the tween systems looked up by name, each spawned on first
// demand and again whenever the previous one has died. It holds them weakly; the world holds them.
class UQuelvanTweenSubsystem : public UWorldSubsystem
{
    DECLARE_UCLASS(UQuelvanTweenSubsystem, UWorldSubsystem, "/Script/QuelvanTween")

public:
    // The default system, spawned with a generated name when there is no live one; null when the
    // subsystem has no world or the spawn fails.
    AQuelvanTweenSystem* FindOrSpawnDefaultTweenSystem();
    // The system for SystemName, spawned as "QuelvanTweenSystem_<SystemName>" when there is no live one.
    // When a live actor of the level already holds that name, a free variant is used and a warning goes
    // to the "QuelvanTweenPlugin" log.
    AQuelvanTweenSystem* FindOrSpawnTweenSystemWithName(FName SystemName);

    TWeakObjectPtr<AQuelvanTweenSystem> DefaultTweenSystemWeakPtr;
    // Keyed by the name the caller asked for (the engine's name equality), not by the actor name.
    std::unordered_map<FName, TWeakObjectPtr<AQuelvanTweenSystem>> TweenSystemMap;
};
