#pragma once

#include "object/Class.h"

#include <vector>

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

// How many sounds of a kind may play at once. The stand-in keeps the settings and limits nothing.
struct FSoundConcurrencySettings
{
    int32 MaxCount = 16;
    bool bLimitToOwner = false;
    float VolumeScale = 1.f;

    bool operator==(const FSoundConcurrencySettings&) const = default;
};

class USoundConcurrency : public UObject
{
    DECLARE_UCLASS(USoundConcurrency, UObject, "/Script/Engine")

public:
    FSoundConcurrencySettings Concurrency;
};

// How a sound placed in the world fades with distance. The stand-in keeps the settings; there is no mixer.
struct FSoundAttenuationSettings
{
    bool bAttenuate = true;
    bool bSpatialize = true;
    float FalloffDistance = 3600.f;

    bool operator==(const FSoundAttenuationSettings&) const = default;
};

class USoundAttenuation : public UObject
{
    DECLARE_UCLASS(USoundAttenuation, UObject, "/Script/Engine")

public:
    FSoundAttenuationSettings Attenuation;
};

// A speaker of dialogue lines.
class UDialogueVoice : public UObject
{
    DECLARE_UCLASS(UDialogueVoice, UObject, "/Script/Engine")
};

// Who speaks a dialogue line to whom.
struct FDialogueContext
{
    TObjectPtr<UDialogueVoice> Speaker;
    std::vector<TObjectPtr<UDialogueVoice>> Targets;
};

// A line of dialogue that may be recorded per context; the stand-in speaks one sound in every context.
class UDialogueWave : public UObject
{
    DECLARE_UCLASS(UDialogueWave, UObject, "/Script/Engine")

public:
    TObjectPtr<USoundBase> Sound;
};
