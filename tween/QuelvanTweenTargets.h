#pragma once

#include "QuelvanTweenParameters.h"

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
