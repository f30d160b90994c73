#pragma once

#include "object/BlueprintFunctionLibrary.h"
#include "ui/Viewport.h"
#include "ui/Widget.h"

class APlayerController;
class UCanvasPanelSlot;
class UUserWidget;
class UWidgetAnimation;

// A player's input mode in the suite's terms.
enum class EQuelvanUIInputMode : uint8
{
    Invalidated = 0,
    GameAndUI = 1,
    UIOnly = 2,
    GameOnly = 3,
};

// Helpers for the game's screens: the input mode, a widget's canvas slot and user index, a user widget's
// animations, and widgets found by name through nested user widgets.
class UQuelvanWidgetFunctionLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_UCLASS(UQuelvanWidgetFunctionLibrary, UBlueprintFunctionLibrary, "/Script/QuelvanUI")

public:
    // Read from the game viewport of the controller's world, as the engine's three input modes leave it:
    // game input taken with the mouse captured only while a button is down is GameAndUI, game input
    // ignored with no capture is UIOnly, anything else GameOnly. Invalidated for a null or dying
    // controller, or one whose world or viewport is missing.
    static EQuelvanUIInputMode GetInputMode(APlayerController* InPC);
    // GameAndUI never locks the mouse (InMouseLockMode is not used) and hides the cursor while captured;
    // UIOnly locks as asked. Nothing for Invalidated, or without a controller, a world or a viewport.
    static void SetInputMode(APlayerController* InPC, EQuelvanUIInputMode InInputMode,
                             UWidget* InWidgetToFocus, EMouseLockMode InMouseLockMode);

    // The slot of the first widget, from pWidget up through its parents, that sits in a canvas panel.
    static UCanvasPanelSlot* GetParentCanvasPanelSlot(UWidget* pWidget);
    // The Slate user of the widget's owning local player; -1 without one.
    static int32 GetUserIndex(UWidget* InWidget);
    // The animation named animeName in the user widget's design (its movie scene's name).
    static UWidgetAnimation* GetUserWidgetAnimation(UUserWidget* pUserWidget, FName animeName);

    // The widget named InWidgetName in the user widget's tree, else in the first nested user widget (in
    // tree order) that holds one: a widget of the tree itself always wins over one inside a nested user
    // widget, and a nested user widget with that name is returned without searching inside it. Names
    // compare as engine names. Null when nothing has the name.
    static UWidget* GetWidgetFromNameRecursively(UUserWidget* pUserWidget, FName InWidgetName);
    // Finds the widget as GetWidgetFromNameRecursively does and sets its visibility; answers it, or null
    // (and nothing changes).
    static UWidget* SetWidgetVisibility(UUserWidget* UserWidget, FName WidgetName,
                                        ESlateVisibility eVisiblity);
};
