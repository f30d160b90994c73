/*
 * Resolves the material of a slot from two layers: the component's override list and, behind it,
 * the slot list of the mesh asset. The mesh decides how many slots there are, while the override
 * list may be shorter and grows only when SetMaterial needs it. CreateDynamicMaterialInstance is
 * built on that getter and setter and stores its result as an override, so the shared mesh asset
 * stays unchanged.
 */
#include "world/StaticMeshComponent.h"

UMaterialInterface* UStaticMesh::GetMaterial(int32 MaterialIndex) const
{
    return MaterialIndex >= 0 && size_t(MaterialIndex) < StaticMaterials.size()
               ? StaticMaterials[size_t(MaterialIndex)].MaterialInterface.Get()
               : nullptr;
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
    if (StaticMesh.Get() == NewMesh)
    {
        return false;
    }
    StaticMesh = NewMesh;
    return true;
}

int32 UStaticMeshComponent::GetNumMaterials() const
{
    return StaticMesh ? int32(StaticMesh->GetStaticMaterials().size()) : 0;
}

UMaterialInterface* UStaticMeshComponent::GetMaterial(int32 ElementIndex) const
{
    if (ElementIndex < 0 || ElementIndex >= GetNumMaterials())
    {
        return nullptr;
    }
    if (size_t(ElementIndex) < OverrideMaterials.size() && OverrideMaterials[size_t(ElementIndex)])
    {
        return OverrideMaterials[size_t(ElementIndex)].Get();
    }
    // StaticMesh is not null here: without a mesh GetNumMaterials is 0 and the range check has
    // already returned.
    return StaticMesh->GetMaterial(ElementIndex);
}

void UStaticMeshComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
    // Bounded by the mesh, so an index from a script can never grow the list without end.
    if (ElementIndex < 0 || ElementIndex >= GetNumMaterials())
    {
        return;
    }
    if (size_t(ElementIndex) >= OverrideMaterials.size())
    {
        // Entries added below the index are null and still fall through to the mesh: setting slot
        // 2 on an empty list gives null, null, Material.
        OverrideMaterials.resize(size_t(ElementIndex) + 1);
    }
    OverrideMaterials[size_t(ElementIndex)] = Material;
}

UMaterialInstanceDynamic*
UStaticMeshComponent::CreateDynamicMaterialInstance(int32 ElementIndex, UMaterialInterface* SourceMaterial,
                                                    FName OptionalName)
{
    if (SourceMaterial)
    {
        SetMaterial(ElementIndex, SourceMaterial);
    }
    UMaterialInterface* Material = GetMaterial(ElementIndex);
    // Also the way out for a bad index, which SetMaterial ignored above.
    if (!Material)
    {
        return nullptr;
    }
    if (auto* Existing = Cast<UMaterialInstanceDynamic>(Material))
    {
        return Existing;
    }
    UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Material, this, OptionalName);
    SetMaterial(ElementIndex, Instance);
    return Instance;
}
