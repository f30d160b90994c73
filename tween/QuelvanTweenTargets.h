#pragma once

#include "QuelvanTweenParameters.h"

#include <type_traits>
#include <utility>

class AActor;
class UCanvasPanelSlot;
class USceneComponent;
class UWidget;

// How the target kinds read their target's transform in a coordinate space and write it back.
namespace QuelvanTween
{
// Actor, Local space: the root's relative values as stored; World: the actor's world values. Without a
// root: zero location and rotation, unit scale; without an actor (gone, never set): zero throughout.
FVector ActorLocationInSpace(const AActor* Actor, EQuelvanTweenCoordinateSpace::Type Space);
FRotator ActorRotationInSpace(const AActor* Actor, EQuelvanTweenCoordinateSpace::Type Space);
FVector ActorScaleInSpace(const AActor* Actor, EQuelvanTweenCoordinateSpace::Type Space);
// Sweep as TransformParam says, the hit going to its SweepHitResult. The rotation is swept only in Local
// space (in World space the engine's setter takes no sweep); a rotation never reports a hit, so the hit
// of an earlier location write stands.
void WriteActorLocation(AActor* Actor, const FVector& Value,
                        FQuelvanTweenEventTransformParam& TransformParam);
void WriteActorRotation(AActor* Actor, const FRotator& Value,
                        FQuelvanTweenEventTransformParam& TransformParam);
void WriteActorScale(AActor* Actor, const FVector& Value, EQuelvanTweenCoordinateSpace::Type Space);

// Scene component, Local space: its relative transform (the rotation read through its quaternion, so
// normalised); World: its world values. Zero throughout without a component.
FVector ComponentLocationInSpace(const USceneComponent* Component, EQuelvanTweenCoordinateSpace::Type Space);
FRotator ComponentRotationInSpace(const USceneComponent* Component, EQuelvanTweenCoordinateSpace::Type Space);
FVector ComponentScaleInSpace(const USceneComponent* Component, EQuelvanTweenCoordinateSpace::Type Space);
// A Local move keeps the current relative rotation exactly.
void WriteComponentLocation(USceneComponent* Component, const FVector& Value,
                            FQuelvanTweenEventTransformParam& TransformParam);
void WriteComponentRotation(USceneComponent* Component, const FRotator& Value,
                            FQuelvanTweenEventTransformParam& TransformParam);
void WriteComponentScale(USceneComponent* Component, const FVector& Value,
                         EQuelvanTweenCoordinateSpace::Type Space);

// Makes the actor's root, or the component itself, Movable; nothing without one.
void MakeMovable(AActor* Actor);
void MakeMovable(USceneComponent* Component);

// The reads and writes above by the target's class, so that one template serves the actor and the
// scene-component kinds.
template <typename TargetType> struct TTransformTarget;

// The class of a kind's target, from its parameters' TweenTargetWeakPtr.
template <typename EventType>
using TTargetOf =
    std::remove_pointer_t<decltype(std::declval<EventType&>().TweenEventParamImpl.TweenTargetWeakPtr.Get())>;

template <> struct TTransformTarget<AActor>
{
    static FVector Location(const AActor* Target, EQuelvanTweenCoordinateSpace::Type Space)
    {
        return ActorLocationInSpace(Target, Space);
    }
    static FRotator Rotation(const AActor* Target, EQuelvanTweenCoordinateSpace::Type Space)
    {
        return ActorRotationInSpace(Target, Space);
    }
    static FVector Scale(const AActor* Target, EQuelvanTweenCoordinateSpace::Type Space)
    {
        return ActorScaleInSpace(Target, Space);
    }
    static void WriteLocation(AActor* Target, const FVector& Value, FQuelvanTweenEventTransformParam& Param)
    {
        WriteActorLocation(Target, Value, Param);
    }
    static void WriteRotation(AActor* Target, const FRotator& Value, FQuelvanTweenEventTransformParam& Param)
    {
        WriteActorRotation(Target, Value, Param);
    }
    static void WriteScale(AActor* Target, const FVector& Value, EQuelvanTweenCoordinateSpace::Type Space)
    {
        WriteActorScale(Target, Value, Space);
    }
};

template <> struct TTransformTarget<USceneComponent>
{
    static FVector Location(const USceneComponent* Target, EQuelvanTweenCoordinateSpace::Type Space)
    {
        return ComponentLocationInSpace(Target, Space);
    }
    static FRotator Rotation(const USceneComponent* Target, EQuelvanTweenCoordinateSpace::Type Space)
    {
        return ComponentRotationInSpace(Target, Space);
    }
    static FVector Scale(const USceneComponent* Target, EQuelvanTweenCoordinateSpace::Type Space)
    {
        return ComponentScaleInSpace(Target, Space);
    }
    static void WriteLocation(USceneComponent* Target, const FVector& Value,
                              FQuelvanTweenEventTransformParam& Param)
    {
        WriteComponentLocation(Target, Value, Param);
    }
    static void WriteRotation(USceneComponent* Target, const FRotator& Value,
                              FQuelvanTweenEventTransformParam& Param)
    {
        WriteComponentRotation(Target, Value, Param);
    }
    static void WriteScale(USceneComponent* Target, const FVector& Value,
                           EQuelvanTweenCoordinateSpace::Type Space)
    {
        WriteComponentScale(Target, Value, Space);
    }
};

// The colour of a user widget, a text block (its specified colour, the linked one when linked), an image
// or a button (its colour and opacity, not its background), tested in that order; false, leaving OutColor
// alone, for a widget of none of those classes.
bool ReadWidgetColor(const UWidget* Widget, FLinearColor& OutColor);
// Writes the colour to whichever of those classes the widget is (a text block gets a specified colour).
void WriteWidgetColor(UWidget* Widget, const FLinearColor& Color);

// The canvas slot of the widget, or of the nearest ancestor that sits directly in a canvas panel; null
// when there is none up the chain.
UCanvasPanelSlot* FindCanvasPanelSlot(UWidget* Widget);
} // namespace QuelvanTween
