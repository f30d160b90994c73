#pragma once

#include "QuelvanTweenEventWithParam.h"
#include "world/SceneComponent.h"

// The grouping class of the tweens of scene components.
class UQuelvanTweenSceneComponentEvent : public UQuelvanTweenEvent
{
    DECLARE_UCLASS_FLAGS(UQuelvanTweenSceneComponentEvent, UQuelvanTweenEvent, "/Script/QuelvanTween",
                         CLASS_Abstract)
};

struct FQuelvanTweenEventSceneComponentMoveFromToParameters : FQuelvanTweenEventVectorParameters
{
    // Filled by the factory that makes the event.
    TWeakObjectPtr<USceneComponent> TweenTargetWeakPtr;
};

struct FQuelvanTweenEventSceneComponentRotatorFromToParameters : FQuelvanTweenEventRotatorParameters
{
    TWeakObjectPtr<USceneComponent> TweenTargetWeakPtr;
    // Deprecated: kept so that older data still loads. It works as bUseShortestPath does, with a warning.
    bool bShortestPath = false;
};

struct FQuelvanTweenEventSceneComponentScaleFromToParameters : FQuelvanTweenEventVectorParameters
{
    TWeakObjectPtr<USceneComponent> TweenTargetWeakPtr;
};

struct FQuelvanTweenEventSceneComponentColorFromToParameters : FQuelvanTweenEventLinearColorParameters
{
    TWeakObjectPtr<USceneComponent> TweenTargetWeakPtr;
};

// What the combined scene-component factory makes: one tween per flag that is set.
struct FQuelvanTweenEventSceneComponentParameters
{
    bool bMoveFromTo = false;
    FQuelvanTweenEventParameters MoveFromToParam;
    FQuelvanTweenEventSceneComponentMoveFromToParameters MoveFromToParamImpl;
    bool bRotateFromTo = false;
    FQuelvanTweenEventParameters RotatorFromToParam;
    FQuelvanTweenEventSceneComponentRotatorFromToParameters RotatorFromToParamImpl;
    bool bScaleFromTo = false;
    FQuelvanTweenEventParameters ScaleFromToParam;
    FQuelvanTweenEventSceneComponentScaleFromToParameters ScaleFromToParamImpl;
    bool bColorFromTo = false;
    FQuelvanTweenEventParameters ColorFromToParam;
    FQuelvanTweenEventSceneComponentColorFromToParameters ColorFromToParamImpl;
};

// The scene-component kinds work as the actor kinds do, on the component itself: Local space is its
// relative transform (its rotation read through the quaternion, so normalised), World its world one.

// Moves the component, keeping its relative rotation exactly; makes it Movable at every start.
class UQuelvanTweenSceneComponentMoveFromToEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenSceneComponentEvent,
                                         FQuelvanTweenEventSceneComponentMoveFromToParameters>
{
    DECLARE_UCLASS(UQuelvanTweenSceneComponentMoveFromToEvent, UQuelvanTweenSceneComponentEvent,
                   "/Script/QuelvanTween")

public:
    void TweenStart() override;
    void TweenUpdate() override;
    FVector GetCurrentLerp() const;

    std::optional<FVector> CapturedTweenValue;
};

class UQuelvanTweenSceneComponentRotatorFromToEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenSceneComponentEvent,
                                         FQuelvanTweenEventSceneComponentRotatorFromToParameters>
{
    DECLARE_UCLASS(UQuelvanTweenSceneComponentRotatorFromToEvent, UQuelvanTweenSceneComponentEvent,
                   "/Script/QuelvanTween")

public:
    void TweenStart() override;
    void TweenUpdate() override;
    FRotator GetCurrentLerp() const;

    std::optional<FRotator> CapturedTweenValue;
};

// Holds no component: unlike the actor scale, ConstraintType is not read.
class UQuelvanTweenSceneComponentScaleFromToEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenSceneComponentEvent,
                                         FQuelvanTweenEventSceneComponentScaleFromToParameters>
{
    DECLARE_UCLASS(UQuelvanTweenSceneComponentScaleFromToEvent, UQuelvanTweenSceneComponentEvent,
                   "/Script/QuelvanTween")

public:
    void TweenStart() override;
    void TweenUpdate() override;
    FVector GetCurrentLerp() const;

    std::optional<FVector> CapturedTweenValue;
};

// Captures at the first start even when the target is gone (white, as the library reads a missing
// component), reading the colour as the writes (with the same bSRGB) store it.
class UQuelvanTweenSceneComponentColorFromToEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenSceneComponentEvent,
                                         FQuelvanTweenEventSceneComponentColorFromToParameters>
{
    DECLARE_UCLASS(UQuelvanTweenSceneComponentColorFromToEvent, UQuelvanTweenSceneComponentEvent,
                   "/Script/QuelvanTween")

public:
    void TweenStart() override;
    void TweenUpdate() override;
    FLinearColor GetCurrentLerp() const;

    std::optional<FLinearColor> CapturedTweenValue;
};
