#include "QuelvanTweenSubsystem.h"

#include "QuelvanTweenSystem.h"
#include "QuelvanTweenSystemLibrary.h"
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
    if (!DefaultTweenSystemWeakPtr.IsValid())
    {
        if (UWorld* World = GetWorld())
        {
            DefaultTweenSystemWeakPtr = World->SpawnActor<AQuelvanTweenSystem>();
        }
    }
    return DefaultTweenSystemWeakPtr.Get();
}

AQuelvanTweenSystem* UQuelvanTweenSubsystem::FindOrSpawnTweenSystemWithName(FName SystemName)
{
    auto It = TweenSystemMap.find(SystemName);
    if (It != TweenSystemMap.end() && It->second.IsValid())
    {
        return It->second.Get();
    }
    UWorld* World = GetWorld();
    if (!World)
    {
        return nullptr;
    }
    FActorSpawnParameters SpawnParameters;
    SpawnParameters.Name = FName(FString::Printf("QuelvanTweenSystem_%s", *SystemName.ToString()));
    ULevel* Level = World->GetCurrentLevel();
    if (StaticFindObjectFast(nullptr, Level, SpawnParameters.Name))
    {
        // The world refuses a taken name; another actor of the level holds this one.
        const FName Taken = SpawnParameters.Name;
        SpawnParameters.Name = MakeUniqueObjectName(Level, AQuelvanTweenSystem::StaticClass(), Taken);
        FMessageLog Log(FName("QuelvanTweenPlugin"));
        Log.Warning(FText::FromString(FString::Printf(
            "UQuelvanTweenSubsystem: the actor name %s is taken in world %s; the tween system %s is spawned "
            "as %s.",
            *Taken.ToString(), *World->GetName(), *SystemName.ToString(), *SpawnParameters.Name.ToString())));
        Log.Notify(FText::FromString(FString("QuelvanTweenPlugin: a tween system name is taken")));
    }
    AQuelvanTweenSystem* System = World->SpawnActor<AQuelvanTweenSystem>(SpawnParameters);
    if (IsValid(System))
    {
        TweenSystemMap[SystemName] = System;
    }
    return System;
}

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
