// Player states and game states: what a controller and a world know of the game being played.
#include "GameWorldTest.h"
#include "world/GameStateBase.h"
#include "world/PlayerState.h"

namespace
{
using GameStateTest = GameWorldTest;
} // namespace

TEST_F(GameStateTest, AControllerKnowsItsPlayerStateWhileItLives)
{
    EXPECT_EQ(Player->GetPlayerState(), nullptr);
    APlayerState* State = World->SpawnActor<APlayerState>();
    Player->SetPlayerState(State);
    EXPECT_EQ(Player->GetPlayerState(), State);
    EXPECT_EQ(Player->GetPlayerState<APlayerState>(), State);
    EXPECT_EQ(State->GetOwningController(), Player);
    // A player controller is a controller.
    EXPECT_TRUE(Player->IsA<AController>());

    State->Destroy();
    EXPECT_EQ(Player->GetPlayerState(), nullptr);
    Player->SetPlayerState(nullptr);
    EXPECT_EQ(Player->GetPlayerState(), nullptr);
}

TEST_F(GameStateTest, TheWorldKnowsTheGameStateMadeLastInIt)
{
    EXPECT_EQ(World->GetGameState(), nullptr);
    AGameStateBase* First = World->SpawnActor<AGameStateBase>();
    EXPECT_EQ(World->GetGameState(), First);
    AGameStateBase* Second = World->SpawnActor<AGameStateBase>();
    EXPECT_EQ(World->GetGameState(), Second);
    Second->Destroy();
    EXPECT_EQ(World->GetGameState(), nullptr);

    // Each world has its own.
    UWorld* Other = UWorld::CreateWorld(EWorldType::Game, false, FName("OtherWorld"));
    Other->BeginPlay();
    AGameStateBase* OtherState = Other->SpawnActor<AGameStateBase>();
    EXPECT_EQ(Other->GetGameState(), OtherState);
    EXPECT_EQ(World->GetGameState(), nullptr);
    Other->DestroyWorld(false);
}
