#pragma once

#include "QuelvanDesignableUserWidget.h"

#include "core/Text.h"
#include "ui/CheckBox.h"
#include "ui/TextBlock.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnQuelvanRadioButtonEvent);

// A check box that forms a group with the radio buttons beside it in the same panel: checking one
// unchecks the others, and a checked one cannot be unchecked by clicking it. Parts by name:
// CheckBox_Main and TextBlock_Main.
class UQuelvanRadioButtonUserWidget : public UQuelvanDesignableUserWidget
{
    DECLARE_UCLASS(UQuelvanRadioButtonUserWidget, UQuelvanDesignableUserWidget, "/Script/QuelvanUI")

public:
    UQuelvanRadioButtonUserWidget();
    ~UQuelvanRadioButtonUserWidget() override = default;

    virtual void SetChecked();
    // The check box's state; false without one.
    virtual bool IsChecked() const;

    // Each twin right after its delegate.
    FOnQuelvanRadioButtonEvent OnCheckedDelegate;
    FOnQuelvanRadioButtonEvent OnCheckedDelegateNative;
    FOnQuelvanRadioButtonEvent OnUnCheckedDelegate;
    FOnQuelvanRadioButtonEvent OnUnCheckedDelegateNative;

    TObjectPtr<UCheckBox> CheckBox_Main;
    TObjectPtr<UTextBlock> TextBlock_Main;
    FText Text_Main = FText::FromString(FString("Text Block"));
    // The button checks itself when its properties are synchronised.
    bool bCheckedByDefault = false;

    const std::vector<TWeakObjectPtr<UQuelvanRadioButtonUserWidget>>& GetRadioButtonGroup() const
    {
        return RadioButtonGroup;
    }

protected:
    // Bound to the check box; also the native way to check (true) or uncheck (false) this one.
    virtual void NativeOnCheckStateChanged(bool bIsChecked);
    // Sets the check box and reports, even when the state does not change.
    virtual void ApplyCheckState(bool bIsChecked);
    // Every radio button of the parent panel, in child order, this one included.
    virtual void CollectRadioButtonGroup();
    // Checks this one when no member of the group is checked.
    virtual void CheckFirstOfGroup();

    virtual void BP_OnCheckStateChanged(bool /*bIsChecked*/) {}

    void NativeOnInitialized() override;
    void NativeConstruct() override;
    void NativeDestruct() override { UQuelvanDesignableUserWidget::NativeDestruct(); }
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override
    {
        UQuelvanDesignableUserWidget::NativeTick(MyGeometry, InDeltaTime);
    }
    void OnSynchronizeProperties_Implementation() override;

private:
    std::vector<TWeakObjectPtr<UQuelvanRadioButtonUserWidget>> RadioButtonGroup;
};
