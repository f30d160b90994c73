#pragma once

#include "ui/UserWidget.h"
#include "world/PrimitiveComponent.h"

// A user widget shown in the world, on a quad of DrawSize units. The component holds the widget it
// shows. Registered in a game world with a widget class and no widget, it makes its widget itself
// (owned by the world), so clearing the class before registration keeps it from making one.
class UWidgetComponent : public UPrimitiveComponent
{
    DECLARE_UCLASS(UWidgetComponent, UPrimitiveComponent, "/Script/UMG")

public:
    void SetWidget(UUserWidget* InWidget) { Widget = InWidget; }
    // The widget shown, or null.
    UUserWidget* GetUserWidgetObject() const { return Widget.Get(); }

    void SetWidgetClass(TSubclassOf<UUserWidget> InWidgetClass) { WidgetClass = InWidgetClass; }
    TSubclassOf<UUserWidget> GetWidgetClass() const { return WidgetClass; }
    void SetDrawSize(FVector2D Size) { DrawSize = Size; }
    FVector2D GetDrawSize() const { return DrawSize; }

    // Makes the widget of WidgetClass when there is a class, no widget, and a game world.
    void InitWidget();
    void OnRegister() override;

private:
    TSubclassOf<UUserWidget> WidgetClass;
    TObjectPtr<UUserWidget> Widget;
    FVector2D DrawSize{500.f, 500.f};
};
