#pragma once

#include "core/Color.h"
#include "ui/PanelWidget.h"

// A panel with one child.
class UContentWidget : public UPanelWidget
{
    DECLARE_UCLASS(UContentWidget, UPanelWidget, "/Script/UMG")

public:
    UWidget* GetContent() const { return GetChildAt(0); }
    // Replaces the child.
    UPanelSlot* SetContent(UWidget* Content);
};

// A clickable panel with one child. Its tint and its background colour are separate.
class UButton : public UContentWidget
{
    DECLARE_UCLASS(UButton, UContentWidget, "/Script/UMG")

public:
    void SetColorAndOpacity(FLinearColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
    void SetBackgroundColor(FLinearColor InBackgroundColor) { BackgroundColor = InBackgroundColor; }

    FLinearColor ColorAndOpacity = FLinearColor::White;
    FLinearColor BackgroundColor = FLinearColor::White;
};
