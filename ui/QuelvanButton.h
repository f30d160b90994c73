#pragma once

#include "object/Delegate.h"
#include "ui/Button.h"

class UQuelvanButton;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnQuelvanButtonEvent, UQuelvanButton*, Button);

// A button that reports each of its events with itself, so one handler can serve many buttons.
class UQuelvanButton : public UButton
{
    DECLARE_UCLASS(UQuelvanButton, UButton, "/Script/QuelvanUI")

public:
    ~UQuelvanButton() override = default;

    // Each native twin is broadcast right after its reflected delegate.
    FOnQuelvanButtonEvent OnClickedDelegate;
    FOnQuelvanButtonEvent OnClickedDelegateNative;
    FOnQuelvanButtonEvent OnPressedDelegate;
    FOnQuelvanButtonEvent OnPressedDelegateNative;
    FOnQuelvanButtonEvent OnReleasedDelegate;
    FOnQuelvanButtonEvent OnReleasedDelegateNative;
    FOnQuelvanButtonEvent OnHoveredDelegate;
    FOnQuelvanButtonEvent OnHoveredDelegateNative;
    FOnQuelvanButtonEvent OnUnhoveredDelegate;
    FOnQuelvanButtonEvent OnUnhoveredDelegateNative;

protected:
    virtual void OnPressedButton();
    virtual void OnReleasedButton();
    virtual void OnClickedButton();
    virtual void OnHoveredButton();
    virtual void OnUnhoveredButton();

    // Every new native widget binds the handlers again, never twice.
    void OnWidgetRebuilt() override;
};
