/*
 * Binds a button's own press, release, click, hover and unhover events to handlers that
 * rebroadcast them with the button as argument, first on the reflected delegate and then on its
 * native twin.
 */
#include "QuelvanButton.h"

void UQuelvanButton::OnWidgetRebuilt()
{
    UButton::OnWidgetRebuilt();
    // Removing before adding keeps one binding per handler when the same button is rebuilt
    // repeatedly.
    OnPressed.RemoveDynamic(this, &UQuelvanButton::OnPressedButton);
    OnPressed.AddDynamic(this, &UQuelvanButton::OnPressedButton);
    OnReleased.RemoveDynamic(this, &UQuelvanButton::OnReleasedButton);
    OnReleased.AddDynamic(this, &UQuelvanButton::OnReleasedButton);
    OnClicked.RemoveDynamic(this, &UQuelvanButton::OnClickedButton);
    OnClicked.AddDynamic(this, &UQuelvanButton::OnClickedButton);
    OnHovered.RemoveDynamic(this, &UQuelvanButton::OnHoveredButton);
    OnHovered.AddDynamic(this, &UQuelvanButton::OnHoveredButton);
    OnUnhovered.RemoveDynamic(this, &UQuelvanButton::OnUnhoveredButton);
    OnUnhovered.AddDynamic(this, &UQuelvanButton::OnUnhoveredButton);
}

// The handlers are virtual, so an override that does not call its base silences both delegates of
// that event.
void UQuelvanButton::OnPressedButton()
{
    OnPressedDelegate.Broadcast(this);
    OnPressedDelegateNative.Broadcast(this);
}

void UQuelvanButton::OnReleasedButton()
{
    OnReleasedDelegate.Broadcast(this);
    OnReleasedDelegateNative.Broadcast(this);
}

void UQuelvanButton::OnClickedButton()
{
    OnClickedDelegate.Broadcast(this);
    OnClickedDelegateNative.Broadcast(this);
}

void UQuelvanButton::OnHoveredButton()
{
    OnHoveredDelegate.Broadcast(this);
    OnHoveredDelegateNative.Broadcast(this);
}

void UQuelvanButton::OnUnhoveredButton()
{
    OnUnhoveredDelegate.Broadcast(this);
    OnUnhoveredDelegateNative.Broadcast(this);
}
