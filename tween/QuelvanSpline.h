#pragma once

#include "world/Actor.h"
#include "world/SplineComponent.h"

// An actor that carries one spline component, its root, made as the default subobject "Spline"; placed in
// a level as a path for the spline-path tweens.
class AQuelvanSpline : public AActor
{
    DECLARE_UCLASS(AQuelvanSpline, AActor, "/Script/QuelvanTween")

public:
    AQuelvanSpline();

    TObjectPtr<USplineComponent> SplineComponent;
};
