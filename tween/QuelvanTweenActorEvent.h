#pragma once

#include "QuelvanTweenEventWithParam.h"
#include "world/Actor.h"

// The grouping class of the tweens of actors.
class UQuelvanTweenActorEvent : public UQuelvanTweenEvent
{
    DECLARE_UCLASS_FLAGS(UQuelvanTweenActorEvent, UQuelvanTweenEvent, "/Script/QuelvanTween", CLASS_Abstract)
};

struct FQuelvanTweenEventActorMoveFromToParameters : FQuelvanTweenEventVectorParameters
{
    // Filled by the factory that makes the event.
    TWeakObjectPtr<AActor> TweenTargetWeakPtr;
};

struct FQuelvanTweenEventActorRotatorFromToParameters : FQuelvanTweenEventRotatorParameters
{
    TWeakObjectPtr<AActor> TweenTargetWeakPtr;
    // Deprecated: kept so that older data still loads. It works as bUseShortestPath does, with a warning.
    bool bShortestPath = false;
};

struct FQuelvanTweenEventActorScaleFromToParameters : FQuelvanTweenEventVectorParameters
{
    TWeakObjectPtr<AActor> TweenTargetWeakPtr;
};

struct FQuelvanTweenEventActorColorFromToParameters : FQuelvanTweenEventLinearColorParameters
{
    TWeakObjectPtr<AActor> TweenTargetWeakPtr;
};

// What the combined actor factory makes: one tween per flag that is set, from its pair of parameters.
struct FQuelvanTweenEventActorParameters
{
    bool bMoveFromTo = false;
    FQuelvanTweenEventParameters MoveFromToParam;
    FQuelvanTweenEventActorMoveFromToParameters MoveFromToParamImpl;
    bool bRotateFromTo = false;
    FQuelvanTweenEventParameters RotatorFromToParam;
    FQuelvanTweenEventActorRotatorFromToParameters RotatorFromToParamImpl;
    bool bScaleFromTo = false;
    FQuelvanTweenEventParameters ScaleFromToParam;
    FQuelvanTweenEventActorScaleFromToParameters ScaleFromToParamImpl;
    bool bColorFromTo = false;
    FQuelvanTweenEventParameters ColorFromToParam;
    FQuelvanTweenEventActorColorFromToParameters ColorFromToParamImpl;
};

// The actor kinds read and write their target in the coordinate space of their TransformParam: Local is the
// root component's relative transform, World the actor's. Each update broadcasts first, then writes, so an
// OnTweenUpdate handler sees the actor as the previous frame left it. A target that is gone is not
// written; the tween runs on and finishes as usual. An empty start or end list takes the value captured
// at the first start; the components a constraint names are held at the target's live values.

// Moves the root (swept as TransformParam says, with the collision rule after every write); makes the
// root Movable at every start.
class UQuelvanTweenActorMoveFromToEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenActorEvent, FQuelvanTweenEventActorMoveFromToParameters>
{
    DECLARE_UCLASS(UQuelvanTweenActorMoveFromToEvent, UQuelvanTweenActorEvent, "/Script/QuelvanTween")

public:
    void TweenStart() override;
    void TweenUpdate() override;
    FVector GetCurrentLerp() const;

    std::optional<FVector> CapturedTweenValue;
};

// Rotates the root. In World space the rotation is not swept, and the collision rule reads the hit an
// earlier sweep left. With bUseShortestPath (or the deprecated bShortestPath, which also logs a warning
// once) the lists are normalised into (-180, 180] at the first start.
class UQuelvanTweenActorRotatorFromToEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenActorEvent,
                                         FQuelvanTweenEventActorRotatorFromToParameters>
{
    DECLARE_UCLASS(UQuelvanTweenActorRotatorFromToEvent, UQuelvanTweenActorEvent, "/Script/QuelvanTween")

public:
    void TweenStart() override;
    void TweenUpdate() override;
    FRotator GetCurrentLerp() const;

    std::optional<FRotator> CapturedTweenValue;
};

// Scales the root (the relative scale in Local space, the world scale in World space).
class UQuelvanTweenActorScaleFromToEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenActorEvent,
                                         FQuelvanTweenEventActorScaleFromToParameters>
{
    DECLARE_UCLASS(UQuelvanTweenActorScaleFromToEvent, UQuelvanTweenActorEvent, "/Script/QuelvanTween")

public:
    void TweenStart() override;
    void TweenUpdate() override;
    FVector GetCurrentLerp() const;

    std::optional<FVector> CapturedTweenValue;
};

// Colours every colour-bearing component of the actor through the tween function library. The capture
// waits for the first start at which the target is alive, and reads the colour as the writes (with the
// same bSRGB) store it, so a tween from the capture starts exactly where the actor is.
class UQuelvanTweenActorColorFromToEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenActorEvent,
                                         FQuelvanTweenEventActorColorFromToParameters>
{
    DECLARE_UCLASS(UQuelvanTweenActorColorFromToEvent, UQuelvanTweenActorEvent, "/Script/QuelvanTween")

public:
    void TweenStart() override;
    void TweenUpdate() override;
    FLinearColor GetCurrentLerp() const;

    std::optional<FLinearColor> CapturedTweenValue;
};
