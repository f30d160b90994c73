#pragma once

#include "object/BlueprintFunctionLibrary.h"
#include "object/Class.h"

class AQuelvanSceneBase;
class AQuelvanSceneManager;

// Reaching a scene manager, or a stacked scene through one, without holding a reference. Each answers
// null when nothing is found or the context object has no world.
class UQuelvanSceneManagerLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_UCLASS(UQuelvanSceneManagerLibrary, UBlueprintFunctionLibrary, "/Script/QuelvanFramework")

public:
    // The world's default manager, spawned on first use (UQuelvanSceneSystem).
    static AQuelvanSceneManager* GetDefaultSceneManager(UObject* WorldContextObject);
    // The manager made for SystemName, spawned on first use.
    static AQuelvanSceneManager* GetSceneManagerWithName(UObject* WorldContextObject, FName SystemName);
    // The first live manager of the class (or below) in the world's actor order.
    static AQuelvanSceneManager* GetSceneManagerOfClass(UObject* WorldContextObject,
                                                        TSubclassOf<AQuelvanSceneManager> SceneManagerClass);
    // The first live manager carrying the actor tag.
    static AQuelvanSceneManager* GetSceneManagerByTag(UObject* WorldContextObject, FName InTag);
    // In the manager GetSceneManagerOfClass gives, the first stacked scene (from the bottom) of exactly
    // that class.
    static AQuelvanSceneBase* GetSceneOfClass(UObject* WorldContextObject,
                                              TSubclassOf<AQuelvanSceneManager> SceneManagerClass,
                                              TSubclassOf<AQuelvanSceneBase> SceneClass);
    // In the manager GetSceneManagerOfClass gives, the first stacked scene (from the bottom) with the tag.
    static AQuelvanSceneBase* GetSceneByTag(UObject* WorldContextObject,
                                            TSubclassOf<AQuelvanSceneManager> SceneManagerClass, FName InTag);
};
