#pragma once

#include "ui/Viewport.h"
#include "world/Controller.h"

#include <memory>

class APawn;
class APlayerController;
class SWidget;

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

// What an input mode leaves behind: the game viewport's input state and where the player's focus is.
// The three modes are the engine's; GetInputMode-style readers tell them apart by the viewport state
// (ignores input, mouse capture mode) each one sets.
struct FInputModeDataBase
{
    virtual ~FInputModeDataBase() = default;
    virtual void ApplyInputMode(UGameViewportClient& Viewport, int32 UserIndex) const = 0;

protected:
    // The user's focus goes to the widget behind WidgetToFocus, or (without one) back to the game.
    static void ApplyFocus(const std::shared_ptr<SWidget>& WidgetToFocus, int32 UserIndex);
};

// Only the user interface takes input: game input is ignored and the mouse is never captured.
struct FInputModeUIOnly : FInputModeDataBase
{
    FInputModeUIOnly& SetWidgetToFocus(std::shared_ptr<SWidget> InWidgetToFocus)
    {
        WidgetToFocus = std::move(InWidgetToFocus);
        return *this;
    }
    FInputModeUIOnly& SetLockMouseToViewportBehavior(EMouseLockMode InMouseLockMode)
    {
        MouseLockMode = InMouseLockMode;
        return *this;
    }
    void ApplyInputMode(UGameViewportClient& Viewport, int32 UserIndex) const override;

    std::shared_ptr<SWidget> WidgetToFocus;
    EMouseLockMode MouseLockMode = EMouseLockMode::LockInFullscreen;
};

// Game and user interface both take input; the mouse is captured only while a button is down.
struct FInputModeGameAndUI : FInputModeDataBase
{
    FInputModeGameAndUI& SetWidgetToFocus(std::shared_ptr<SWidget> InWidgetToFocus)
    {
        WidgetToFocus = std::move(InWidgetToFocus);
        return *this;
    }
    FInputModeGameAndUI& SetLockMouseToViewportBehavior(EMouseLockMode InMouseLockMode)
    {
        MouseLockMode = InMouseLockMode;
        return *this;
    }
    FInputModeGameAndUI& SetHideCursorDuringCapture(bool bInHideCursorDuringCapture)
    {
        bHideCursorDuringCapture = bInHideCursorDuringCapture;
        return *this;
    }
    void ApplyInputMode(UGameViewportClient& Viewport, int32 UserIndex) const override;

    std::shared_ptr<SWidget> WidgetToFocus;
    EMouseLockMode MouseLockMode = EMouseLockMode::DoNotLock;
    bool bHideCursorDuringCapture = true;
};

// Only the game takes input; the mouse stays captured and locked to the viewport while captured.
struct FInputModeGameOnly : FInputModeDataBase
{
    void ApplyInputMode(UGameViewportClient& Viewport, int32 UserIndex) const override;
};

// The actor through which a player acts on the world: its local player, the pawn it possesses, where it
// looks from, its input mode and its travels.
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

    // Applies the mode to the game viewport of the controller's world for this player's user; nothing
    // without a world, a viewport or a local player.
    void SetInputMode(const FInputModeDataBase& InData);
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
