#pragma once

#include "world/EngineTypes.h"
#include "world/Subsystem.h"

// A subsystem per world, made with the world and destroyed with it.
class UWorldSubsystem : public USubsystem
{
    DECLARE_UCLASS_FLAGS(UWorldSubsystem, USubsystem, "/Script/Engine", CLASS_Abstract)

public:
    bool ShouldCreateSubsystem(UObject* Outer) const override;
    // By default, game worlds, worlds played in the editor and the editor's world.
    virtual bool DoesSupportWorldType(EWorldType::Type WorldType) const;
    // Called when the world begins play, after its actors' BeginPlay.
    virtual void OnWorldBeginPlay(UWorld& /*InWorld*/) {}

    UWorld* GetWorld() const override;
};
