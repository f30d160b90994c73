#pragma once

#include "world/Controller.h"
#include "world/Info.h"

// What the game keeps about one player while it plays a world, beside that player's controller.
class APlayerState : public AInfo
{
    DECLARE_UCLASS(APlayerState, AInfo, "/Script/Engine")

public:
    // The controller this state belongs to (its owner), or null.
    AController* GetOwningController() const { return Cast<AController>(GetOwner()); }
};
