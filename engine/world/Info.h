#pragma once

#include "world/Actor.h"

// An actor that only holds information or manages something: no root component and no tick by default.
class AInfo : public AActor
{
    DECLARE_UCLASS(AInfo, AActor, "/Script/Engine")
};
