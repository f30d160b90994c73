#pragma once

#include "world/PrimitiveComponent.h"

// A mesh drawn in the world. There are no meshes or materials to draw: the component only takes part in
// transforms and collision, and has no colour of its own (the tween colour functions read it as white).
class UStaticMeshComponent : public UPrimitiveComponent
{
    DECLARE_UCLASS(UStaticMeshComponent, UPrimitiveComponent, "/Script/Engine")
};
