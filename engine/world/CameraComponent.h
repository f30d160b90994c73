#pragma once

#include "world/SceneComponent.h"

// A view into the world from the component's transform. Nothing is rendered; the transform is the view.
class UCameraComponent : public USceneComponent
{
    DECLARE_UCLASS(UCameraComponent, USceneComponent, "/Script/Engine")

public:
    float FieldOfView = 90.f;
};
