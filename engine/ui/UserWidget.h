#pragma once

#include "core/Color.h"
#include "ui/Widget.h"

// A widget made of a designed tree of other widgets.
class UUserWidget : public UWidget
{
    DECLARE_UCLASS(UUserWidget, UWidget, "/Script/UMG")

public:
    void SetColorAndOpacity(FLinearColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }

    FLinearColor ColorAndOpacity = FLinearColor::White;
};
