#pragma once

#include "world/Info.h"

// The settings of a world, the first actor of its persistent level.
class AWorldSettings : public AInfo
{
    DECLARE_UCLASS(AWorldSettings, AInfo, "/Script/Engine")

public:
    // Stored clamped to [MinGlobalTimeDilation, MaxGlobalTimeDilation]; not a number is ignored.
    // Answers the value stored.
    float SetTimeDilation(float NewTimeDilation);
    // The factor on every actor's frame time.
    float GetEffectiveTimeDilation() const;

    float TimeDilation = 1.f;
    float MinGlobalTimeDilation = 0.0001f;
    float MaxGlobalTimeDilation = 20.f;
};
