/*
 * Hands out the tween systems of a world. The library's two getters go from a context object to
 * its world, from there to the world's subsystem, and then to a find-or-spawn call backed by that
 * subsystem's weak pointer or name map. A null object, world or subsystem ends the chain with
 * null.
 */
#include "QuelvanTweenSubsystem.h"

#include "QuelvanTweenSystem.h"
#include "QuelvanTweenSystemLibrary.h"
#include "world/EngineUtils.h"
#include "world/World.h"

namespace
{
// Registers the class when the module loads, so every world made afterwards gets its subsystem.
const UClass* const TweenSubsystemClass = UQuelvanTweenSubsystem::StaticClass();

UQuelvanTweenSubsystem* FindTweenSubsystem(const UObject* WorldContextObject)
{
    const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
    return World ? World->GetSubsystem<UQuelvanTweenSubsystem>() : nullptr;
}
} // namespace

AQuelvanTweenSystem* UQuelvanTweenSubsystem::FindOrSpawnDefaultTweenSystem()
{
    return FindOrSpawnActor(GetWorld(), DefaultTweenSystemWeakPtr);
}

AQuelvanTweenSystem* UQuelvanTweenSubsystem::FindOrSpawnTweenSystemWithName(FName SystemName)
{
    return FindOrSpawnActorNamedAfter(GetWorld(), TweenSystemMap, FString("QuelvanTweenSystem_"), SystemName,
                                      FName("QuelvanTweenPlugin"));
}

// More than a lookup: the first call in a world can spawn the actor, so a caller that only wants
// to look still creates one.
AQuelvanTweenSystem* UQuelvanTweenSystemLibrary::GetDefaultTweenSystem(UObject* WorldContextObject)
{
    UQuelvanTweenSubsystem* Subsystem = FindTweenSubsystem(WorldContextObject);
    return Subsystem ? Subsystem->FindOrSpawnDefaultTweenSystem() : nullptr;
}

AQuelvanTweenSystem* UQuelvanTweenSystemLibrary::GetTweenSystemWithName(UObject* WorldContextObject,
                                                                        FName SystemName)
{
    UQuelvanTweenSubsystem* Subsystem = FindTweenSubsystem(WorldContextObject);
    return Subsystem ? Subsystem->FindOrSpawnTweenSystemWithName(SystemName) : nullptr;
}
