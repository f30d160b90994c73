/*
 * Builds the list of dynamic material instances, slot by slot, once the base class has registered.
 */
#include "QuelvanStaticMeshComponent.h"

UQuelvanStaticMeshComponent::~UQuelvanStaticMeshComponent() = default;

void UQuelvanStaticMeshComponent::OnRegister()
{
    UStaticMeshComponent::OnRegister();
    // Without this, registering a three-slot mesh twice would leave six entries.
    MaterialInstanceDynamicList.clear();
    for (int32 Index = 0, Count = GetNumMaterials(); Index < Count; ++Index)
    {
        MaterialInstanceDynamicList.emplace_back(
            CreateDynamicMaterialInstance(Index, GetMaterial(Index), NAME_None));
    }
}
