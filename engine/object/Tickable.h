#pragma once

#include "core/Types.h"

struct TStatId
{
};

// An object ticked once per frame by the engine while IsTickable answers true (asked every frame).
// Registration and removal during a tick are safe: objects made during a pass first tick on the next.
class FTickableGameObject
{
public:
    FTickableGameObject();
    virtual ~FTickableGameObject();
    FTickableGameObject(const FTickableGameObject&) = delete;
    FTickableGameObject& operator=(const FTickableGameObject&) = delete;

    virtual void Tick(float DeltaTime) = 0;
    virtual bool IsTickable() const { return true; }
    virtual bool IsTickableWhenPaused() const { return false; }
    virtual bool IsTickableInEditor() const { return false; }
    virtual TStatId GetStatId() const { return {}; }

    // Ticks every registered object once; while paused only those that tick when paused.
    static void TickAll(float DeltaTime, bool bPaused = false);
};
