#pragma once

#include "world/SceneComponent.h"

namespace ECollisionEnabled
{
enum Type : uint8
{
    NoCollision,
    QueryOnly, // sweeps see it; there is no physics
    PhysicsOnly,
    QueryAndPhysics,
};
}

enum ECollisionResponse : uint8
{
    ECR_Ignore,
    ECR_Overlap,
    ECR_Block,
};

namespace ECollisionShape
{
enum Type : uint8
{
    Line, // no volume: the component takes no part in sweeps
    Box,
    Sphere,
};
}

// A simple collision volume centred on its component: an axis-aligned box (half extents) or a sphere.
struct FCollisionShape
{
    ECollisionShape::Type ShapeType = ECollisionShape::Line;
    FVector HalfExtent;
    float Radius = 0.f;

    static FCollisionShape MakeBox(const FVector& BoxHalfExtent)
    {
        FCollisionShape Shape;
        Shape.ShapeType = ECollisionShape::Box;
        Shape.HalfExtent = BoxHalfExtent;
        return Shape;
    }
    static FCollisionShape MakeSphere(float SphereRadius)
    {
        FCollisionShape Shape;
        Shape.ShapeType = ECollisionShape::Sphere;
        Shape.Radius = SphereRadius;
        return Shape;
    }
    bool IsBox() const { return ShapeType == ECollisionShape::Box; }
    bool IsSphere() const { return ShapeType == ECollisionShape::Sphere; }
    bool HasVolume() const { return ShapeType != ECollisionShape::Line; }
};

// A scene component that can collide. It has no collision shape until one is set; with one, collision
// enabled for queries and a blocking response, it blocks the swept moves of other actors' primitives and
// its own swept moves stop at theirs.
//
// The shape stays axis aligned whatever the component's rotation; the world scale scales a box per axis
// and a sphere by its smallest axis. A swept move stops at the first blocking primitive along the way,
// backed off by SweepPullBack so that the next move starts just clear of it; a move that starts inside a
// blocker and goes further in is not made (time 0), one that leads out of it is made.
class UPrimitiveComponent : public USceneComponent
{
    DECLARE_UCLASS(UPrimitiveComponent, USceneComponent, "/Script/Engine")

public:
    static constexpr float SweepPullBack = 0.1f;

    ~UPrimitiveComponent() override;

    void SetCollisionEnabled(ECollisionEnabled::Type NewType) { CollisionEnabled = NewType; }
    void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
    {
        CollisionResponse = NewResponse;
    }
    void SetCollisionShape(const FCollisionShape& NewShape) { CollisionShape = NewShape; }
    // The shape with the component's world scale applied (negative or non-finite sizes count as 0).
    FCollisionShape GetScaledCollisionShape() const;
    // Has a shape, is registered, is not being destroyed, and blocks queries.
    bool BlocksSweeps() const;

    void OnRegister() override;
    void OnUnregister() override;

protected:
    bool SweepComponent(const FVector& Start, const FVector& End, FHitResult& OutHit) const override;

private:
    FCollisionShape CollisionShape;
    ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    ECollisionResponse CollisionResponse = ECR_Block;
};
