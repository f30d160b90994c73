#pragma once

#include "object/Class.h"
#include "world/SceneComponent.h"

// A scene component that owns an actor of its own: the child actor is spawned when the component is
// registered in a world (or its class is set while it is), owned by the component's actor and attached
// to the component. It begins play with its parent: when the parent has not begun play yet, the
// component's BeginPlay begins the child's, so the child is playing by the end of the parent's
// AActor::BeginPlay. The child is destroyed with the component, and so with its parent. A class default
// object has the component but never a child.
class UChildActorComponent : public USceneComponent
{
    DECLARE_UCLASS(UChildActorComponent, USceneComponent, "/Script/Engine")

public:
    // Destroys the current child; when the component is registered, spawns one of the new class (none
    // for null).
    void SetChildActorClass(TSubclassOf<AActor> InClass);
    TSubclassOf<AActor> GetChildActorClass() const { return ChildActorClass; }
    // The live child actor, or null.
    AActor* GetChildActor() const;

    // Spawns the child of ChildActorClass when the component is registered and has none.
    void CreateChildActor();
    void DestroyChildActor();

    void OnRegister() override;
    void OnUnregister() override;
    void BeginPlay() override;
    void OnComponentDestroyed(bool bDestroyingHierarchy) override;

private:
    TSubclassOf<AActor> ChildActorClass;
    TObjectPtr<AActor> ChildActor;
};
