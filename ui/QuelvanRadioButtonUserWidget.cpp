/*
 * Keeps a group of sibling radio buttons, gathered from the parent panel at synchronisation, in
 * which checking one unchecks the rest. Clicks, SetChecked and the default check made at
 * construction all go through NativeOnCheckStateChanged, which clears the checked siblings before
 * setting its own box. ApplyCheckState is the step that changes a box and raises its events. The
 * group holds weak pointers, so members are tested before use.
 */
#include "QuelvanRadioButtonUserWidget.h"

#include <algorithm>

UQuelvanRadioButtonUserWidget::UQuelvanRadioButtonUserWidget()
{
    bIsFocusable = true;
    SetVisibility(ESlateVisibility::Visible);
    BindWidgetByName(CheckBox_Main, "CheckBox_Main");
    BindWidgetByName(TextBlock_Main, "TextBlock_Main");
}

void UQuelvanRadioButtonUserWidget::SetChecked()
{
    NativeOnCheckStateChanged(true);
}

bool UQuelvanRadioButtonUserWidget::IsChecked() const
{
    return CheckBox_Main && CheckBox_Main->IsChecked();
}

void UQuelvanRadioButtonUserWidget::NativeOnInitialized()
{
    UQuelvanDesignableUserWidget::NativeOnInitialized();
    if (UCheckBox* CheckBox = CheckBox_Main.Get())
    {
        CheckBox->OnCheckStateChanged.AddDynamic(this,
                                                 &UQuelvanRadioButtonUserWidget::NativeOnCheckStateChanged);
    }
}

void UQuelvanRadioButtonUserWidget::NativeConstruct()
{
    UQuelvanDesignableUserWidget::NativeConstruct();
    if (CheckBox_Main)
    {
        CheckFirstOfGroup();
    }
}

void UQuelvanRadioButtonUserWidget::OnSynchronizeProperties_Implementation()
{
    // Collected before the default check below, which needs the group to find the siblings it must
    // uncheck.
    CollectRadioButtonGroup();
    if (TextBlock_Main)
    {
        TextBlock_Main->SetText(Text_Main);
    }
    if (bCheckedByDefault)
    {
        SetChecked();
    }
}

void UQuelvanRadioButtonUserWidget::CollectRadioButtonGroup()
{
    // Cleared before the parent is looked up, so a button without a parent ends with an empty
    // group.
    RadioButtonGroup.clear();
    const UPanelWidget* Parent = GetParent();
    if (!Parent)
    {
        return;
    }
    for (UWidget* Child : Parent->GetAllChildren())
    {
        UQuelvanRadioButtonUserWidget* Radio = Cast<UQuelvanRadioButtonUserWidget>(Child);
        if (Radio &&
            std::find(RadioButtonGroup.begin(), RadioButtonGroup.end(),
                      TWeakObjectPtr<UQuelvanRadioButtonUserWidget>(Radio)) == RadioButtonGroup.end())
        {
            RadioButtonGroup.emplace_back(Radio);
        }
    }
}

void UQuelvanRadioButtonUserWidget::CheckFirstOfGroup()
{
    // This button is a member too, so its own check also ends the search. Among three unchecked
    // buttons, the one that gets here first checks itself and the others then find it.
    for (const auto& Member : RadioButtonGroup)
    {
        if (const UQuelvanRadioButtonUserWidget* Radio = Member.Get(); Radio && Radio->IsChecked())
        {
            return;
        }
    }
    NativeOnCheckStateChanged(true);
}

void UQuelvanRadioButtonUserWidget::NativeOnCheckStateChanged(bool bIsChecked)
{
    const TObjectPtr<UQuelvanRadioButtonUserWidget> Keep(this);
    // Without a group it acts as a plain check box, and a click can uncheck it.
    if (RadioButtonGroup.empty())
    {
        ApplyCheckState(bIsChecked);
        return;
    }
    // Handlers may change the group; walk a copy.
    const std::vector<TWeakObjectPtr<UQuelvanRadioButtonUserWidget>> Group = RadioButtonGroup;
    for (const auto& Member : Group)
    {
        UQuelvanRadioButtonUserWidget* Radio = Member.Get();
        // Only checked siblings are touched, so the others raise no unchecked event.
        // ApplyCheckState is called directly because the sibling's own handler would walk the
        // group again.
        if (Radio && Radio != this && Radio->CheckBox_Main && Radio->IsChecked())
        {
            Radio->ApplyCheckState(false);
        }
    }
    const bool bInGroup = std::find(Group.begin(), Group.end(),
                                    TWeakObjectPtr<UQuelvanRadioButtonUserWidget>(this)) != Group.end();
    // A false request while the box is still checked, as from a native call, does uncheck it; only
    // false with the box already unchecked turns into true.
    if (bInGroup && CheckBox_Main)
    {
        // A click on the checked member arrives with the box already unchecked: it checks it again.
        ApplyCheckState(!IsChecked() && !bIsChecked ? true : bIsChecked);
    }
}

void UQuelvanRadioButtonUserWidget::ApplyCheckState(bool bIsChecked)
{
    UCheckBox* CheckBox = CheckBox_Main.Get();
    if (!CheckBox)
    {
        return;
    }
    // Set before the events, so a handler that asks IsChecked sees the new state.
    CheckBox->SetIsChecked(bIsChecked);
    RaiseScriptEvent<"BP_OnCheckStateChanged">(this, &UQuelvanRadioButtonUserWidget::BP_OnCheckStateChanged,
                                               bIsChecked);
    if (bIsChecked)
    {
        OnCheckedDelegate.Broadcast();
        OnCheckedDelegateNative.Broadcast();
    }
    else
    {
        OnUnCheckedDelegate.Broadcast();
        OnUnCheckedDelegateNative.Broadcast();
    }
}
