#pragma once

#include "QuelvanSceneBase.h"
#include "ui/WidgetComponent.h"

// A scene that can also show its widget in the world, on a widget component in front of the player, when
// head-mounted-display mode is on (UQuelvanFrameworkFunctionLibrary::IsVRModeReady). With the mode off
// it is a scene base whose widget component stays hidden and makes no widget of its own.
class AQuelvanScene : public AQuelvanSceneBase
{
    DECLARE_UCLASS(AQuelvanScene, AQuelvanSceneBase, "/Script/QuelvanFramework")

public:
    AQuelvanScene();
    ~AQuelvanScene() override;

    // Shows the widget in the world in head-mounted-display mode (scale 0.2, 1920 x 1080).
    TObjectPtr<UWidgetComponent> WidgetComponent;
    // In head-mounted-display mode, each tick: turn the component to face the player's view point (yaw
    // only) and place it in front of the player.
    bool bRotationWidgetComponentToPlayer = true;
    bool bLockWidgetComponentToHmd = true;
    // Index into the player pawn's camera components for the reference location and rotation.
    int32 LockWidgetComponentToHmdCameraIndex = 0;
    // Per-axis distance factors, and per-axis least magnitude of the offset.
    FVector LockWidgetComponentToHmdDistance{250.f, 250.f, 250.f};
    FVector LockWidgetComponentToHmdLocationDistanceClamp{0.f, 0.f, 0.f};
    // Added to the Z of the placed location.
    float LockWidgetComponentToHmdLocationHeight = 0.f;

    void Tick(float DeltaSeconds) override;
    // In a game or play-in-editor world with the mode off, the widget component's class is cleared first,
    // so that it makes no widget of its own.
    void RegisterAllComponents() override;
    // Mode off: the scene base's, then the component is hidden. Mode on: the component's widget (made
    // from WidgetClass, owned by the world, when it has none) is the scene's widget, and the component
    // is shown; nothing goes to the viewport.
    void InitWidget() override;

private:
    void LockWidgetComponentToHmd();
};
