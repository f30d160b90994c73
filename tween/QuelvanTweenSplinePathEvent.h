#pragma once

#include "QuelvanTweenActorEvent.h"
#include "QuelvanTweenSceneComponentEvent.h"
#include "QuelvanTweenWidgetEvent.h"
#include "world/SplineComponent.h"

// How a tween follows a spline. The eased progress p (the clamped alpha, reshaped by the custom curve when
// bUseCustomCurve, then eased by the event's mode from 0 to 1) times the event's Duration is the time
// handed to the spline's queries.
struct FQuelvanTweenEventSplinePathParameters : FQuelvanTweenEventImplementParameters
{
    // The path. Not held: a spline that is destroyed reads as none, and nothing is written then.
    TWeakObjectPtr<USplineComponent> SplineComponent;
    // Constant speed along the spline rather than time spread evenly over its segments.
    bool bUseConstantVelocity = false;
    bool bTweenLocation = true;
    bool bTweenRotation = true;
    bool bTweenScale = true;
    EQuelvanTweenVectorConstraints::Type LocationConstraintType = EQuelvanTweenVectorConstraints::None;
    // Also the hold of a widget's shear.
    EQuelvanTweenRotatorConstraints::Type RotatorConstraintType = EQuelvanTweenRotatorConstraints::None;
    EQuelvanTweenVectorConstraints::Type ScaleConstraintType = EQuelvanTweenVectorConstraints::None;
    // The space of the spline queries and of the writes; sweep, teleport and collision of the writes.
    FQuelvanTweenEventTransformParam TransformParam;
    FQuelvanTweenEventCustomCurve CustomTweenCurve;
};

struct FQuelvanTweenEventActorMoveSplinePathParameters : FQuelvanTweenEventSplinePathParameters
{
    TWeakObjectPtr<AActor> TweenTargetWeakPtr;
};

struct FQuelvanTweenEventSceneComponentMoveSplinePathParameters : FQuelvanTweenEventSplinePathParameters
{
    TWeakObjectPtr<USceneComponent> TweenTargetWeakPtr;
};

struct FQuelvanTweenEventWidgetMoveSplinePathParameters : FQuelvanTweenEventSplinePathParameters
{
    TWeakObjectPtr<UWidget> TweenTargetWeakPtr;
    // Also drive the render shear from the spline's roll and yaw.
    bool bTweenSheer = false;
};

// A registered type only, like the other native-widget mirrors.
struct FQuelvanTweenEventSlateWidgetMoveSplinePathParameters : FQuelvanTweenEventSplinePathParameters
{
    bool bTweenSheer = true;
    std::weak_ptr<SWidget> TweenTargetSlateWidget;
};

// A spline path without a target: scripts read the spline's values at the current progress. The spline's
// own Duration is left as it is, so the getters measure the time against it.
class UQuelvanTweenSplinePathEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenActorEvent, FQuelvanTweenEventSplinePathParameters>
{
    DECLARE_UCLASS(UQuelvanTweenSplinePathEvent, UQuelvanTweenActorEvent, "/Script/QuelvanTween")

public:
    // The eased progress p.
    float GetCurrentLerp() const;
    // Without a spline: the zero vector, the zero rotator and a unit scale.
    FVector GetCurrentLocation() const;
    FRotator GetCurrentRotation() const;
    FVector GetCurrentScale() const;
};

// The target kinds set the spline's Duration to the event's at every start (so one loop runs the whole
// spline; the last event to start wins for every user of that spline), then each update writes, in this
// order, the location, the rotation and the scale that are switched on, each held by its constraint at
// the target's live values. Actor and scene-component writes sweep as TransformParam says, with the
// collision rule after the location and after the rotation; a rotation does not clear the hit the
// location found. An update whose collision rule finishes the event stops there, so the values a finish
// applies are not overwritten by the rest of the update.

// Makes the root Movable at every start.
class UQuelvanTweenActorMoveSplinePathEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenActorEvent,
                                         FQuelvanTweenEventActorMoveSplinePathParameters>
{
    DECLARE_UCLASS(UQuelvanTweenActorMoveSplinePathEvent, UQuelvanTweenActorEvent, "/Script/QuelvanTween")

public:
    void TweenStart() override;
    void TweenUpdate() override;
    float GetCurrentLerp() const;
};

class UQuelvanTweenSceneComponentMoveSplinePathEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenSceneComponentEvent,
                                         FQuelvanTweenEventSceneComponentMoveSplinePathParameters>
{
    DECLARE_UCLASS(UQuelvanTweenSceneComponentMoveSplinePathEvent, UQuelvanTweenSceneComponentEvent,
                   "/Script/QuelvanTween")

public:
    void TweenStart() override;
    void TweenUpdate() override;
    float GetCurrentLerp() const;
};

// The spline is laid onto the widget's plane: its X is the widget's X, its Z (negated) the widget's Y, and
// its Y the depth, which becomes the Z order of the canvas slot (whole units toward zero, saturated; not a
// number gives 0). The location goes to the render translation (Local) or the canvas slot's position
// (World), the rotation's pitch to the render angle, with bTweenSheer its roll and yaw to the render shear,
// and the scale's X and Z to the render scale (Local) or the canvas slot's size (World). The holds read
// the same places: the position (and the slot's Z order for the depth), the angle for the pitch, the
// shear for the roll (X) and the yaw (Y), the scale or size. No sweep or collision applies.
class UQuelvanTweenWidgetMoveSplinePathEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenWidgetEvent,
                                         FQuelvanTweenEventWidgetMoveSplinePathParameters>
{
    DECLARE_UCLASS(UQuelvanTweenWidgetMoveSplinePathEvent, UQuelvanTweenWidgetEvent, "/Script/QuelvanTween")

public:
    void TweenStart() override;
    void TweenUpdate() override;
    float GetCurrentLerp() const;
};
