#pragma once

#include "world/Info.h"

// What the game keeps about the match played in a world. The world knows the game state made last in it
// (UWorld::GetGameState).
class AGameStateBase : public AInfo
{
    DECLARE_UCLASS(AGameStateBase, AInfo, "/Script/Engine")

public:
    // Becomes its world's game state.
    void PostInitializeComponents() override;
};
