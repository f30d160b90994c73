#include "QuelvanSceneSystem.h"

#include "QuelvanSceneManager.h"
#include "QuelvanSceneManagerLibrary.h"
#include "world/Engine.h"
#include "world/EngineUtils.h"
#include "world/World.h"

#include <algorithm>

namespace
{
// Registers the class when the module loads, so every world made afterwards gets its subsystem.
const UClass* const SceneSystemClass = UQuelvanSceneSystem::StaticClass();

UQuelvanSceneSystem* FindSceneSystem(const UObject* WorldContextObject)
{
    const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
    return World ? World->GetSubsystem<UQuelvanSceneSystem>() : nullptr;
}

bool IsLive(const AActor* Actor)
{
    return IsValid(Actor) && !Actor->IsActorBeingDestroyed();
}
} // namespace

AQuelvanSceneManager* UQuelvanSceneSystem::FindOrSpawnDefaultSceneManager()
{
    if (!DefaultSceneManager.IsValid())
    {
        if (UWorld* World = GetWorld())
        {
            DefaultSceneManager = World->SpawnActor<AQuelvanSceneManager>();
        }
    }
    return DefaultSceneManager.Get();
}

AQuelvanSceneManager* UQuelvanSceneSystem::FindOrSpawnSceneManagerWithName(FName SystemName)
{
    auto It = NamedSceneManagers.find(SystemName);
    if (It != NamedSceneManagers.end() && It->second.IsValid())
    {
        return It->second.Get();
    }
    UWorld* World = GetWorld();
    if (!World)
    {
        return nullptr;
    }
    FActorSpawnParameters SpawnParameters;
    SpawnParameters.Name = FName(FString::Printf("QuelvanSceneManager_%s", *SystemName.ToString()));
    ULevel* Level = World->GetCurrentLevel();
    if (StaticFindObjectFast(nullptr, Level, SpawnParameters.Name))
    {
        // The world refuses a taken name; another actor of the level holds this one.
        const FName Taken = SpawnParameters.Name;
        SpawnParameters.Name = MakeUniqueObjectName(Level, AQuelvanSceneManager::StaticClass(), Taken);
        FMessageLog Log(FName("QuelvanFramework"));
        Log.Warning(FText::FromString(FString::Printf(
            "UQuelvanSceneSystem: the actor name %s is taken in world %s; the scene manager %s is spawned as "
            "%s.",
            *Taken.ToString(), *World->GetName(), *SystemName.ToString(), *SpawnParameters.Name.ToString())));
    }
    AQuelvanSceneManager* Manager = World->SpawnActor<AQuelvanSceneManager>(SpawnParameters);
    if (IsValid(Manager))
    {
        NamedSceneManagers[SystemName] = Manager;
    }
    return Manager;
}

AQuelvanSceneManager* UQuelvanSceneManagerLibrary::GetDefaultSceneManager(UObject* WorldContextObject)
{
    UQuelvanSceneSystem* System = FindSceneSystem(WorldContextObject);
    return System ? System->FindOrSpawnDefaultSceneManager() : nullptr;
}

AQuelvanSceneManager* UQuelvanSceneManagerLibrary::GetSceneManagerWithName(UObject* WorldContextObject,
                                                                           FName SystemName)
{
    UQuelvanSceneSystem* System = FindSceneSystem(WorldContextObject);
    return System ? System->FindOrSpawnSceneManagerWithName(SystemName) : nullptr;
}

AQuelvanSceneManager*
UQuelvanSceneManagerLibrary::GetSceneManagerOfClass(UObject* WorldContextObject,
                                                    TSubclassOf<AQuelvanSceneManager> SceneManagerClass)
{
    if (!SceneManagerClass)
    {
        return nullptr;
    }
    const UWorld* World =
        GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull);
    for (TActorIterator<AQuelvanSceneManager> It(World, SceneManagerClass); It; ++It)
    {
        if (IsLive(*It))
        {
            return *It;
        }
    }
    return nullptr;
}

AQuelvanSceneManager* UQuelvanSceneManagerLibrary::GetSceneManagerByTag(UObject* WorldContextObject,
                                                                        FName InTag)
{
    const UWorld* World =
        GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull);
    for (TActorIterator<AQuelvanSceneManager> It(World); It; ++It)
    {
        if (IsLive(*It) && It->ActorHasTag(InTag))
        {
            return *It;
        }
    }
    return nullptr;
}

AQuelvanSceneBase*
UQuelvanSceneManagerLibrary::GetSceneOfClass(UObject* WorldContextObject,
                                             TSubclassOf<AQuelvanSceneManager> SceneManagerClass,
                                             TSubclassOf<AQuelvanSceneBase> SceneClass)
{
    if (!SceneClass)
    {
        return nullptr;
    }
    const AQuelvanSceneManager* Manager = GetSceneManagerOfClass(WorldContextObject, SceneManagerClass);
    if (!Manager)
    {
        return nullptr;
    }
    for (const TObjectPtr<AQuelvanSceneBase>& Scene : Manager->SceneStack)
    {
        if (Scene && Scene->GetClass() == SceneClass.Get())
        {
            return Scene.Get();
        }
    }
    return nullptr;
}

AQuelvanSceneBase*
UQuelvanSceneManagerLibrary::GetSceneByTag(UObject* WorldContextObject,
                                           TSubclassOf<AQuelvanSceneManager> SceneManagerClass, FName InTag)
{
    const AQuelvanSceneManager* Manager = GetSceneManagerOfClass(WorldContextObject, SceneManagerClass);
    if (!Manager)
    {
        return nullptr;
    }
    for (const TObjectPtr<AQuelvanSceneBase>& Scene : Manager->SceneStack)
    {
        if (Scene && Scene->ActorHasTag(InTag))
        {
            return Scene.Get();
        }
    }
    return nullptr;
}
