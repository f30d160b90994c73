/*
 * Pairs a controller with its player state: the setter also makes the controller the state's
 * owner, and the getter filters out invalid states.
 */
#include "world/Controller.h"

#include "world/PlayerState.h"

AController::AController() = default;
AController::~AController() = default;

APlayerState* AController::GetPlayerState() const
{
    APlayerState* State = PlayerState.Get();
    return IsValid(State) ? State : nullptr;
}

void AController::SetPlayerState(APlayerState* InPlayerState)
{
    PlayerState = InPlayerState;
    if (InPlayerState)
    {
        InPlayerState->SetOwner(this);
    }
}
