#pragma once

#include "media/Material.h"
#include "world/PrimitiveComponent.h"

#include <vector>

// One material slot of a mesh.
struct FStaticMaterial
{
    TObjectPtr<UMaterialInterface> MaterialInterface;
    FName MaterialSlotName;
};

// A mesh asset. There is no geometry: a mesh is its list of material slots.
class UStaticMesh : public UObject
{
    DECLARE_UCLASS(UStaticMesh, UObject, "/Script/Engine")

public:
    std::vector<FStaticMaterial> StaticMaterials;

    const std::vector<FStaticMaterial>& GetStaticMaterials() const { return StaticMaterials; }
    // The slot's material, or null for an index that is no slot.
    UMaterialInterface* GetMaterial(int32 MaterialIndex) const;
};

// A mesh drawn in the world. Nothing is drawn: the component takes part in transforms and collision, and
// carries its mesh's material slots with per-component overrides. It has no colour of its own (the
// tween colour functions read it as white).
class UStaticMeshComponent : public UPrimitiveComponent
{
    DECLARE_UCLASS(UStaticMeshComponent, UPrimitiveComponent, "/Script/Engine")

public:
    // Overrides of the mesh's materials by slot; a null entry keeps the mesh's.
    std::vector<TObjectPtr<UMaterialInterface>> OverrideMaterials;

    bool SetStaticMesh(UStaticMesh* NewMesh);

    // The mesh's slot count; 0 without a mesh.
    int32 GetNumMaterials() const;
    // The override of the slot, else the mesh's material; null for an index that is no slot.
    UMaterialInterface* GetMaterial(int32 ElementIndex) const;
    // Overrides the slot's material; nothing for an index that is no slot.
    void SetMaterial(int32 ElementIndex, UMaterialInterface* Material);
    // SourceMaterial (when given) becomes the slot's material first. A slot whose material is already a
    // dynamic instance answers it; otherwise a new dynamic instance of the slot's material (outer this
    // component) replaces it. Null when the slot has no material.
    UMaterialInstanceDynamic* CreateDynamicMaterialInstance(int32 ElementIndex,
                                                            UMaterialInterface* SourceMaterial = nullptr,
                                                            FName OptionalName = NAME_None);

private:
    TObjectPtr<UStaticMesh> StaticMesh;
};
