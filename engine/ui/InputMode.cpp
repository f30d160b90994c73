/*
 * Puts an input mode into effect on the game viewport and then moves the player's focus. ApplyTo
 * finds the viewport and the Slate user through the controller and calls the mode's
 * ApplyInputMode, which ends in ApplyFocus. The three modes each write the mouse lock,
 * ignore-input and capture settings, so none of these carries over from the mode before.
 */
#include "ui/InputMode.h"

#include "ui/SlateApplication.h"
#include "world/PlayerController.h"
#include "world/World.h"

void FInputModeDataBase::ApplyTo(const APlayerController& Controller) const
{
    const UWorld* World = Controller.GetWorld();
    UGameViewportClient* Viewport = World ? World->GetGameViewport() : nullptr;
    const ULocalPlayer* LocalPlayer = Controller.GetLocalPlayer();
    if (Viewport && LocalPlayer)
    {
        ApplyInputMode(*Viewport,
                       FSlateApplication::Get().GetUserIndexForController(LocalPlayer->GetControllerId()));
    }
}

void FInputModeDataBase::ApplyFocus(const std::shared_ptr<SWidget>& WidgetToFocus, int32 UserIndex)
{
    // A native widget without an owner widget counts as no widget, so focus is cleared.
    UWidget* Widget = WidgetToFocus ? WidgetToFocus->GetOwnerWidget() : nullptr;
    if (Widget)
    {
        FSlateApplication::Get().SetUserFocus(UserIndex, Widget, EFocusCause::SetDirectly);
    }
    else
    {
        FSlateApplication::Get().ClearUserFocus(UserIndex, EFocusCause::SetDirectly);
    }
}

void FInputModeUIOnly::ApplyInputMode(UGameViewportClient& Viewport, int32 UserIndex) const
{
    Viewport.SetMouseLockMode(MouseLockMode);
    Viewport.SetIgnoreInput(true);
    Viewport.SetMouseCaptureMode(EMouseCaptureMode::NoCapture);
    ApplyFocus(WidgetToFocus, UserIndex);
}

void FInputModeGameAndUI::ApplyInputMode(UGameViewportClient& Viewport, int32 UserIndex) const
{
    Viewport.SetMouseLockMode(MouseLockMode);
    Viewport.SetIgnoreInput(false);
    Viewport.SetMouseCaptureMode(EMouseCaptureMode::CaptureDuringMouseDown);
    // Only this mode writes the cursor setting; the other two leave it as it was.
    Viewport.SetHideCursorDuringCapture(bHideCursorDuringCapture);
    ApplyFocus(WidgetToFocus, UserIndex);
}

void FInputModeGameOnly::ApplyInputMode(UGameViewportClient& Viewport, int32 UserIndex) const
{
    Viewport.SetMouseLockMode(EMouseLockMode::LockOnCapture);
    Viewport.SetIgnoreInput(false);
    Viewport.SetMouseCaptureMode(EMouseCaptureMode::CapturePermanently);
    ApplyFocus(nullptr, UserIndex);
}
