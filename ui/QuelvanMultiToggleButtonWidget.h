#pragma once

#include "QuelvanDesignableUserWidget.h"

#include "core/Text.h"
#include "ui/Image.h"
#include "ui/TextBlock.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnQuelvanMultiToggleButtonSyncEvent, int32, InCurrentStateIndex);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuelvanMultiToggleButtonEvent, int32, InCurrentStateIndex,
                                             int32, InToStateIndex);

struct FQuelvanMultiToggleButtonState
{
    FText Text;
    FSlateColor TextColor{FLinearColor::White};
    FSlateBrush Brush;
};

// A button that steps through a list of states, showing the current one's text, colour and brush. Parts
// by name: Button_ToggleState_Prev, Button_ToggleState_Next, TextBlock_CurrentState, Image_CurrentState.
class UQuelvanMultiToggleButtonWidget : public UQuelvanDesignableUserWidget
{
    DECLARE_UCLASS(UQuelvanMultiToggleButtonWidget, UQuelvanDesignableUserWidget, "/Script/QuelvanUI")

public:
    UQuelvanMultiToggleButtonWidget();
    ~UQuelvanMultiToggleButtonWidget() override = default;

    virtual void ToggleState_Prev();
    virtual void ToggleState_Next();
    // Ignored unless the index is in the list and not the current one.
    virtual void SetCurrentStateIndex(int32 InStateIndex);
    virtual int32 GetCurrentStateIndex() const { return CurrentStateIndex; }
    virtual void SetLoopToggleState(bool InLoopToggleState) { bLoopToggleState = InLoopToggleState; }
    virtual bool GetLoopToggleState() const { return bLoopToggleState; }
    // -1 for an empty list. An index left beyond a list that shrank counts as the last state.
    virtual int32 GetToggleState_PrevIndex() const;
    virtual int32 GetToggleState_NextIndex() const;
    // The state at the index, or a default state (empty text, white, default brush) outside the list.
    virtual const FQuelvanMultiToggleButtonState& GetToggleStateByIndex(int32 InStateIndex) const;

    // Each twin right after its delegate.
    FOnQuelvanMultiToggleButtonSyncEvent OnStateSyncDelegate;
    FOnQuelvanMultiToggleButtonSyncEvent OnStateSyncDelegateNative;
    FOnQuelvanMultiToggleButtonEvent OnStateChangedDelegate;
    FOnQuelvanMultiToggleButtonEvent OnStateChangedDelegateNative;

    TObjectPtr<UButton> Button_ToggleState_Prev;
    TObjectPtr<UButton> Button_ToggleState_Next;
    TObjectPtr<UTextBlock> TextBlock_CurrentState;
    TObjectPtr<UImage> Image_CurrentState;
    std::vector<FQuelvanMultiToggleButtonState> StateList;

protected:
    void NativeOnInitialized() override;
    void NativeConstruct() override { UQuelvanDesignableUserWidget::NativeConstruct(); }
    void OnSynchronizeProperties_Implementation() override;

private:
    // The current index as the steps read it: -1 at most below, the last state at most above.
    int32 GetEffectiveStateIndex() const;
    void ChangeStateIndex(int32 InNewIndex);

    bool bLoopToggleState = false;
    int32 CurrentStateIndex = -1;
};
