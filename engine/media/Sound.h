#pragma once

#include "object/Class.h"

#include <algorithm>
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

// Who speaks a dialogue line to whom. Two contexts are the same when they name the same speaker and the
// same targets in the same order.
struct FDialogueContext
{
    TObjectPtr<UDialogueVoice> Speaker;
    std::vector<TObjectPtr<UDialogueVoice>> Targets;

    bool operator==(const FDialogueContext& Other) const
    {
        return Speaker.Get() == Other.Speaker.Get() && Targets.size() == Other.Targets.size() &&
               std::equal(Targets.begin(), Targets.end(), Other.Targets.begin(),
                          [](const auto& A, const auto& B) { return A.Get() == B.Get(); });
    }
};

// The recording of a dialogue line for one context.
struct FDialogueContextMapping
{
    FDialogueContext Context;
    TObjectPtr<USoundBase> SoundWave;
};

// A line of dialogue recorded per context: the sound of the first mapping of the context, else Sound,
// the recording for every context that has none of its own.
class UDialogueWave : public UObject
{
    DECLARE_UCLASS(UDialogueWave, UObject, "/Script/Engine")

public:
    // Null when the context has no recording and there is no Sound.
    USoundBase* GetWaveFromContext(const FDialogueContext& Context) const
    {
        for (const FDialogueContextMapping& Mapping : ContextMappings)
        {
            if (Mapping.Context == Context)
            {
                return Mapping.SoundWave.Get();
            }
        }
        return Sound.Get();
    }

    std::vector<FDialogueContextMapping> ContextMappings;
    TObjectPtr<USoundBase> Sound;
};
