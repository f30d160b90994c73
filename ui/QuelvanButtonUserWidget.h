#pragma once

#include "QuelvanDesignableUserWidget.h"

#include "core/Text.h"
#include "ui/Image.h"
#include "ui/TextBlock.h"

class UQuelvanButtonUserWidget;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnQuelvanButtonUserWidgetEvent, UQuelvanButtonUserWidget*,
                                            InButton);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuelvanButtonFocusEvent, UQuelvanButtonUserWidget*, InButton,
                                             const FFocusEvent&, InFocusEvent);

// A button with a caption and a picture, found by name in its design: Button_Main, TextBlock_Main and
// Image_Main. Each part is optional; a missing one disables what needs it.
class UQuelvanButtonUserWidget : public UQuelvanDesignableUserWidget
{
    DECLARE_UCLASS(UQuelvanButtonUserWidget, UQuelvanDesignableUserWidget, "/Script/QuelvanUI")

public:
    UQuelvanButtonUserWidget();
    ~UQuelvanButtonUserWidget() override = default;

    // Also the parts.
    void SetIsEnabled(bool bInIsEnabled) override;

    // The inner button's events, each with this widget; each twin right after its delegate.
    FOnQuelvanButtonUserWidgetEvent OnButtonClickedDelegate;
    FOnQuelvanButtonUserWidgetEvent OnButtonClickedDelegateNative;
    FOnQuelvanButtonUserWidgetEvent OnButtonPressedDelegate;
    FOnQuelvanButtonUserWidgetEvent OnButtonPressedDelegateNative;
    FOnQuelvanButtonUserWidgetEvent OnButtonReleasedDelegate;
    FOnQuelvanButtonUserWidgetEvent OnButtonReleasedDelegateNative;
    FOnQuelvanButtonUserWidgetEvent OnButtonHoveredDelegate;
    FOnQuelvanButtonUserWidgetEvent OnButtonHoveredDelegateNative;
    FOnQuelvanButtonUserWidgetEvent OnButtonUnhoveredDelegate;
    FOnQuelvanButtonUserWidgetEvent OnButtonUnhoveredDelegateNative;
    // The widget entered or left a focus path; once per entry and per exit.
    FOnQuelvanButtonFocusEvent OnButtonFocusDelegate;
    FOnQuelvanButtonFocusEvent OnButtonFocusDelegateNative;
    FOnQuelvanButtonFocusEvent OnButtonFocusLostDelegate;
    FOnQuelvanButtonFocusEvent OnButtonFocusLostDelegateNative;

    TObjectPtr<UButton> Button_Main;
    TObjectPtr<UTextBlock> TextBlock_Main;
    TObjectPtr<UImage> Image_Main;
    FText Text_Main = FText::FromString(FString("Text Block"));
    FSlateBrush SlateBrush_ImageMain;
    // Hovering gives the inner button the owning player's focus.
    bool bFocusOnHovered = true;

    bool IsButtonFocused() const { return bButtonFocused; }

protected:
    virtual void NativeOnButtonPressed();
    virtual void NativeOnButtonReleased();
    virtual void NativeOnButtonClicked();
    virtual void NativeOnButtonHovered();
    virtual void NativeOnButtonUnhovered();

    // Script events, raised by name (RaiseScriptEvent): empty here, for script functions of their names
    // or subclasses.
    virtual void ReceiveOnButtonClicked() {}
    virtual void ReceiveOnButtonPressed() {}
    virtual void ReceiveOnButtonReleased() {}
    virtual void ReceiveOnButtonHovered() {}
    virtual void ReceiveOnButtonUnhovered() {}
    virtual void ReceiveOnButtonFocus(const FFocusEvent& /*InFocusEvent*/) {}
    virtual void ReceiveOnOnButtonFocusLost(const FFocusEvent& /*InFocusEvent*/) {}

    void NativeOnInitialized() override;
    void NativeConstruct() override { UQuelvanDesignableUserWidget::NativeConstruct(); }
    void NativeDestruct() override { UQuelvanDesignableUserWidget::NativeDestruct(); }
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override
    {
        UQuelvanDesignableUserWidget::NativeTick(MyGeometry, InDeltaTime);
    }
    FReply NativeOnFocusReceived(const FGeometry& InGeometry, const FFocusEvent& InFocusEvent) override;
    void NativeOnAddedToFocusPath(const FFocusEvent& InFocusEvent) override;
    void NativeOnRemovedFromFocusPath(const FFocusEvent& InFocusEvent) override;
    void OnSynchronizeProperties_Implementation() override;

    // Runtime: the widget is in a focus path.
    bool bButtonFocused = false;
};
