/*
 * Toggles the box when a press is released inside it while enabled, then broadcasts the new state.
 */
#include "ui/CheckBox.h"

void UCheckBox::NativeOnPointerUp(bool bInside)
{
    const TObjectPtr<UCheckBox> Keep(this);
    const bool bWasPressed = bPressed;
    bPressed = false;
    if (!bWasPressed || !bInside || !IsEnabledInPath())
    {
        return;
    }
    // An undetermined box becomes checked.
    CheckedState = IsChecked() ? ECheckBoxState::Unchecked : ECheckBoxState::Checked;
    OnCheckStateChanged.Broadcast(IsChecked());
}

void UCheckBox::SimulateClick()
{
    NativeOnPointerDown();
    NativeOnPointerUp(true);
}
