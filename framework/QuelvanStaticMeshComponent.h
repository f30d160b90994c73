#pragma once

#include "world/StaticMeshComponent.h"

#include <vector>

// A static mesh component whose every material slot gets a dynamic material instance when it registers,
// so scripts change the mesh's materials through MaterialInstanceDynamicList.
class UQuelvanStaticMeshComponent : public UStaticMeshComponent
{
    DECLARE_UCLASS(UQuelvanStaticMeshComponent, UStaticMeshComponent, "/Script/QuelvanFramework")

public:
    ~UQuelvanStaticMeshComponent() override;

    // One entry per material slot, in slot order; null for a slot without a material.
    std::vector<TObjectPtr<UMaterialInstanceDynamic>> MaterialInstanceDynamicList;

    // The engine's registration, then the list is rebuilt: a slot already holding a dynamic instance
    // keeps it, so registering again gives the same instances.
    void OnRegister() override;
};
