// The dialogue engine's frame:
// - the engine's tick with 10 and with 10,000 events in its list, each finishing in its first tick, so
//   that one event runs per frame: the cost must not grow with the list (the 10-event run is the baseline;
//   the ratio is printed at the end and should stay at 1.5 or below);
// - a whole world frame while a dialogue scene waits behind a scene event that stays queued: it must
//   allocate nothing (allocs_per_frame).
#include "QuelvanDialogueEngine.h"
#include "QuelvanDialogueScene.h"
#include "QuelvanSceneManager.h"

#include "world/World.h"

#include "AllocationCounter.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace
{
constexpr float FrameSeconds = 1.f / 60.f;

// Displays and finishes in its first tick.
class UBenchDialogueEvent : public UQuelvanDialogueEvent
{
    DECLARE_UCLASS(UBenchDialogueEvent, UQuelvanDialogueEvent, "/Script/QuelvanDialogueBench")

public:
    UBenchDialogueEvent() { bWaitPendingEventAction = false; }
    void ProcessTick(float /*DeltaTime*/) override
    {
        if (GetState() == 0)
        {
            SetState(1);
        }
        if (GetState() == 1)
        {
            TryFinish();
        }
    }
};

int32 GNumEvents = 0;

// A dialogue scene whose script adds GNumEvents bench events.
class ABenchDialogueScene : public AQuelvanDialogueScene
{
    DECLARE_UCLASS(ABenchDialogueScene, AQuelvanDialogueScene, "/Script/QuelvanDialogueBench")

protected:
    void AddDialogueEvent_Implementation() override
    {
        for (int32 I = 0; I < GNumEvents; ++I)
        {
            DialogueEngineComponent->AddDialogueEvent(
                NewObject<UBenchDialogueEvent>(DialogueEngineComponent.Get()));
        }
    }
};

// A scene whose entry never ends, so its push stays queued.
class ABenchStuckScene : public AQuelvanScene
{
    DECLARE_UCLASS(ABenchStuckScene, AQuelvanScene, "/Script/QuelvanDialogueBench")

public:
    bool IsTransInFinished_Implementation() override { return false; }
};

struct FBenchWorld
{
    UWorld* World = nullptr;
    AQuelvanSceneManager* Manager = nullptr;
    ABenchDialogueScene* Scene = nullptr;

    // A dialogue scene of NumEvents events pushed and on top, with the queue empty; its first event ran.
    explicit FBenchWorld(int32 NumEvents)
    {
        World = UWorld::CreateWorld(EWorldType::Game, false, FName("DialogueBenchWorld"));
        World->BeginPlay();
        Manager = World->SpawnActor<AQuelvanSceneManager>();
        GNumEvents = NumEvents;
        Scene = Cast<ABenchDialogueScene>(
            Manager->PushSceneByClass(ABenchDialogueScene::StaticClass(), true, 0)->GetTransInScene());
        for (int32 I = 0; I < 100 && !Manager->SceneEventList.empty(); ++I)
        {
            World->Tick(LEVELTICK_All, FrameSeconds);
        }
    }
    ~FBenchWorld()
    {
        World->DestroyWorld(false);
        CollectGarbage();
    }
};

void BM_EngineFrame(benchmark::State& State)
{
    const int32 NumEvents = int32(State.range(0));
    FBenchWorld Bench(NumEvents);
    UQuelvanDialogueEngine* Engine = Bench.Scene->DialogueEngineComponent.Get();
    const auto& Events = Engine->GetDialogueEventList();
    const FQuelvanDialogueEventWaitPendingActionParameters Param;
    for (auto _ : State)
    {
        if (Engine->CurrentEventIndex >= NumEvents)
        {
            // Back to the start, as a jump to the first event would. It costs the same per event in both
            // runs (one state reset and one pending action), so both frames carry the same share of it.
            for (const TObjectPtr<UQuelvanDialogueEvent>& Event : Events)
            {
                Event->SetState(0);
            }
            Engine->ProcessPendingActionList(Param);
            Engine->CurrentEventIndex = 0;
        }
        Engine->TickComponent(FrameSeconds, LEVELTICK_All, nullptr);
        benchmark::ClobberMemory();
    }
    State.counters["events"] = double(NumEvents);
}
BENCHMARK(BM_EngineFrame)->Arg(10)->Arg(10000);

void BM_WaitingBehindAQueuedSceneEvent(benchmark::State& State)
{
    FBenchWorld Bench(10);
    Bench.Manager->PushSceneByClass(ABenchStuckScene::StaticClass(), true, 0);
    for (int32 I = 0; I < 5; ++I)
    {
        Bench.World->Tick(LEVELTICK_All, FrameSeconds);
    }
    UQuelvanDialogueEngine* Engine = Bench.Scene->DialogueEngineComponent.Get();
    const int32 IndexBefore = Engine->CurrentEventIndex;
    const int64_t AllocationsBefore = GetNumAllocations();
    for (auto _ : State)
    {
        Bench.World->Tick(LEVELTICK_All, FrameSeconds);
        benchmark::ClobberMemory();
    }
    const int64_t Allocations = GetNumAllocations() - AllocationsBefore;
    if (Engine->CurrentEventIndex != IndexBefore || Bench.Manager->SceneEventList.empty())
    {
        State.SkipWithError("the dialogue did not wait");
    }
    State.counters["allocs_per_frame"] = double(Allocations) / double(State.iterations());
}
BENCHMARK(BM_WaitingBehindAQueuedSceneEvent);
} // namespace

int main(int argc, char** argv)
{
    FRatioReporter Reporter;
    if (!RunBenchmarks(argc, argv, Reporter))
    {
        return 1;
    }

    const double Small = Reporter.Median("BM_EngineFrame/10");
    const double Large = Reporter.Median("BM_EngineFrame/10000");
    if (Small > 0 && Large > 0)
    {
        std::printf("\nengine frame, 10,000 over 10 events: %.2f (should stay at 1.5 or below)\n",
                    Large / Small);
    }
    return 0;
}
