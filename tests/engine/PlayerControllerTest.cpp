// Local players, their controllers and view points.
#include "GameWorldTest.h"
#include "world/CameraComponent.h"
#include "world/GameplayStatics.h"
#include "world/Pawn.h"

namespace
{
using PlayerControllerTest = GameWorldTest;
} // namespace

TEST_F(PlayerControllerTest, LocalPlayersControllersAndViewPoints)
{
    FString Error;
    // Asking for id 0 gives null and an error text, while the free id 2 gives a player with its
    // controller.
    EXPECT_EQ(GameInstance->CreateLocalPlayer(0, Error, true), nullptr);
    EXPECT_FALSE(Error.IsEmpty());
    ULocalPlayer* Second = GameInstance->CreateLocalPlayer(2, Error, true);
    ASSERT_TRUE(Second);
    APlayerController* SecondController = Second->GetPlayerController();
    ASSERT_TRUE(SecondController);
    EXPECT_EQ(UGameplayStatics::GetPlayerController(World, 0), Player);
    // An index counts the players in order while an id is the number given at creation: the second
    // player has index 1 but id 2, so index 2 and id 1 find nothing.
    EXPECT_EQ(UGameplayStatics::GetPlayerController(World, 1), SecondController);
    EXPECT_EQ(UGameplayStatics::GetPlayerController(World, 2), nullptr);
    EXPECT_EQ(UGameplayStatics::GetPlayerControllerFromID(World, 2), SecondController);
    EXPECT_EQ(UGameplayStatics::GetPlayerControllerFromID(World, 1), nullptr);
    EXPECT_EQ(GameInstance->GetFirstLocalPlayerController(World), Player);
    // With the first controller destroyed, the search moves on to the next local player.
    Player->Destroy();
    EXPECT_EQ(GameInstance->GetFirstLocalPlayerController(World), SecondController);

    // The view: the pawn's camera, else the pawn with the control rotation, else the controller.
    SecondController->SetActorLocation(FVector(1.f, 0.f, 0.f));
    SecondController->SetControlRotation(FRotator(0.f, 45.f, 0.f));
    FVector Location;
    FRotator Rotation;
    SecondController->GetPlayerViewPoint(Location, Rotation);
    EXPECT_EQ(Location, FVector(1.f, 0.f, 0.f));
    EXPECT_EQ(Rotation, FRotator(0.f, 45.f, 0.f));
    APawn* Pawn = World->SpawnActor<APawn>();
    // The location set below is kept by the root component, so the pawn needs one first.
    Pawn->SetRootComponent(NewObject<USceneComponent>(Pawn, FName("Root")));
    Pawn->SetActorLocation(FVector(0.f, 2.f, 0.f));
    SecondController->Possess(Pawn);
    EXPECT_EQ(Pawn->GetController(), SecondController);
    SecondController->GetPlayerViewPoint(Location, Rotation);
    EXPECT_EQ(Location, FVector(0.f, 2.f, 0.f));
    UCameraComponent* Camera = NewObject<UCameraComponent>(Pawn, FName("Camera"));
    Camera->SetupAttachment(Pawn->GetRootComponent());
    // The camera sits 3 above the pawn's root, so the view moves from (0, 2, 0) to (0, 2, 3).
    Camera->SetRelativeLocation(FVector(0.f, 0.f, 3.f));
    SecondController->GetPlayerViewPoint(Location, Rotation);
    EXPECT_TRUE(Location.Equals(FVector(0.f, 2.f, 3.f), 1e-4f));

    // Tags.
    Pawn->Tags = {FName("Hero")};
    // Tag names match without regard to case, and asking for the none name finds nothing here.
    EXPECT_TRUE(Pawn->ActorHasTag(FName("hero")));
    EXPECT_FALSE(Pawn->ActorHasTag(NAME_None));
}
