#pragma once

#include "world/Controller.h"

class APawn;
class APlayerController;

// A player on this machine. ControllerId is the input device's number; the Slate user index of the
// player follows from it (FSlateApplication::GetUserIndexForController).
class ULocalPlayer : public UObject
{
    DECLARE_UCLASS(ULocalPlayer, UObject, "/Script/Engine")

public:
    int32 GetControllerId() const { return ControllerId; }
    APlayerController* GetPlayerController() const;

    int32 ControllerId = 0;
    TWeakObjectPtr<APlayerController> PlayerController;
};

// The actor through which a player acts on the world: its local player, the pawn it possesses, where it
// looks from and its travels. Its input mode is the widget layer's (FInputModeDataBase::ApplyTo), since
// the mode lives in the game viewport.
class APlayerController : public AController
{
    DECLARE_UCLASS(APlayerController, AController, "/Script/Engine")

public:
    // Its root is a plain scene component, so the controller has a place in the world.
    APlayerController();

    // The local player this controller belongs to, or null for a controller without one.
    ULocalPlayer* GetLocalPlayer() const { return Player.Get(); }
    // Makes the controller this local player's (and the local player this controller's).
    void SetPlayer(ULocalPlayer* InPlayer);

    // Spawns a player controller in the world for the local player of that controller id: the world's
    // game instance's local player of that id when it has no live controller, else a new local player
    // (which the game instance, if any, then lists).
    static APlayerController* CreateLocalPlayerController(UWorld* World, int32 ControllerId = 0);

    APawn* GetPawn() const;
    // Takes the pawn from any controller that had it; null releases the current one.
    void Possess(APawn* InPawn);

    void SetControlRotation(const FRotator& NewRotation) { ControlRotation = NewRotation; }
    // The view of the player's camera: the world transform of the pawn's first camera component; without
    // one the pawn's location with the control rotation; without a pawn the controller's own location
    // with the control rotation.
    void GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const;

    // Whether the mouse cursor is shown over this player's viewport.
    bool bShowMouseCursor = false;

    // Travels to another map (recorded, and loaded when map loads are on; see FMapTravel).
    void ClientTravel(const FString& URL, ETravelType TravelType, bool bSeamless = false,
                      FGuid MapPackageGuid = FGuid());

private:
    TObjectPtr<ULocalPlayer> Player;
    TWeakObjectPtr<APawn> Pawn;
    FRotator ControlRotation = FRotator::ZeroRotator;
};
