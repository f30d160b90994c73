#pragma once

#include "object/Class.h"

// The base of objects that scripts start and that report back later through their delegates.
class UBlueprintAsyncActionBase : public UObject
{
    DECLARE_UCLASS(UBlueprintAsyncActionBase, UObject, "/Script/Engine")

public:
    // Starts the action; scripts call it after binding the delegates.
    virtual void Activate() {}
};
