#pragma once

#include "ui/Viewport.h"

#include <memory>

class APlayerController;
class SWidget;

// What an input mode leaves behind: the game viewport's input state and where the player's focus is.
// The three modes are the engine's; GetInputMode-style readers tell them apart by the viewport state
// (ignores input, mouse capture mode) each one sets.
struct FInputModeDataBase
{
    virtual ~FInputModeDataBase() = default;
    // Applies the mode to the game viewport of the controller's world for its player's user (the Slate
    // user of its local player's controller id); nothing without a world, a viewport or a local player.
    void ApplyTo(const APlayerController& Controller) const;
    virtual void ApplyInputMode(UGameViewportClient& Viewport, int32 UserIndex) const = 0;

protected:
    // The user's focus goes to the widget behind WidgetToFocus, or (without one) back to the game.
    static void ApplyFocus(const std::shared_ptr<SWidget>& WidgetToFocus, int32 UserIndex);
};

// The widget to focus and the mouse lock, which the two modes in which the user interface takes input
// share; Mode is the mode itself, so the setters chain.
template <typename Mode, EMouseLockMode DefaultMouseLockMode> struct TInputModeWithFocus : FInputModeDataBase
{
    Mode& SetWidgetToFocus(std::shared_ptr<SWidget> InWidgetToFocus)
    {
        WidgetToFocus = std::move(InWidgetToFocus);
        return static_cast<Mode&>(*this);
    }
    Mode& SetLockMouseToViewportBehavior(EMouseLockMode InMouseLockMode)
    {
        MouseLockMode = InMouseLockMode;
        return static_cast<Mode&>(*this);
    }

    std::shared_ptr<SWidget> WidgetToFocus;
    EMouseLockMode MouseLockMode = DefaultMouseLockMode;
};

// Only the user interface takes input: game input is ignored and the mouse is never captured.
struct FInputModeUIOnly : TInputModeWithFocus<FInputModeUIOnly, EMouseLockMode::LockInFullscreen>
{
    void ApplyInputMode(UGameViewportClient& Viewport, int32 UserIndex) const override;
};

// Game and user interface both take input; the mouse is captured only while a button is down.
struct FInputModeGameAndUI : TInputModeWithFocus<FInputModeGameAndUI, EMouseLockMode::DoNotLock>
{
    FInputModeGameAndUI& SetHideCursorDuringCapture(bool bInHideCursorDuringCapture)
    {
        bHideCursorDuringCapture = bInHideCursorDuringCapture;
        return *this;
    }
    void ApplyInputMode(UGameViewportClient& Viewport, int32 UserIndex) const override;

    bool bHideCursorDuringCapture = true;
};

// Only the game takes input; the mouse stays captured and locked to the viewport while captured.
struct FInputModeGameOnly : FInputModeDataBase
{
    void ApplyInputMode(UGameViewportClient& Viewport, int32 UserIndex) const override;
};
