/*
 * Finds scene managers for callers that hold only a context object, and looks up scenes on their
 * stacks. The default and named lookups go through the world's UQuelvanSceneSystem, which spawns a
 * missing manager. The class and tag lookups walk the world's actors instead and never spawn. Both
 * scene lookups first pick one manager by class and then read its SceneStack in place.
 */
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

// Both the context object and its world may be missing; either case gives null, which the library
// functions pass on.
UQuelvanSceneSystem* FindSceneSystem(const UObject* WorldContextObject)
{
    const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
    return World ? World->GetSubsystem<UQuelvanSceneSystem>() : nullptr;
}

// An actor can still be met in the world while its destruction is under way, so validity alone is
// not enough.
bool IsLive(const AActor* Actor)
{
    return IsValid(Actor) && !Actor->IsActorBeingDestroyed();
}
} // namespace

AQuelvanSceneManager* UQuelvanSceneSystem::FindOrSpawnDefaultSceneManager()
{
    return FindOrSpawnActor(GetWorld(), DefaultSceneManager);
}

AQuelvanSceneManager* UQuelvanSceneSystem::FindOrSpawnSceneManagerWithName(FName SystemName)
{
    // The prefix and SystemName together form the actor name: "Hud" asks for
    // "QuelvanSceneManager_Hud". The map remembers the manager under "Hud", so later calls find it
    // even if the actor had to take another name.
    return FindOrSpawnActorNamedAfter(GetWorld(), NamedSceneManagers, FString("QuelvanSceneManager_"),
                                      SystemName, FName("QuelvanFramework"));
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

// Managers made by the default or named lookups are ordinary actors of the world, so they can be
// found here as well. With several matches the first live one wins.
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
    // No class filter is given, so managers of derived classes are searched too.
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
    // Checked before the manager search, as a null class could not match a stacked scene.
    if (!SceneClass)
    {
        return nullptr;
    }
    const AQuelvanSceneManager* Manager = GetSceneManagerOfClass(WorldContextObject, SceneManagerClass);
    if (!Manager)
    {
        return nullptr;
    }
    // Only this one manager's stack is searched: a scene held by a second manager of the same
    // class is not found, nor is one still waiting in the event queue.
    for (const TObjectPtr<AQuelvanSceneBase>& Scene : Manager->SceneStack)
    {
        // Exact comparison, so a scene of a derived class is passed over.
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
    // The walk starts at the bottom, so if two stacked scenes share the tag, the lower one is
    // returned.
    for (const TObjectPtr<AQuelvanSceneBase>& Scene : Manager->SceneStack)
    {
        if (Scene && Scene->ActorHasTag(InTag))
        {
            return Scene.Get();
        }
    }
    return nullptr;
}
