#pragma once

#include "world/Actor.h"

class APlayerController;

// A player on this machine. ControllerId is the input device's number; the Slate user index of the
// player follows from it (FSlateApplication::GetUserIndexForController).
class ULocalPlayer : public UObject
{
    DECLARE_UCLASS(ULocalPlayer, UObject, "/Script/Engine")

public:
    int32 GetControllerId() const { return ControllerId; }
    void SetControllerId(int32 InControllerId) { ControllerId = InControllerId; }
    APlayerController* GetPlayerController() const;

    int32 ControllerId = 0;
    TWeakObjectPtr<APlayerController> PlayerController;
};

// The actor through which a player acts on the world. Input modes come with the scene stack.
class APlayerController : public AActor
{
    DECLARE_UCLASS(APlayerController, AActor, "/Script/Engine")

public:
    // The local player this controller belongs to, or null for a controller without one.
    ULocalPlayer* GetLocalPlayer() const { return Player.Get(); }
    // Makes the controller this local player's (and the local player this controller's).
    void SetPlayer(ULocalPlayer* InPlayer);
    bool IsLocalController() const { return Player != nullptr; }

    // Spawns a player controller in the world with a new local player of that controller id.
    static APlayerController* CreateLocalPlayerController(UWorld* World, int32 ControllerId = 0);

private:
    TObjectPtr<ULocalPlayer> Player;
};
