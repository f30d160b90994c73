#pragma once

#include "world/ActorComponent.h"

// A component with a transform relative to its attach parent (or to the world without one). The
// rotator is stored as given; the world transform is recomputed when the component or a parent moves.
class USceneComponent : public UActorComponent
{
    DECLARE_UCLASS(USceneComponent, UActorComponent, "/Script/Engine")

public:
    EComponentMobility::Type Mobility = EComponentMobility::Movable;

    const FVector& GetRelativeLocation() const { return RelativeLocation; }
    const FRotator& GetRelativeRotation() const { return RelativeRotation; }
    const FVector& GetRelativeScale3D() const { return RelativeScale3D; }
    FTransform GetRelativeTransform() const
    {
        return FTransform(RelativeRotation.Quaternion(), RelativeLocation, RelativeScale3D);
    }
    void SetRelativeLocation(const FVector& NewLocation);
    void SetRelativeRotation(const FRotator& NewRotation);
    void SetRelativeScale3D(const FVector& NewScale3D);
    void SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);
    void SetRelativeTransform(const FTransform& NewTransform);

    const FTransform& GetComponentTransform() const { return ComponentToWorld; }
    FVector GetComponentLocation() const { return ComponentToWorld.GetLocation(); }
    FRotator GetComponentRotation() const { return ComponentToWorld.Rotator(); }
    FQuat GetComponentQuat() const { return ComponentToWorld.GetRotation(); }
    FVector GetComponentScale() const { return ComponentToWorld.GetScale3D(); }
    FVector GetForwardVector() const { return ComponentToWorld.GetRotation().GetAxisX(); }
    FVector GetRightVector() const { return ComponentToWorld.GetRotation().GetAxisY(); }
    FVector GetUpVector() const { return ComponentToWorld.GetRotation().GetAxisZ(); }
    // Through the parent's world transform; without a parent these are the relative setters (the
    // rotator kept as given).
    void SetWorldLocation(const FVector& NewLocation);
    void SetWorldRotation(const FRotator& NewRotation);
    void SetWorldScale3D(const FVector& NewScale);
    void SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);
    void SetWorldTransform(const FTransform& NewTransform);

    // For constructors: sets the parent without touching the relative transform.
    void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
    // False for null, self, or a parent that is attached below this component.
    bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules,
                           FName SocketName = NAME_None);
    void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);
    USceneComponent* GetAttachParent() const { return AttachParent.Get(); }
    FName GetAttachSocketName() const { return AttachSocketName; }
    // Direct children in attach order.
    std::vector<USceneComponent*> GetAttachChildren() const;
    int32 GetNumChildrenComponents() const { return int32(GetAttachChildren().size()); }
    USceneComponent* GetChildComponent(int32 ChildIndex) const;
    // Direct children, or all descendants depth first (a child, then its descendants, then the next child).
    void GetChildrenComponents(bool bIncludeAllDescendants, std::vector<USceneComponent*>& Children) const;
    bool IsAttachedTo(const USceneComponent* Component) const;

    void UpdateComponentToWorld();

    void OnRegister() override;
    void OnComponentDestroyed(bool bDestroyingHierarchy) override;

private:
    void SetParentInternal(USceneComponent* InParent, FName InSocketName);
    FTransform GetParentTransform() const;

    FVector RelativeLocation = FVector::ZeroVector;
    FRotator RelativeRotation = FRotator::ZeroRotator;
    FVector RelativeScale3D = FVector::OneVector;
    FTransform ComponentToWorld;
    TWeakObjectPtr<USceneComponent> AttachParent;
    FName AttachSocketName;
    // Weak: children are held by their own actors.
    std::vector<TWeakObjectPtr<USceneComponent>> AttachChildren;
};
