#pragma once

#include "QuelvanTweenTypes.h"
#include "core/Color.h"
#include "core/Rotator.h"
#include "core/Vector2D.h"
#include "media/Curves.h"
#include "world/HitResult.h"

#include <vector>

// The building blocks of every kind's parameters. All are plain values: copying copies the lists and the
// curves.

// The root of every kind's parameters.
struct FQuelvanTweenEventImplementParameters
{
    // Reshape the alpha with the kind's CustomTweenCurve; the colour kinds take their whole value from
    // their colour curve instead.
    bool bUseCustomCurve = false;
};

struct FQuelvanTweenEventTweenListImplementParameters : FQuelvanTweenEventImplementParameters
{
    // Once the loop count passes the end of a start or end list: wrap to its first element (true), or
    // keep using its last (false).
    bool bLoopTweenList = true;
};

struct FQuelvanTweenEventCustomCurve
{
    FRuntimeFloatCurve CustomTweenCurve;
};

struct FQuelvanTweenEventCustomColorCurve
{
    FRuntimeCurveLinearColor CustomTweenCurve;
};

// How a kind writes a transform: in which space, and what a swept write does when it is blocked.
struct FQuelvanTweenEventTransformParam
{
    // Sweep the move (only translations sweep) and stop at blocking collisions.
    bool bSweep = false;
    // Teleport instead of moving; a blocking hit then neither freezes nor unfreezes the tween.
    bool bTeleport = false;
    // Finish the tween when a sweep is blocked, jumping to its end value first when asked.
    bool bCollideAndFinishEvent = false;
    bool bCollideAndFinishEventTweenToEnd = false;
    EQuelvanTweenCoordinateSpace::Type CoordinateSpaceType = EQuelvanTweenCoordinateSpace::Local;
    // The hit of the last swept write; read-only to scripts.
    FHitResult SweepHitResult;
};

// The value-type parameters. Lists are indexed by the loop count (see EvaluateTweenList); an empty list
// takes the value the kind captured at its first start.
struct FQuelvanTweenEventFloatParameters : FQuelvanTweenEventTweenListImplementParameters
{
    std::vector<float> TweenStartList;
    std::vector<float> TweenEndList;
    FQuelvanTweenEventCustomCurve CustomTweenCurve;
};

struct FQuelvanTweenEventVectorParameters : FQuelvanTweenEventTweenListImplementParameters
{
    std::vector<FVector> TweenStartList;
    std::vector<FVector> TweenEndList;
    // The components held at their origin value.
    EQuelvanTweenVectorConstraints::Type ConstraintType = EQuelvanTweenVectorConstraints::None;
    FQuelvanTweenEventTransformParam TransformParam;
    FQuelvanTweenEventCustomCurve CustomTweenCurve;
};

struct FQuelvanTweenEventRotatorParameters : FQuelvanTweenEventTweenListImplementParameters
{
    std::vector<FRotator> TweenStartList;
    std::vector<FRotator> TweenEndList;
    EQuelvanTweenRotatorConstraints::Type ConstraintType = EQuelvanTweenRotatorConstraints::None;
    FQuelvanTweenEventTransformParam TransformParam;
    FQuelvanTweenEventCustomCurve CustomTweenCurve;
    // Bring every list element into (-180, 180] at the first start. This only normalises each axis; it
    // does not pick the shorter way between a start and an end.
    bool bUseShortestPath = false;
};

struct FQuelvanTweenEventWidgetVector2DParameters : FQuelvanTweenEventTweenListImplementParameters
{
    std::vector<FVector2D> TweenStartList;
    std::vector<FVector2D> TweenEndList;
    EQuelvanTweenVector2DConstraints::Type ConstraintType = EQuelvanTweenVector2DConstraints::None;
    EQuelvanTweenCoordinateSpace::Type CoordinateSpaceType = EQuelvanTweenCoordinateSpace::Local;
    FQuelvanTweenEventCustomCurve CustomTweenCurve;
};

struct FQuelvanTweenEventLinearColorParameters : FQuelvanTweenEventTweenListImplementParameters
{
    std::vector<FLinearColor> TweenStartList;
    std::vector<FLinearColor> TweenEndList;
    // Write 8-bit colours (text render components) sRGB-encoded.
    bool bSRGB = false;
    FQuelvanTweenEventCustomColorCurve CustomTweenCurve;
};
