#pragma once

#include "core/ConfigCacheIni.h"

// The project's map settings, read from the engine configuration.
struct UGameMapsSettings
{
    // The map the game starts with ("GameDefaultMap" of "/Script/EngineSettings.GameMapsSettings").
    static FString GetGameDefaultMap()
    {
        FString Map;
        GConfig->GetString(FString("/Script/EngineSettings.GameMapsSettings"), FString("GameDefaultMap"), Map,
                           GEngineIni);
        return Map;
    }
};
