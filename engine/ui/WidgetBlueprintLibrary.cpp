/*
 * Turns one script call into a filled-in input mode applied to a controller. Each function builds
 * the mode object on the stack, sets its options, and lets ApplyTo do the work, so no state is
 * kept between calls.
 */
#include "ui/WidgetBlueprintLibrary.h"

#include "ui/InputMode.h"
#include "world/PlayerController.h"

void UWidgetBlueprintLibrary::SetInputMode_UIOnlyEx(APlayerController* PlayerController,
                                                    UWidget* InWidgetToFocus, EMouseLockMode InMouseLockMode)
{
    if (!PlayerController)
    {
        return;
    }
    FInputModeUIOnly InputMode;
    InputMode.SetLockMouseToViewportBehavior(InMouseLockMode);
    if (InWidgetToFocus)
    {
        // TakeWidget makes the native widget if there is none yet, so a widget that was never
        // shown can be named here. Without a widget the mode keeps its own default focus setting.
        InputMode.SetWidgetToFocus(InWidgetToFocus->TakeWidget());
    }
    InputMode.ApplyTo(*PlayerController);
}

void UWidgetBlueprintLibrary::SetInputMode_GameAndUIEx(APlayerController* PlayerController,
                                                       UWidget* InWidgetToFocus,
                                                       EMouseLockMode InMouseLockMode,
                                                       bool bHideCursorDuringCapture)
{
    if (!PlayerController)
    {
        return;
    }
    FInputModeGameAndUI InputMode;
    InputMode.SetLockMouseToViewportBehavior(InMouseLockMode);
    InputMode.SetHideCursorDuringCapture(bHideCursorDuringCapture);
    if (InWidgetToFocus)
    {
        InputMode.SetWidgetToFocus(InWidgetToFocus->TakeWidget());
    }
    InputMode.ApplyTo(*PlayerController);
}

void UWidgetBlueprintLibrary::SetInputMode_GameOnly(APlayerController* PlayerController)
{
    if (PlayerController)
    {
        // This mode takes no options, so a temporary is enough.
        FInputModeGameOnly().ApplyTo(*PlayerController);
    }
}
