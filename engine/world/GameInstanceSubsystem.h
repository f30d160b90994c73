#pragma once

#include "world/Subsystem.h"

class UGameInstance;

// A subsystem per game instance, made by UGameInstance::Init and destroyed by Shutdown.
class UGameInstanceSubsystem : public USubsystem
{
    DECLARE_UCLASS_FLAGS(UGameInstanceSubsystem, USubsystem, "/Script/Engine", CLASS_Abstract)

public:
    UGameInstance* GetGameInstance() const;
    UWorld* GetWorld() const override;
};
