#pragma once

#include "object/BlueprintFunctionLibrary.h"

class AQuelvanTweenSystem;

// The two lookups of the tween subsystem for scripts.
class UQuelvanTweenSystemLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_UCLASS(UQuelvanTweenSystemLibrary, UBlueprintFunctionLibrary, "/Script/QuelvanTween")

public:
    // The world's default tween system, spawned when needed; null without a world or a tween subsystem.
    static AQuelvanTweenSystem* GetDefaultTweenSystem(UObject* WorldContextObject);
    // The world's tween system for SystemName, spawned when needed; null without a world or a subsystem.
    static AQuelvanTweenSystem* GetTweenSystemWithName(UObject* WorldContextObject, FName SystemName);
};
