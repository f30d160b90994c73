#pragma once

#include "world/Actor.h"
#include "world/PrimitiveComponent.h"

// An actor whose root is a primitive; given a collision shape it blocks sweeps and sweeps its own moves.
class APrimitiveRootActor : public AActor
{
    DECLARE_UCLASS(APrimitiveRootActor, AActor, "/Script/QuelvanTestSupport")

public:
    APrimitiveRootActor()
    {
        Root = CreateDefaultSubobject<UPrimitiveComponent>(FName("Root"));
        SetRootComponent(Root);
    }
    UPrimitiveComponent* Root = nullptr;
};
