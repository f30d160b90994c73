/*
 * Declares a small material hierarchy in which plain materials and instances are siblings under
 * one common interface class.
 */
#pragma once

#include "object/Class.h"

class UMaterialInterface : public UObject
{
    DECLARE_UCLASS(UMaterialInterface, UObject, "/Script/Engine")
};

class UMaterial : public UMaterialInterface
{
    DECLARE_UCLASS(UMaterial, UMaterialInterface, "/Script/Engine")
};

// A material instance is a material interface but not a UMaterial.
class UMaterialInstance : public UMaterialInterface
{
    DECLARE_UCLASS(UMaterialInstance, UMaterialInterface, "/Script/Engine")

public:
    // Typed as the interface, so it can point at a plain material or at another instance, which
    // allows chains.
    TObjectPtr<UMaterialInterface> Parent;
};

class UMaterialInstanceDynamic : public UMaterialInstance
{
    DECLARE_UCLASS(UMaterialInstanceDynamic, UMaterialInstance, "/Script/Engine")

public:
    static UMaterialInstanceDynamic* Create(UMaterialInterface* ParentMaterial, UObject* InOuter,
                                            FName Name = NAME_None);
};
