#pragma once

#include "object/Delegate.h"

class UWorld;

// Process-wide notifications of the application's life. Everything arrives on the game thread.
struct FCoreDelegates
{
    // An exit was requested, or the console window is closing.
    static inline TMulticastDelegate<void()> ApplicationWillTerminateDelegate;
    static inline TMulticastDelegate<void()> ApplicationWillEnterBackgroundDelegate;
    static inline TMulticastDelegate<void()> ApplicationHasEnteredForegroundDelegate;
};

// Process-wide notifications of map loads.
struct FCoreUObjectDelegates
{
    // Before a map load, while the old world is still current; the argument is the map's name.
    static inline TMulticastDelegate<void(const FString&)> PreLoadMap;
    // After a map load, with the loaded world.
    static inline TMulticastDelegate<void(UWorld*)> PostLoadMapWithWorld;
};
