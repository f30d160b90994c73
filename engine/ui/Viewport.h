#pragma once

#include "ui/Widget.h"

#include <vector>

// When the viewport keeps the mouse to itself.
enum class EMouseCaptureMode : uint8
{
    NoCapture,
    CapturePermanently,
    CapturePermanently_IncludingInitialMouseDown,
    CaptureDuringMouseDown,
    CaptureDuringRightMouseDown,
};

// When the viewport keeps the pointer inside its bounds.
enum class EMouseLockMode : uint8
{
    DoNotLock,
    LockOnCapture,
    LockAlways,
    LockInFullscreen,
};

// The game's viewport: the root widgets shown over the game, each filling the whole viewport, drawn in
// order of z-order. Adding a widget makes its native widget. The first viewport made installs the
// layout step of each frame, which arranges every viewport's widgets and so sets their geometry, and the
// world's viewport hooks (FWorldViewportHooks), through which a world finds the viewport that shows it.
//
// Pointer input enters here in viewport coordinates and goes to the topmost widget under the pointer
// that takes pointer input (buttons, check boxes), found by hit testing the last arranged geometry:
// hidden and collapsed widgets and everything inside them are never hit, a hit-test-invisible widget
// and its children neither, and a self-hit-test-invisible one only through its children. Moving the
// pointer hovers and unhovers; a press goes to the widget under the pointer (which also gets user 0's
// focus when it is focusable), and the release goes to the pressed widget, telling it whether the
// pointer is still over it.
//
// The input state (whether game input is ignored, the mouse capture and lock modes, whether the cursor
// hides while captured) is what the player controllers' input modes leave behind; a new viewport takes
// game input with the mouse captured for good, as after a game-only mode.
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
    // The z-order a root widget was added with; false when the widget is not a root of this viewport.
    bool GetViewportWidgetZOrder(const UWidget* Widget, int32& OutZOrder) const;

    bool IgnoreInput() const { return bIgnoreInput; }
    void SetIgnoreInput(bool bInIgnoreInput) { bIgnoreInput = bInIgnoreInput; }
    EMouseCaptureMode GetMouseCaptureMode() const { return MouseCaptureMode; }
    void SetMouseCaptureMode(EMouseCaptureMode Mode) { MouseCaptureMode = Mode; }
    EMouseLockMode GetMouseLockMode() const { return MouseLockMode; }
    void SetMouseLockMode(EMouseLockMode Mode) { MouseLockMode = Mode; }
    bool HideCursorDuringCapture() const { return bHideCursorDuringCapture; }
    void SetHideCursorDuringCapture(bool bInHide) { bHideCursorDuringCapture = bInHide; }

    void SetViewportSize(FVector2D InSize) { ViewportSize = InSize; }

    // Lays out this viewport's widgets now.
    void ArrangeWidgets();
    // The layout step of a frame: every live viewport.
    static void ArrangeAllViewports();

    // The game's viewport, which user widgets are added to: the live viewport made last, or null.
    static UGameViewportClient* GetGameViewport();
    static std::vector<UGameViewportClient*> GetAllViewports();

    // The widgets under the point from the outermost to the deepest one hit, empty when nothing is hit.
    std::vector<UWidget*> HitTest(FVector2D ViewportPosition) const;
    // The widget that would take pointer input at the point, or null.
    UWidget* FindPointerTarget(FVector2D ViewportPosition) const;

    void ProcessMouseMove(FVector2D ViewportPosition);
    void ProcessMouseButtonDown(FVector2D ViewportPosition);
    void ProcessMouseButtonUp(FVector2D ViewportPosition);
    // Move, press and release at one point.
    void ProcessClick(FVector2D ViewportPosition);

private:
    struct FRootWidget
    {
        TObjectPtr<UWidget> Widget;
        int32 ZOrder = 0;
    };
    using FRootList = std::vector<FRootWidget>;
    // Shared with the layout pass under way: a change makes a new list, so the pass walks the roots it
    // started with and an unchanged frame copies nothing.
    std::shared_ptr<FRootList> RootWidgets = std::make_shared<FRootList>();
    FRootList& ChangeRoots();
    TWeakObjectPtr<UWidget> Hovered;
    TWeakObjectPtr<UWidget> Pressed;
    FVector2D ViewportSize{1280.f, 720.f};
    EMouseCaptureMode MouseCaptureMode = EMouseCaptureMode::CapturePermanently;
    EMouseLockMode MouseLockMode = EMouseLockMode::LockOnCapture;
    bool bIgnoreInput = false;
    bool bHideCursorDuringCapture = false;
};
