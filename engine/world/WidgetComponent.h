#pragma once

#include "ui/UserWidget.h"
#include "world/PrimitiveComponent.h"

// A user widget shown in the world. The component holds the widget it shows.
class UWidgetComponent : public UPrimitiveComponent
{
    DECLARE_UCLASS(UWidgetComponent, UPrimitiveComponent, "/Script/UMG")

public:
    void SetWidget(UUserWidget* InWidget) { Widget = InWidget; }
    // The widget shown, or null.
    UUserWidget* GetUserWidgetObject() const { return Widget.Get(); }

private:
    TObjectPtr<UUserWidget> Widget;
};
