/*
 * Runs one frame by walking the phases in enum order. Tickables and garbage collection are called
 * directly, while the other phases run whatever step SetPhaseStep installed, or nothing. All
 * functions share one loop state.
 */
#include "EngineLoop.h"

#include "object/Class.h"
#include "object/Tickable.h"

#include <array>

namespace
{
struct FLoopState
{
    std::array<FEngineLoop::FPhaseStep, size_t(EFramePhase::Count)> Steps;
    uint64 FrameCounter = 0;
    double TimeSeconds = 0;
    bool bPaused = false;
};

FLoopState& LoopState()
{
    // Made on first use, so steps can be installed during static initialisation, and never
    // deleted, so it stays usable during static destruction.
    static auto* S = new FLoopState();
    return *S;
}
} // namespace

void FEngineLoop::Tick(float DeltaSeconds)
{
    FLoopState& S = LoopState();
    for (size_t Phase = 0; Phase < size_t(EFramePhase::Count); ++Phase)
    {
        switch (EFramePhase(Phase))
        {
        case EFramePhase::Tickables:
            FTickableGameObject::TickAll(DeltaSeconds, S.bPaused);
            break;
        case EFramePhase::Collect:
            CollectGarbage();
            break;
        default:
            if (S.Steps[Phase])
            {
                // A copy, so a step may replace itself.
                const FPhaseStep Step = S.Steps[Phase];
                Step(DeltaSeconds);
            }
            break;
        }
    }
    // The clock moves after the phases, so a step that reads GetTimeSeconds in the first frame
    // gets 0.
    S.TimeSeconds += DeltaSeconds;
    ++S.FrameCounter;
}

void FEngineLoop::SetPhaseStep(EFramePhase Phase, FPhaseStep Step)
{
    LoopState().Steps[size_t(Phase)] = std::move(Step);
}

bool FEngineLoop::HasPhaseStep(EFramePhase Phase)
{
    return bool(LoopState().Steps[size_t(Phase)]);
}

double FEngineLoop::GetTimeSeconds()
{
    return LoopState().TimeSeconds;
}

bool FEngineLoop::IsPaused()
{
    return LoopState().bPaused;
}
