/*
 * Wraps a button, a text block and an image in one user widget and reports the button's events
 * with the wrapper as argument. The constructor binds the three children by name, and
 * initialisation hooks the button's events. Each report goes to the reflected delegate, then the
 * native one, then the script event. Focus given to the wrapper is passed on to the button, and
 * bButtonFocused turns focus path changes into single gained and lost reports.
 */
#include "QuelvanButtonUserWidget.h"

UQuelvanButtonUserWidget::UQuelvanButtonUserWidget()
{
    // The wrapper must be focusable itself, or it would not receive the focus that
    // NativeOnFocusReceived hands to the button.
    bIsFocusable = true;
    SetVisibility(ESlateVisibility::Visible);
    BindWidgetByName(Button_Main, "Button_Main");
    BindWidgetByName(TextBlock_Main, "TextBlock_Main");
    BindWidgetByName(Image_Main, "Image_Main");
}

void UQuelvanButtonUserWidget::SetIsEnabled(bool bInIsEnabled)
{
    // The children are switched along with the wrapper; each is optional and skipped when not
    // bound.
    UQuelvanDesignableUserWidget::SetIsEnabled(bInIsEnabled);
    if (Button_Main)
    {
        Button_Main->SetIsEnabled(bInIsEnabled);
    }
    if (TextBlock_Main)
    {
        TextBlock_Main->SetIsEnabled(bInIsEnabled);
    }
    if (Image_Main)
    {
        Image_Main->SetIsEnabled(bInIsEnabled);
    }
}

void UQuelvanButtonUserWidget::NativeOnInitialized()
{
    UQuelvanDesignableUserWidget::NativeOnInitialized();
    // Button_Main has to be bound by now: these events are hooked only here, so a button assigned
    // later would not report.
    if (UButton* Button = Button_Main.Get())
    {
        Button->OnPressed.AddDynamic(this, &UQuelvanButtonUserWidget::NativeOnButtonPressed);
        Button->OnReleased.AddDynamic(this, &UQuelvanButtonUserWidget::NativeOnButtonReleased);
        Button->OnClicked.AddDynamic(this, &UQuelvanButtonUserWidget::NativeOnButtonClicked);
        Button->OnHovered.AddDynamic(this, &UQuelvanButtonUserWidget::NativeOnButtonHovered);
        Button->OnUnhovered.AddDynamic(this, &UQuelvanButtonUserWidget::NativeOnButtonUnhovered);
    }
}

void UQuelvanButtonUserWidget::NativeOnButtonPressed()
{
    OnButtonPressedDelegate.Broadcast(this);
    OnButtonPressedDelegateNative.Broadcast(this);
    RaiseScriptEvent<"ReceiveOnButtonPressed">(this, &UQuelvanButtonUserWidget::ReceiveOnButtonPressed);
}

void UQuelvanButtonUserWidget::NativeOnButtonReleased()
{
    OnButtonReleasedDelegate.Broadcast(this);
    OnButtonReleasedDelegateNative.Broadcast(this);
    RaiseScriptEvent<"ReceiveOnButtonReleased">(this, &UQuelvanButtonUserWidget::ReceiveOnButtonReleased);
}

void UQuelvanButtonUserWidget::NativeOnButtonClicked()
{
    OnButtonClickedDelegate.Broadcast(this);
    OnButtonClickedDelegateNative.Broadcast(this);
    RaiseScriptEvent<"ReceiveOnButtonClicked">(this, &UQuelvanButtonUserWidget::ReceiveOnButtonClicked);
}

void UQuelvanButtonUserWidget::NativeOnButtonHovered()
{
    UButton* Button = Button_Main.Get();
    if (!Button)
    {
        return;
    }
    const APlayerController* Player = GetOwningPlayer();
    // Focus is taken before the hover is broadcast, so hover handlers run after the request. A
    // button that already has this player's focus is not asked again.
    if (bFocusOnHovered && Button->IsFocusable() && !Button->HasUserFocus(Player))
    {
        Button->SetUserFocus(Player);
    }
    OnButtonHoveredDelegate.Broadcast(this);
    OnButtonHoveredDelegateNative.Broadcast(this);
    RaiseScriptEvent<"ReceiveOnButtonHovered">(this, &UQuelvanButtonUserWidget::ReceiveOnButtonHovered);
}

void UQuelvanButtonUserWidget::NativeOnButtonUnhovered()
{
    const UButton* Button = Button_Main.Get();
    if (!Button)
    {
        return;
    }
    // A button that took the focus on hover and has already lost it has said goodbye that way.
    if (bFocusOnHovered && Button->IsFocusable() && !Button->HasUserFocus(GetOwningPlayer()))
    {
        return;
    }
    // Reached when focus on hover is off, when the button cannot take focus, or when it still has
    // the focus.
    OnButtonUnhoveredDelegate.Broadcast(this);
    OnButtonUnhoveredDelegateNative.Broadcast(this);
    RaiseScriptEvent<"ReceiveOnButtonUnhovered">(this, &UQuelvanButtonUserWidget::ReceiveOnButtonUnhovered);
}

FReply UQuelvanButtonUserWidget::NativeOnFocusReceived(const FGeometry& /*InGeometry*/,
                                                       const FFocusEvent& InFocusEvent)
{
    FReply Reply = FReply::Handled();
    const UButton* Button = Button_Main.Get();
    // A Cleared cause means focus is being dropped, so it is not redirected. The button also needs
    // a native widget to receive the focus; otherwise the reply is just handled and focus stays on
    // the wrapper.
    if (InFocusEvent.GetCause() != EFocusCause::Cleared && Button &&
        !Button->HasUserFocus(GetOwningPlayer()) && Button->GetCachedWidget())
    {
        Reply.SetUserFocus(Button->GetCachedWidget(), InFocusEvent.GetCause(), false);
    }
    return Reply;
}

void UQuelvanButtonUserWidget::NativeOnAddedToFocusPath(const FFocusEvent& InFocusEvent)
{
    // Repeated calls without a removal between them report the focus once. The flag changes only
    // after the broadcasts, so handlers still see the old state.
    if (!bButtonFocused)
    {
        OnButtonFocusDelegate.Broadcast(this, InFocusEvent);
        OnButtonFocusDelegateNative.Broadcast(this, InFocusEvent);
        RaiseScriptEvent<"ReceiveOnButtonFocus">(this, &UQuelvanButtonUserWidget::ReceiveOnButtonFocus,
                                                 InFocusEvent);
    }
    bButtonFocused = true;
    UQuelvanDesignableUserWidget::NativeOnAddedToFocusPath(InFocusEvent);
}

void UQuelvanButtonUserWidget::NativeOnRemovedFromFocusPath(const FFocusEvent& InFocusEvent)
{
    // A removal is reported only if a gain was recorded before it, which keeps the two reports
    // paired.
    if (bButtonFocused)
    {
        OnButtonFocusLostDelegate.Broadcast(this, InFocusEvent);
        OnButtonFocusLostDelegateNative.Broadcast(this, InFocusEvent);
        RaiseScriptEvent<"ReceiveOnOnButtonFocusLost">(
            this, &UQuelvanButtonUserWidget::ReceiveOnOnButtonFocusLost, InFocusEvent);
    }
    bButtonFocused = false;
    UQuelvanDesignableUserWidget::NativeOnRemovedFromFocusPath(InFocusEvent);
}

void UQuelvanButtonUserWidget::OnSynchronizeProperties_Implementation()
{
    // Text_Main and SlateBrush_ImageMain are the source here: each synchronisation overwrites a
    // text or brush that was set directly on the children.
    if (TextBlock_Main)
    {
        TextBlock_Main->SetText(Text_Main);
    }
    if (Image_Main)
    {
        Image_Main->SetBrush(SlateBrush_ImageMain);
    }
}
