#pragma once

#include "world/EngineTypes.h"
#include "world/HeadMountedDisplay.h"

#include <memory>

class APlayerController;
class UWorld;

// The engine object: the world lookup every context-taking helper uses, and the XR devices (none by
// default). One exists for the program, reached through GEngine.
class UEngine
{
public:
    // The object's world; null without an object or a world, with a LogEngine line unless ReturnNull.
    UWorld* GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const;
    // The first local player's controller in the world (any live controller with a local player when
    // the world has no game instance).
    APlayerController* GetFirstLocalPlayerController(const UWorld* InWorld) const;

    std::shared_ptr<IXRTrackingSystem> XRSystem;
    std::shared_ptr<IStereoRendering> StereoRenderingDevice;
};

extern UEngine* const GEngine;
