#pragma once

#include "world/ActorComponent.h"
#include "world/HitResult.h"

// A component with a transform relative to its attach parent (or to the world without one). The
// rotator is stored as given; the world transform is recomputed when the component or a parent moves.
class USceneComponent : public UActorComponent
{
    DECLARE_UCLASS(USceneComponent, UActorComponent, "/Script/Engine")

public:
    // A Static component refuses to move once it is registered (with one warning in LogEngine); the tween
    // moves make their targets Movable by writing the field.
    EComponentMobility::Type Mobility = EComponentMobility::Movable;
    void SetMobility(EComponentMobility::Type NewMobility) { Mobility = NewMobility; }

    // Hidden in game: not drawn while playing (there is no renderer, so it is state only).
    bool bHiddenInGame = false;
    // With bPropagateToChildren, every attached descendant takes the same flag.
    void SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren = false);
    // Visible: drawn, unless hidden in game (state only, as above). With bPropagateToChildren every attached
    // descendant takes the same flag.
    bool bVisible = true;
    void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
    bool GetVisibleFlag() const { return bVisible; }
    bool IsVisible() const { return bVisible && !bHiddenInGame; }

    const FVector& GetRelativeLocation() const { return RelativeLocation; }
    const FRotator& GetRelativeRotation() const { return RelativeRotation; }
    const FVector& GetRelativeScale3D() const { return RelativeScale3D; }
    // The rotation goes through its quaternion, so a rotator read back from it comes normalised.
    FTransform GetRelativeTransform() const
    {
        return FTransform(RelativeRotationQuat, RelativeLocation, RelativeScale3D);
    }

    // The transform setters. Each call that takes a location first resets *OutSweepHitResult to the empty
    // hit; with bSweep, a primitive with a collision shape sweeps the translation against the blocking
    // primitives of other actors, stops short of the first one and reports it there. Rotation is never
    // swept: a call that only rotates leaves *OutSweepHitResult as it was. Children follow and are not
    // swept. There is no physics, so the teleport type changes nothing.
    void SetRelativeLocation(const FVector& NewLocation, bool bSweep = false,
                             FHitResult* OutSweepHitResult = nullptr,
                             ETeleportType Teleport = ETeleportType::None);
    void SetRelativeRotation(const FRotator& NewRotation, bool bSweep = false,
                             FHitResult* OutSweepHitResult = nullptr,
                             ETeleportType Teleport = ETeleportType::None);
    void SetRelativeScale3D(const FVector& NewScale3D);
    void SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation,
                                        bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                                        ETeleportType Teleport = ETeleportType::None);
    // The stored rotator stays exactly as it is when NewRotation is its own quaternion, so a move that
    // passes the current rotation back does not rewrite it.
    void SetRelativeLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation,
                                        bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                                        ETeleportType Teleport = ETeleportType::None);
    void SetRelativeTransform(const FTransform& NewTransform, bool bSweep = false,
                              FHitResult* OutSweepHitResult = nullptr,
                              ETeleportType Teleport = ETeleportType::None);

    const FTransform& GetComponentTransform() const { return ComponentToWorld; }
    FVector GetComponentLocation() const { return ComponentToWorld.GetLocation(); }
    FRotator GetComponentRotation() const { return ComponentToWorld.Rotator(); }
    FQuat GetComponentQuat() const { return ComponentToWorld.GetRotation(); }
    FVector GetComponentScale() const { return ComponentToWorld.GetScale3D(); }
    FVector GetForwardVector() const { return ComponentToWorld.GetRotation().GetAxisX(); }
    FVector GetRightVector() const { return ComponentToWorld.GetRotation().GetAxisY(); }
    FVector GetUpVector() const { return ComponentToWorld.GetRotation().GetAxisZ(); }
    // Through the parent's world transform; without a parent these are the relative setters (the
    // rotator kept as given). Sweeps and hits as for the relative setters.
    void SetWorldLocation(const FVector& NewLocation, bool bSweep = false,
                          FHitResult* OutSweepHitResult = nullptr,
                          ETeleportType Teleport = ETeleportType::None);
    void SetWorldRotation(const FRotator& NewRotation, bool bSweep = false,
                          FHitResult* OutSweepHitResult = nullptr,
                          ETeleportType Teleport = ETeleportType::None);
    // A zero parent scale component gives a zero relative one, never infinity.
    void SetWorldScale3D(const FVector& NewScale);
    void SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation,
                                     bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                                     ETeleportType Teleport = ETeleportType::None);
    void SetWorldTransform(const FTransform& NewTransform, bool bSweep = false,
                           FHitResult* OutSweepHitResult = nullptr,
                           ETeleportType Teleport = ETeleportType::None);

    // For constructors: sets the parent without touching the relative transform. There are no sockets:
    // a component is attached to its parent's own transform, whatever socket is named.
    void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
    // False for null, self, or a parent that is attached below this component.
    bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules,
                           FName SocketName = NAME_None);
    void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);
    USceneComponent* GetAttachParent() const { return AttachParent.Get(); }
    // Direct children in attach order.
    std::vector<USceneComponent*> GetAttachChildren() const;
    int32 GetNumChildrenComponents() const { return int32(GetAttachChildren().size()); }
    // Direct children, or all descendants depth first (a child, then its descendants, then the next child).
    void GetChildrenComponents(bool bIncludeAllDescendants, std::vector<USceneComponent*>& Children) const;
    bool IsAttachedTo(const USceneComponent* Component) const;

    void UpdateComponentToWorld();

    void OnRegister() override;
    void OnComponentDestroyed(bool bDestroyingHierarchy) override;

protected:
    // Whether moving this component's shape from Start to End (world space) is blocked; when it is,
    // OutHit tells where it stops. Plain scene components never block.
    virtual bool SweepComponent(const FVector& Start, const FVector& End, FHitResult& OutHit) const;

private:
    // False (with one warning) for a registered Static component; the common answer is made inline.
    bool CheckStaticMobilityAndWarn()
    {
        return Mobility != EComponentMobility::Static || !IsRegistered() || RefuseStaticMove();
    }
    // Warns once; always false.
    bool RefuseStaticMove();
    // The one write behind every location and rotation setter; bTranslating tells whether the call took a
    // location (only those reset the hit and sweep), a null NewRotation keeps the rotation as it is.
    void MoveToRelative(FVector NewLocation, const FRotator* NewRotation, bool bTranslating, bool bSweep,
                        FHitResult* OutSweepHitResult);
    // The attach parent; a component that was never attached (a root, say) does not look it up.
    USceneComponent* GetLiveAttachParent() const
    {
        return AttachParent.IsExplicitlyNull() ? nullptr : AttachParent.Get();
    }
    void UpdateComponentToWorldUnder(const USceneComponent* Parent);
    // The world transforms of the attached descendants, after this component's changed; kept apart so
    // that a move without children stays small.
    void UpdateAttachedSubtree();
    void SetParentInternal(USceneComponent* InParent);

    FVector RelativeLocation = FVector::ZeroVector;
    FRotator RelativeRotation = FRotator::ZeroRotator;
    // Always RelativeRotation's quaternion, made once per change rather than once per world update.
    FQuat RelativeRotationQuat = FQuat::Identity;
    FVector RelativeScale3D = FVector::OneVector;
    FTransform ComponentToWorld;
    TWeakObjectPtr<USceneComponent> AttachParent;
    // Weak: children are held by their own actors.
    std::vector<TWeakObjectPtr<USceneComponent>> AttachChildren;
    bool bWarnedStaticMove = false;
};
