#pragma once

#include "ui/Widget.h"

#include <vector>

// The game's viewport: the root widgets shown over the game, each filling the whole viewport, drawn in
// order of z-order. Adding a widget makes its native widget. The first viewport made installs the
// layout step of each frame, which arranges every viewport's widgets and so sets their geometry.
class UGameViewportClient : public UObject
{
    DECLARE_UCLASS(UGameViewportClient, UObject, "/Script/Engine")

public:
    UGameViewportClient();

    void AddViewportWidgetContent(UWidget* Widget, int32 ZOrder = 0);
    void RemoveViewportWidgetContent(UWidget* Widget);
    void RemoveAllViewportWidgets();
    bool HasViewportWidget(const UWidget* Widget) const;
    // The root widgets from the bottom to the top.
    std::vector<UWidget*> GetViewportWidgets() const;

    void GetViewportSize(FVector2D& OutSize) const { OutSize = ViewportSize; }
    FVector2D GetViewportSizeValue() const { return ViewportSize; }
    void SetViewportSize(FVector2D InSize) { ViewportSize = InSize; }

    // Lays out this viewport's widgets now.
    void ArrangeWidgets();
    // The layout step of a frame: every live viewport.
    static void ArrangeAllViewports();

private:
    struct FRootWidget
    {
        TObjectPtr<UWidget> Widget;
        int32 ZOrder = 0;
    };
    std::vector<FRootWidget> RootWidgets;
    FVector2D ViewportSize{1280.f, 720.f};
};
