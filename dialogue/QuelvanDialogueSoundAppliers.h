#pragma once

#include "QuelvanDialogueEventParameters.h"

class UAudioComponent;

// The concurrency and attenuation objects made from a sound parameter structure; either may be none.
struct FQuelvanDialogueSoundSettingObjects
{
    TObjectPtr<USoundConcurrency> Concurrency;
    TObjectPtr<USoundAttenuation> Attenuation;
};

// An object of each setting whose list is not empty, with Outer as outer, holding the list's last entry.
FQuelvanDialogueSoundSettingObjects
CreateSoundSettingObjects(UObject* Outer, const FQuelvanDialogueEventSoundParameters& Param);
// Spawns the voice by Param's spawn method: Sound when it loads as a sound (with a plain-sound method),
// else the last dialogue wave when that loads (with a dialogue method). The audio component, or null
// when nothing was spawned (a method that does not match what loaded spawns nothing).
UAudioComponent* SpawnSoundFromParam(UObject* WorldContextObject,
                                     const FQuelvanDialogueEventSoundParameters& Param,
                                     USoundConcurrency* Concurrency, USoundAttenuation* Attenuation);
