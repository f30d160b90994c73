/*
 * Creates the spline in the constructor, then makes it the root.
 */
#include "QuelvanSpline.h"

AQuelvanSpline::AQuelvanSpline()
{
    SplineComponent = CreateDefaultSubobject<USplineComponent>(FName("Spline"));
    SetRootComponent(SplineComponent);
}
