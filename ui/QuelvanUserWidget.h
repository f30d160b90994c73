/*
 * Places one overridable layer between UUserWidget and its subclasses for gaining or losing focus
 * and for joining or leaving the focus path. It adds no state. An override that does not call up
 * through this class also skips UUserWidget's own handling.
 */
#pragma once

#include "ui/UserWidget.h"

// The suite's user-widget base: its focus hooks only forward, so that subclasses can extend them.
class UQuelvanUserWidget : public UUserWidget
{
    DECLARE_UCLASS(UQuelvanUserWidget, UUserWidget, "/Script/QuelvanUI")

protected:
    FReply NativeOnFocusReceived(const FGeometry& InGeometry, const FFocusEvent& InFocusEvent) override
    {
        return UUserWidget::NativeOnFocusReceived(InGeometry, InFocusEvent);
    }
    void NativeOnFocusLost(const FFocusEvent& InFocusEvent) override
    {
        UUserWidget::NativeOnFocusLost(InFocusEvent);
    }
    void NativeOnAddedToFocusPath(const FFocusEvent& InFocusEvent) override
    {
        UUserWidget::NativeOnAddedToFocusPath(InFocusEvent);
    }
    void NativeOnRemovedFromFocusPath(const FFocusEvent& InFocusEvent) override
    {
        UUserWidget::NativeOnRemovedFromFocusPath(InFocusEvent);
    }
};
