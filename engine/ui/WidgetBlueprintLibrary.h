#pragma once

#include "object/BlueprintFunctionLibrary.h"
#include "ui/Viewport.h"

class APlayerController;
class UWidget;

// The UMG helpers for scripts that set a player's input mode. Each does nothing for a null controller;
// the widget to focus, when given, gets the player's focus through its native widget.
class UWidgetBlueprintLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_UCLASS(UWidgetBlueprintLibrary, UBlueprintFunctionLibrary, "/Script/UMG")

public:
    // Leaves the viewport ignoring game input, never capturing the mouse.
    static void SetInputMode_UIOnlyEx(APlayerController* PlayerController, UWidget* InWidgetToFocus = nullptr,
                                      EMouseLockMode InMouseLockMode = EMouseLockMode::DoNotLock);
    // Leaves the viewport taking game input, capturing the mouse only while a button is down.
    static void SetInputMode_GameAndUIEx(APlayerController* PlayerController,
                                         UWidget* InWidgetToFocus = nullptr,
                                         EMouseLockMode InMouseLockMode = EMouseLockMode::DoNotLock,
                                         bool bHideCursorDuringCapture = true);
    // Leaves the viewport taking game input with the mouse captured for good.
    static void SetInputMode_GameOnly(APlayerController* PlayerController);
};
