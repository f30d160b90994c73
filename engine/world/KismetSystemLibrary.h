#pragma once

#include "object/BlueprintFunctionLibrary.h"

// System helpers for scripts.
class UKismetSystemLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_UCLASS(UKismetSystemLibrary, UBlueprintFunctionLibrary, "/Script/Engine")

public:
    // Whether the object's world runs as a dedicated server; false without a world.
    static bool IsDedicatedServer(const UObject* WorldContextObject);
};
