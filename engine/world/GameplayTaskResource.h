#pragma once

#include "object/Class.h"

// A resource that gameplay tasks claim, in the game's configuration. Games derive their resources from
// it; nothing here claims them.
class UGameplayTaskResource : public UObject
{
    DECLARE_UCLASS_WITH_CONFIG(UGameplayTaskResource, UObject, "/Script/GameplayTasks",
                               CLASS_Abstract | CLASS_Config, "Game")
};
