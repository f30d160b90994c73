/*
 * Keeps an index into StateList and moves it by button clicks or by direct calls. The two toggle
 * methods work out a neighbour from the clamped index, while SetCurrentStateIndex takes its target
 * from the caller; both ways end in ChangeStateIndex, which stores the index, synchronises the
 * widget and then reports the old and new index. The text and image parts are filled in
 * OnSynchronizeProperties_Implementation from the stored index.
 */
#include "QuelvanMultiToggleButtonWidget.h"

UQuelvanMultiToggleButtonWidget::UQuelvanMultiToggleButtonWidget()
{
    bIsFocusable = true;
    SetVisibility(ESlateVisibility::Visible);
    BindWidgetByName(Button_ToggleState_Prev, "Button_ToggleState_Prev");
    BindWidgetByName(Button_ToggleState_Next, "Button_ToggleState_Next");
    BindWidgetByName(TextBlock_CurrentState, "TextBlock_CurrentState");
    BindWidgetByName(Image_CurrentState, "Image_CurrentState");
}

void UQuelvanMultiToggleButtonWidget::NativeOnInitialized()
{
    UQuelvanDesignableUserWidget::NativeOnInitialized();
    // Either button may be absent; the state can still be changed through SetCurrentStateIndex.
    if (UButton* Prev = Button_ToggleState_Prev.Get())
    {
        Prev->OnClicked.AddDynamic(this, &UQuelvanMultiToggleButtonWidget::ToggleState_Prev);
    }
    if (UButton* Next = Button_ToggleState_Next.Get())
    {
        Next->OnClicked.AddDynamic(this, &UQuelvanMultiToggleButtonWidget::ToggleState_Next);
    }
}

int32 UQuelvanMultiToggleButtonWidget::GetEffectiveStateIndex() const
{
    const int32 Count = int32(StateList.size());
    // With index 4 left over from a longer list and three states now, this gives 2; an empty list
    // gives -1.
    return FMath::Clamp(CurrentStateIndex, -1, Count - 1);
}

int32 UQuelvanMultiToggleButtonWidget::GetToggleState_NextIndex() const
{
    const int32 Count = int32(StateList.size());
    if (Count < 1)
    {
        return -1;
    }
    const int32 Current = GetEffectiveStateIndex();
    // With nothing selected the index is -1, so the first step forward lands on 0.
    if (Current + 1 < Count)
    {
        return Current + 1;
    }
    // On the last of three states this gives 0 when looping and 2 otherwise; the unchanged 2 tells
    // ToggleState_Next to do nothing.
    return bLoopToggleState ? 0 : Count - 1;
}

int32 UQuelvanMultiToggleButtonWidget::GetToggleState_PrevIndex() const
{
    const int32 Count = int32(StateList.size());
    if (Count < 1)
    {
        return -1;
    }
    const int32 Current = GetEffectiveStateIndex();
    // Both 0 and -1 fail this test, so stepping back from no selection gives the last state when
    // looping and the first otherwise.
    if (Current - 1 >= 0)
    {
        return Current - 1;
    }
    return bLoopToggleState ? Count - 1 : 0;
}

void UQuelvanMultiToggleButtonWidget::ToggleState_Next()
{
    if (StateList.empty())
    {
        return;
    }
    const int32 Next = GetToggleState_NextIndex();
    if (Next != GetEffectiveStateIndex())
    {
        ChangeStateIndex(Next);
    }
}

void UQuelvanMultiToggleButtonWidget::ToggleState_Prev()
{
    if (StateList.empty())
    {
        return;
    }
    const int32 Prev = GetToggleState_PrevIndex();
    if (Prev != GetEffectiveStateIndex())
    {
        ChangeStateIndex(Prev);
    }
}

void UQuelvanMultiToggleButtonWidget::SetCurrentStateIndex(int32 InStateIndex)
{
    // Compared with the stored index, not the clamped one: a leftover 4 in a list of three still
    // lets 2 be selected.
    if (InStateIndex < 0 || InStateIndex >= int32(StateList.size()) || InStateIndex == CurrentStateIndex)
    {
        return;
    }
    ChangeStateIndex(InStateIndex);
}

void UQuelvanMultiToggleButtonWidget::ChangeStateIndex(int32 InNewIndex)
{
    const TObjectPtr<UQuelvanMultiToggleButtonWidget> Keep(this);
    const int32 Old = CurrentStateIndex;
    // Must be stored before synchronising, because the parts are drawn from CurrentStateIndex.
    CurrentStateIndex = InNewIndex;
    SynchronizeProperties();
    OnStateChangedDelegate.Broadcast(Old, InNewIndex);
    OnStateChangedDelegateNative.Broadcast(Old, InNewIndex);
}

const FQuelvanMultiToggleButtonState&
UQuelvanMultiToggleButtonWidget::GetToggleStateByIndex(int32 InStateIndex) const
{
    // Static, so the returned reference outlives the call. A reference into StateList lasts only
    // until the list is changed.
    static const FQuelvanMultiToggleButtonState DefaultState;
    return InStateIndex >= 0 && InStateIndex < int32(StateList.size()) ? StateList[size_t(InStateIndex)]
                                                                       : DefaultState;
}

void UQuelvanMultiToggleButtonWidget::OnSynchronizeProperties_Implementation()
{
    const int32 Current = CurrentStateIndex;
    if (Current < 0 || Current >= int32(StateList.size()))
    {
        return;
    }
    // A copy: a handler may change the list.
    const FQuelvanMultiToggleButtonState State = StateList[size_t(Current)];
    if (TextBlock_CurrentState)
    {
        TextBlock_CurrentState->SetText(State.Text);
        TextBlock_CurrentState->SetColorAndOpacity(State.TextColor);
    }
    if (Image_CurrentState)
    {
        Image_CurrentState->SetBrush(State.Brush);
    }
    OnStateSyncDelegate.Broadcast(Current);
    OnStateSyncDelegateNative.Broadcast(Current);
}
