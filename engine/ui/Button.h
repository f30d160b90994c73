#pragma once

#include "core/Color.h"
#include "object/Delegate.h"
#include "ui/Image.h"
#include "ui/PanelWidget.h"

// A panel with one child.
class UContentWidget : public UPanelWidget
{
    DECLARE_UCLASS(UContentWidget, UPanelWidget, "/Script/UMG")

public:
    UWidget* GetContent() const { return GetChildAt(0); }
    // Replaces the child.
    UPanelSlot* SetContent(UWidget* Content);
};

// How a button looks in each of its states.
struct FButtonStyle
{
    FSlateBrush Normal;
    FSlateBrush Hovered;
    FSlateBrush Pressed;
    FSlateBrush Disabled;
    FMargin NormalPadding;
    FMargin PressedPadding;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnButtonClickedEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnButtonPressedEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnButtonReleasedEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnButtonHoverEvent);

// A clickable panel with one child. Its tint and its background colour are separate.
//
// Pointer input reaches it through the viewport: entering it reports hovered, leaving it unhovered,
// pressing it pressed, and letting go released, followed by clicked when the pointer is still over it.
// A disabled button (or one inside a disabled widget) reports nothing. Tests may simulate the same.
class UButton : public UContentWidget
{
    DECLARE_UCLASS(UButton, UContentWidget, "/Script/UMG")

public:
    void SetColorAndOpacity(FLinearColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
    void SetBackgroundColor(FLinearColor InBackgroundColor) { BackgroundColor = InBackgroundColor; }
    void SetStyle(const FButtonStyle& InStyle) { WidgetStyle = InStyle; }
    const FButtonStyle& GetStyle() const { return WidgetStyle; }
    bool IsPressed() const { return bPressed; }

    void SimulateHover() { NativeOnPointerEnter(); }
    void SimulateUnhover() { NativeOnPointerLeave(); }
    // Press and release over the button: pressed, released, clicked.
    void SimulateClick();

    bool SupportsPointerInput() const override { return true; }
    bool IsFocusable() const override { return bIsFocusable; }
    void NativeOnPointerEnter() override;
    void NativeOnPointerLeave() override;
    void NativeOnPointerDown() override;
    void NativeOnPointerUp(bool bInside) override;

    FLinearColor ColorAndOpacity = FLinearColor::White;
    FLinearColor BackgroundColor = FLinearColor::White;
    FButtonStyle WidgetStyle;
    bool bIsFocusable = true;

    FOnButtonClickedEvent OnClicked;
    FOnButtonPressedEvent OnPressed;
    FOnButtonReleasedEvent OnReleased;
    FOnButtonHoverEvent OnHovered;
    FOnButtonHoverEvent OnUnhovered;

private:
    bool bPressed = false;
    bool bHovered = false;
};
