/*
 * Creates a dynamic material instance, in the transient package when no outer is given, and stores
 * the parent as passed.
 */
#include "media/Material.h"

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* ParentMaterial,
                                                           UObject* InOuter, FName Name)
{
    UMaterialInstanceDynamic* Instance =
        NewObject<UMaterialInstanceDynamic>(InOuter ? InOuter : GetTransientPackage(), Name);
    Instance->Parent = ParentMaterial;
    return Instance;
}
