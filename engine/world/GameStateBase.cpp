/*
 * Registers a game state with its world once its components are initialized; a later one replaces
 * an earlier one.
 */
#include "world/GameStateBase.h"

void AGameStateBase::PostInitializeComponents()
{
    AActor::PostInitializeComponents();
    if (UWorld* World = GetWorld())
    {
        World->SetGameState(this);
    }
}

AGameStateBase* UWorld::GetGameState() const
{
    return Cast<AGameStateBase>(GameState.Get());
}

void UWorld::SetGameState(AGameStateBase* NewGameState)
{
    GameState = NewGameState;
}
