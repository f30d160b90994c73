#pragma once

#include "object/Delegate.h"
#include "ui/Button.h"

enum class ECheckBoxState : uint8
{
    Unchecked,
    Checked,
    Undetermined,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnCheckBoxComponentStateChanged, bool, bIsChecked);

// A box that toggles when clicked. A click changes the box's own state first and then reports the new
// state; setting the state from code reports nothing.
class UCheckBox : public UContentWidget
{
    DECLARE_UCLASS(UCheckBox, UContentWidget, "/Script/UMG")

public:
    bool IsChecked() const { return CheckedState == ECheckBoxState::Checked; }
    void SetCheckedState(ECheckBoxState InCheckedState) { CheckedState = InCheckedState; }
    void SetIsChecked(bool bInIsChecked)
    {
        CheckedState = bInIsChecked ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
    }
    bool IsPressed() const { return bPressed; }

    // A whole click as the pointer makes it: toggles, then reports.
    void SimulateClick();

    bool SupportsPointerInput() const override { return true; }
    bool IsFocusable() const override { return bIsFocusable; }
    void NativeOnPointerDown() override { bPressed = true; }
    void NativeOnPointerUp(bool bInside) override;

    FOnCheckBoxComponentStateChanged OnCheckStateChanged;
    ECheckBoxState CheckedState = ECheckBoxState::Unchecked;
    bool bIsFocusable = true;

private:
    bool bPressed = false;
};
