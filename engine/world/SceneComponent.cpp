/*
 * Keeps a tree of components whose world transforms are cached and derived from relative location,
 * rotation and scale. Location and rotation setters convert their input to parent space and end in
 * MoveToRelative, which checks mobility, sweeps if asked, stores the fields and refreshes the
 * cache; scale has its own shorter path. Every refresh runs from the changed component down
 * through its attached descendants, so a parent's world transform must be current before a child's
 * is computed. Attaching and detaching go through SetParentInternal, which keeps the child's
 * parent pointer and the parent's child list in step but leaves the transforms to its caller.
 */
#include "world/SceneComponent.h"

#include "core/Log.h"

#include <algorithm>

// Being the last operand of the mobility check, this runs only for a registered Static component,
// and its false result is what makes the caller give up the move. The flag belongs to the
// instance, so each component warns for itself.
bool USceneComponent::RefuseStaticMove()
{
    if (!bWarnedStaticMove)
    {
        bWarnedStaticMove = true;
        UE_LOG(LogEngine, Warning, "%s cannot be moved: its mobility is Static", *GetPathName());
    }
    return false;
}

// Returning false lets MoveToRelative go on to the requested location, and OutHit is left
// untouched. An override that returns true must fill in OutHit.Location in world space, since that
// becomes the component's new location.
bool USceneComponent::SweepComponent(const FVector& /*Start*/, const FVector& /*End*/,
                                     FHitResult& /*OutHit*/) const
{
    return false;
}

// NewLocation is taken by value because a blocked sweep replaces it with the stopping point.
// Rotation is applied even when the translation was cut short.
void USceneComponent::MoveToRelative(FVector NewLocation, const FRotator* NewRotation, bool bTranslating,
                                     bool bSweep, FHitResult* OutSweepHitResult)
{
    // The reset comes before the mobility check, so a refused move also hands back an empty hit
    // rather than one left from an earlier call.
    if (bTranslating && OutSweepHitResult)
    {
        *OutSweepHitResult = FHitResult();
    }
    if (!CheckStaticMobilityAndWarn())
    {
        return;
    }
    // Looked up once for the sweep and the update: nothing in between can take it away.
    const USceneComponent* Parent = GetLiveAttachParent();
    if (bTranslating && bSweep)
    {
        // The sweep works in world space, while NewLocation is relative to the parent. With an
        // unrotated, unscaled parent at (100, 0, 0), a NewLocation of (5, 0, 0) gives an End of
        // (105, 0, 0); a hit at (103, 0, 0) then turns NewLocation into (3, 0, 0).
        const FVector Start = GetComponentLocation();
        const FVector End = Parent ? Parent->ComponentToWorld.TransformPosition(NewLocation) : NewLocation;
        FHitResult Hit;
        // A move that goes nowhere is not swept, and its hit stays empty.
        if (!(Start == End) && SweepComponent(Start, End, Hit))
        {
            // Only a blocked move goes back through the parent; a free one keeps the location exactly.
            NewLocation =
                Parent ? Parent->ComponentToWorld.InverseTransformPosition(Hit.Location) : Hit.Location;
            if (OutSweepHitResult)
            {
                *OutSweepHitResult = Hit;
            }
        }
    }
    RelativeLocation = NewLocation;
    // The rotator and its quaternion are written together or not at all. An unchanged rotator
    // skips the conversion.
    if (NewRotation && !(RelativeRotation == *NewRotation))
    {
        RelativeRotation = *NewRotation;
        RelativeRotationQuat = NewRotation->Quaternion();
    }
    UpdateComponentToWorldUnder(Parent);
}

void USceneComponent::SetRelativeLocation(const FVector& NewLocation, bool bSweep,
                                          FHitResult* OutSweepHitResult, ETeleportType /*Teleport*/)
{
    MoveToRelative(NewLocation, nullptr, true, bSweep, OutSweepHitResult);
}

void USceneComponent::SetRelativeRotation(const FRotator& NewRotation, bool /*bSweep*/,
                                          FHitResult* /*OutSweepHitResult*/, ETeleportType /*Teleport*/)
{
    // The current location is passed back in, and with bTranslating false it is neither swept nor
    // allowed to reset a hit.
    MoveToRelative(RelativeLocation, &NewRotation, false, false, nullptr);
}

void USceneComponent::SetRelativeScale3D(const FVector& NewScale3D)
{
    if (!CheckStaticMobilityAndWarn())
    {
        return;
    }
    RelativeScale3D = NewScale3D;
    UpdateComponentToWorld();
}

void USceneComponent::SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation,
                                                     bool bSweep, FHitResult* OutSweepHitResult,
                                                     ETeleportType /*Teleport*/)
{
    MoveToRelative(NewLocation, &NewRotation, true, bSweep, OutSweepHitResult);
}

void USceneComponent::SetRelativeLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation,
                                                     bool bSweep, FHitResult* OutSweepHitResult,
                                                     ETeleportType /*Teleport*/)
{
    // Going through Rotator() would normalise the stored angles: a yaw kept as 370 would come back
    // as 10. A null rotation leaves both the rotator and the quaternion alone.
    if (NewRotation == RelativeRotationQuat)
    {
        MoveToRelative(NewLocation, nullptr, true, bSweep, OutSweepHitResult);
        return;
    }
    const FRotator Rotation = NewRotation.Rotator();
    MoveToRelative(NewLocation, &Rotation, true, bSweep, OutSweepHitResult);
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform, bool bSweep,
                                           FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    // The move, with its sweep, happens while the old scale is still in force; the scale is set
    // afterwards and refreshes the subtree a second time. Both calls check mobility themselves, so
    // a registered Static component refuses both with a single warning.
    SetRelativeLocationAndRotation(NewTransform.GetLocation(), NewTransform.GetRotation(), bSweep,
                                   OutSweepHitResult, Teleport);
    SetRelativeScale3D(NewTransform.GetScale3D());
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType /*Teleport*/)
{
    const USceneComponent* Parent = GetLiveAttachParent();
    // The target is turned into parent space because only relative values are stored; a sweep in
    // MoveToRelative converts it back to world space.
    const FVector Relative =
        Parent ? Parent->ComponentToWorld.InverseTransformPosition(NewLocation) : NewLocation;
    MoveToRelative(Relative, nullptr, true, bSweep, OutSweepHitResult);
}

void USceneComponent::SetWorldRotation(const FRotator& NewRotation, bool /*bSweep*/,
                                       FHitResult* /*OutSweepHitResult*/, ETeleportType /*Teleport*/)
{
    const USceneComponent* Parent = GetLiveAttachParent();
    const FRotator Relative =
        Parent ? Parent->ComponentToWorld.InverseTransformRotation(NewRotation.Quaternion()).Rotator()
               : NewRotation;
    MoveToRelative(RelativeLocation, &Relative, false, false, nullptr);
}

void USceneComponent::SetWorldScale3D(const FVector& NewScale)
{
    const USceneComponent* Parent = GetLiveAttachParent();
    // The division is done per axis by multiplying with the reciprocal: a world scale of 6 under a
    // parent scale of 2 stores 6 * 0.5 = 3.
    SetRelativeScale3D(Parent ? NewScale * Parent->ComponentToWorld.GetScale3D().Reciprocal() : NewScale);
}

void USceneComponent::SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation,
                                                  bool bSweep, FHitResult* OutSweepHitResult,
                                                  ETeleportType /*Teleport*/)
{
    if (const USceneComponent* Parent = GetLiveAttachParent())
    {
        const FTransform& ParentToWorld = Parent->ComponentToWorld;
        const FRotator Relative = ParentToWorld.InverseTransformRotation(NewRotation.Quaternion()).Rotator();
        MoveToRelative(ParentToWorld.InverseTransformPosition(NewLocation), &Relative, true, bSweep,
                       OutSweepHitResult);
    }
    else
    {
        MoveToRelative(NewLocation, &NewRotation, true, bSweep, OutSweepHitResult);
    }
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform, bool bSweep,
                                        FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    if (const USceneComponent* Parent = GetLiveAttachParent())
    {
        SetRelativeTransform(NewTransform.GetRelativeTransform(Parent->ComponentToWorld), bSweep,
                             OutSweepHitResult, Teleport);
    }
    else
    {
        SetRelativeTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
    }
}

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName /*InSocketName*/)
{
    // A parent that is this component or sits below it would close a loop, and the walks up and
    // down the hierarchy would never end. Such a request is ignored silently. A null parent is
    // accepted and leaves the component without one.
    if (InParent == this || (InParent && InParent->IsAttachedTo(this)))
    {
        return;
    }
    SetParentInternal(InParent);
    UpdateComponentToWorld();
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent,
                                        const FAttachmentTransformRules& AttachmentRules,
                                        FName /*SocketName*/)
{
    if (!Parent || Parent == this || Parent->IsAttachedTo(this) || !IsValid(Parent))
    {
        return false;
    }
    const FTransform World = GetComponentTransform();
    SetParentInternal(Parent);
    // This is the transform that, under the new parent, reproduces the old world transform. With
    // the component at (10, 0, 0) and an unrotated, unscaled parent at (4, 0, 0), KeepWorld stores
    // (6, 0, 0) and SnapToTarget stores zero. Under any other rule the field keeps its number,
    // which is now read relative to the new parent.
    const FTransform Relative = World.GetRelativeTransform(Parent->GetComponentTransform());
    const auto Apply = [](EAttachmentRule Rule, auto& Field, const auto& KeepWorld, const auto& Snap)
    {
        if (Rule == EAttachmentRule::KeepWorld)
        {
            Field = KeepWorld;
        }
        else if (Rule == EAttachmentRule::SnapToTarget)
        {
            Field = Snap;
        }
    };
    Apply(AttachmentRules.LocationRule, RelativeLocation, Relative.GetLocation(), FVector::ZeroVector);
    Apply(AttachmentRules.RotationRule, RelativeRotation, Relative.Rotator(), FRotator::ZeroRotator);
    Apply(AttachmentRules.ScaleRule, RelativeScale3D, Relative.GetScale3D(), FVector::OneVector);
    // The rotator was written directly, so the quaternion must be rebuilt before the world
    // transform is computed from it.
    RelativeRotationQuat = RelativeRotation.Quaternion();
    UpdateComponentToWorld();
    return true;
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& DetachmentRules)
{
    // A parent that has died leaves a pointer that yields null without being explicitly null. That
    // case carries on, so the stale pointer is cleared and the rules still apply.
    if (!AttachParent.Get() && AttachParent.IsExplicitlyNull())
    {
        return;
    }
    const FTransform World = GetComponentTransform();
    SetParentInternal(nullptr);
    // Without a parent, relative and world values are the same, so keeping the world placement
    // means copying the world value into the relative field. A field under another rule keeps its
    // number, now read as a world value.
    if (DetachmentRules.LocationRule == EDetachmentRule::KeepWorld)
    {
        RelativeLocation = World.GetLocation();
    }
    if (DetachmentRules.RotationRule == EDetachmentRule::KeepWorld)
    {
        RelativeRotation = World.Rotator();
    }
    if (DetachmentRules.ScaleRule == EDetachmentRule::KeepWorld)
    {
        RelativeScale3D = World.GetScale3D();
    }
    RelativeRotationQuat = RelativeRotation.Quaternion();
    UpdateComponentToWorld();
}

// Callers must rule out loops beforehand and refresh the world transform afterwards.
void USceneComponent::SetParentInternal(USceneComponent* InParent)
{
    if (USceneComponent* Old = AttachParent.Get(true))
    {
        // Removing the old entry first means that attaching again to the same parent moves the
        // child to the end of the list instead of listing it twice. Dead entries are dropped in
        // the same pass.
        std::erase_if(Old->AttachChildren, [this](const TWeakObjectPtr<USceneComponent>& C)
                      { return C.Get(true) == this || !C.Get(true); });
    }
    AttachParent = InParent;
    if (InParent)
    {
        InParent->AttachChildren.push_back(this);
    }
}

// Dead entries are skipped but stay in the list. The result is a separate vector, so callers may
// attach or detach while walking it.
std::vector<USceneComponent*> USceneComponent::GetAttachChildren() const
{
    std::vector<USceneComponent*> Result;
    for (const TWeakObjectPtr<USceneComponent>& Child : AttachChildren)
    {
        if (USceneComponent* Live = Child.Get())
        {
            Result.push_back(Live);
        }
    }
    return Result;
}

// IsVisible reads only a component's own flags, so hiding a parent without propagation does not
// change what its children report.
void USceneComponent::SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren)
{
    bHiddenInGame = bNewHidden;
    if (bPropagateToChildren)
    {
        std::vector<USceneComponent*> Descendants;
        GetChildrenComponents(true, Descendants);
        for (USceneComponent* Child : Descendants)
        {
            Child->bHiddenInGame = bNewHidden;
        }
    }
}

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
    bVisible = bNewVisibility;
    if (bPropagateToChildren)
    {
        std::vector<USceneComponent*> Descendants;
        GetChildrenComponents(true, Descendants);
        for (USceneComponent* Child : Descendants)
        {
            Child->bVisible = bNewVisibility;
        }
    }
}

void USceneComponent::GetChildrenComponents(bool bIncludeAllDescendants,
                                            std::vector<USceneComponent*>& Children) const
{
    Children.clear();
    if (!bIncludeAllDescendants)
    {
        Children = GetAttachChildren();
        return;
    }
    // An explicit stack keeps a deep hierarchy off the call stack.
    std::vector<const USceneComponent*> Stack{this};
    while (!Stack.empty())
    {
        const USceneComponent* Node = Stack.back();
        Stack.pop_back();
        if (Node != this)
        {
            Children.push_back(const_cast<USceneComponent*>(Node));
        }
        const std::vector<USceneComponent*> Direct = Node->GetAttachChildren();
        // Children are pushed in reverse so that the first one is popped first. With children A
        // and B, and A1 below A, the result is A, A1, B.
        for (auto It = Direct.rbegin(); It != Direct.rend(); ++It)
        {
            Stack.push_back(*It);
        }
    }
}

// Follows the parent links upwards, starting above this component, so a component does not count
// as attached to itself.
bool USceneComponent::IsAttachedTo(const USceneComponent* Component) const
{
    if (!Component)
    {
        return false;
    }
    for (const USceneComponent* Parent = AttachParent.Get(); Parent; Parent = Parent->AttachParent.Get())
    {
        if (Parent == Component)
        {
            return true;
        }
    }
    return false;
}

void USceneComponent::UpdateComponentToWorld()
{
    UpdateComponentToWorldUnder(GetLiveAttachParent());
}

void USceneComponent::UpdateComponentToWorldUnder(const USceneComponent* Parent)
{
    // The order of the product matters: the relative transform applies first, then the parent's. A
    // relative location of (5, 0, 0) under an unrotated parent at (100, 0, 0) with scale 2 ends at
    // (110, 0, 0).
    ComponentToWorld = Parent ? GetRelativeTransform() * Parent->ComponentToWorld : GetRelativeTransform();
    if (!AttachChildren.empty())
    {
        UpdateAttachedSubtree();
    }
}

void USceneComponent::UpdateAttachedSubtree()
{
    // Breadth first over the subtree with an explicit list, so a deep hierarchy cannot overflow the stack.
    std::vector<USceneComponent*> Pending;
    const auto AddChildren = [&Pending](const USceneComponent* Node)
    {
        for (const TWeakObjectPtr<USceneComponent>& Child : Node->AttachChildren)
        {
            if (USceneComponent* Live = Child.Get())
            {
                Pending.push_back(Live);
            }
        }
    };
    AddChildren(this);
    // Pending grows inside the loop, so it is walked by index; iterators could be invalidated by
    // push_back. A node is queued only after its parent has been updated, so the parent's
    // transform read below is already the new one.
    for (size_t I = 0; I < Pending.size(); ++I)
    {
        USceneComponent* Node = Pending[I];
        Node->ComponentToWorld = Node->GetRelativeTransform() * Node->AttachParent.Get()->ComponentToWorld;
        AddChildren(Node);
    }
}

void USceneComponent::OnRegister()
{
    UActorComponent::OnRegister();
    // Refreshing directly, not through a setter, keeps the mobility check out of the way for
    // Static components.
    UpdateComponentToWorld();
}

void USceneComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
    UActorComponent::OnComponentDestroyed(bDestroyingHierarchy);
    // Children of other actors stay where they are in the world.
    for (USceneComponent* Child : GetAttachChildren())
    {
        // Children with the same owner are not detached here. The loop runs over a copy, because
        // each detach removes an entry from AttachChildren.
        if (Child->GetOwner() != GetOwner())
        {
            Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
        }
    }
    SetParentInternal(nullptr);
}
