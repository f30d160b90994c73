#pragma once

#include "world/Actor.h"

class APlayerState;

// An actor that acts for someone in the world (a player, or the game's own logic), with the player state
// that stands for that someone.
class AController : public AActor
{
    DECLARE_UCLASS(AController, AActor, "/Script/Engine")

public:
    AController();
    ~AController() override;

    // The player state, or null (a controller that has none, or whose state is gone).
    APlayerState* GetPlayerState() const;
    template <typename T> T* GetPlayerState() const { return Cast<T>(GetPlayerState()); }
    // The engine gives a controller its state when it is made; the state is owned by the controller.
    void SetPlayerState(APlayerState* InPlayerState);

private:
    TObjectPtr<APlayerState> PlayerState;
};
