#pragma once

#include "core/Types.h"

#include <functional>

// The parts of one frame, in the order they run.
enum class EFramePhase : uint8
{
    Worlds,           // every world ticks its actors and components with dilated time
    Tickables,        // every FTickableGameObject, with raw time
    WidgetAnimations, // widget animations and timers, with raw time
    Layout,           // the viewport arranges its widgets (the geometry read during the next frame)
    Collect,          // garbage collection
    Count,
};

// One call advances one frame of a given length. Layers that own a phase install its step when they
// first have something to do in it (the first world, the first viewport).
class FEngineLoop
{
public:
    using FPhaseStep = std::function<void(float DeltaSeconds)>;

    static void Tick(float DeltaSeconds);
    static void SetPhaseStep(EFramePhase Phase, FPhaseStep Step);
    static bool HasPhaseStep(EFramePhase Phase);
    // Seconds of frame time advanced since start (raw, not dilated).
    static double GetTimeSeconds();
    static bool IsPaused();
};
