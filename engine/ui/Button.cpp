/*
 * Turns pointer events into button notifications, using the hovered and pressed flags to drop
 * repeated or unmatched events.
 */
#include "ui/Button.h"

UPanelSlot* UContentWidget::SetContent(UWidget* Content)
{
    ClearChildren();
    return Content ? AddChild(Content) : nullptr;
}

// Handlers may remove or drop the button; the held pointer keeps it in memory for the rest of the call.

void UButton::NativeOnPointerEnter()
{
    const TObjectPtr<UButton> Keep(this);
    if (bHovered)
    {
        return;
    }
    bHovered = true;
    if (IsEnabledInPath())
    {
        OnHovered.Broadcast();
    }
}

void UButton::NativeOnPointerLeave()
{
    const TObjectPtr<UButton> Keep(this);
    if (!bHovered)
    {
        return;
    }
    // The flag follows the pointer even while the button is disabled; only the broadcast is held
    // back.
    bHovered = false;
    if (IsEnabledInPath())
    {
        OnUnhovered.Broadcast();
    }
}

void UButton::NativeOnPointerDown()
{
    const TObjectPtr<UButton> Keep(this);
    if (!IsEnabledInPath() || bPressed)
    {
        return;
    }
    // Set before the broadcast, so a handler that causes another pointer down does not press
    // twice.
    bPressed = true;
    OnPressed.Broadcast();
}

void UButton::NativeOnPointerUp(bool bInside)
{
    const TObjectPtr<UButton> Keep(this);
    if (!bPressed)
    {
        return;
    }
    // Cleared before the enabled check, so a button disabled while held down does not stay
    // pressed.
    bPressed = false;
    if (!IsEnabledInPath())
    {
        return;
    }
    OnReleased.Broadcast();
    if (bInside)
    {
        OnClicked.Broadcast();
    }
}

void UButton::SimulateClick()
{
    NativeOnPointerDown();
    NativeOnPointerUp(true);
}
