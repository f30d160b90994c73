#pragma once

#include "object/Class.h"

// The base of classes that only hold static functions for scripts; never instanced by the suite.
class UBlueprintFunctionLibrary : public UObject
{
    DECLARE_UCLASS(UBlueprintFunctionLibrary, UObject, "/Script/Engine")
};
