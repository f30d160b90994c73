#pragma once

#include "object/Class.h"

// Durations at or above this play until stopped.
inline constexpr float INDEFINITELY_LOOPING_DURATION = 10000.f;

class USoundBase : public UObject
{
    DECLARE_UCLASS(USoundBase, UObject, "/Script/Engine")

public:
    virtual float GetDuration() const { return Duration; }
    bool IsLooping() const { return GetDuration() >= INDEFINITELY_LOOPING_DURATION; }

    float Duration = 1.f;
};

class USoundWave : public USoundBase
{
    DECLARE_UCLASS(USoundWave, USoundBase, "/Script/Engine")
};

// How many sounds of a kind may play at once; the stand-in records it with the sound and limits nothing.
class USoundConcurrency : public UObject
{
    DECLARE_UCLASS(USoundConcurrency, UObject, "/Script/Engine")
};
