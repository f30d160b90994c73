#pragma once

#include "object/Class.h"

// The base of objects that scripts start and that report back later through their delegates.
class UBlueprintAsyncActionBase : public UObject
{
    DECLARE_UCLASS(UBlueprintAsyncActionBase, UObject, "/Script/Engine")
};
