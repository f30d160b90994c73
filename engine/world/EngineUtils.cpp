/*
 * Spawns an actor under a name joined from a prefix and a system name, switching to a unique
 * variant when the level already holds that name.
 */
#include "world/EngineUtils.h"

#include "core/Log.h"
#include "world/World.h"

AActor* SpawnActorNamedAfter(UWorld* World, UClass* Class, const FString& NamePrefix, FName SystemName,
                             FName LogName)
{
    if (!World || !Class)
    {
        return nullptr;
    }
    FActorSpawnParameters SpawnParameters;
    SpawnParameters.Name = FName(NamePrefix + SystemName.ToString());
    ULevel* Level = World->GetCurrentLevel();
    // The null class makes the search match objects of every class, since a name can be held by
    // something other than an actor.
    if (StaticFindObjectFast(nullptr, Level, SpawnParameters.Name))
    {
        // Kept for the warning, because the next line overwrites the name.
        const FName Taken = SpawnParameters.Name;
        SpawnParameters.Name = MakeUniqueObjectName(Level, Class, Taken);
        FMessageLog Log(LogName);
        Log.Warning(FText::FromString(FString::Printf(
            "The actor name %s is taken in world %s; the %s %s is spawned as %s.", *Taken.ToString(),
            *World->GetName(), *Class->GetName(), *SystemName.ToString(), *SpawnParameters.Name.ToString())));
        Log.Notify(FText::FromString(FString::Printf("%s: an actor name is taken", *LogName.ToString())));
    }
    return World->SpawnActor(Class, nullptr, static_cast<const FRotator*>(nullptr), SpawnParameters);
}
