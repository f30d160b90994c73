// Per-frame cost of a tween system with N running tweens, beside the floor: a bare loop that advances and
// eases the same number of floats kept in plain arrays. Both use the same easing mode, so the ratio of the
// two is the price of the events, the system and the frame machinery.
#include "QuelvanTweenBaseTypeEvent.h"
#include "QuelvanTweenLerp.h"
#include "QuelvanTweenSystem.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<int64_t> GAllocations{0};
} // namespace

// Counts allocations, so the benchmark can show that a frame allocates nothing. (The compiler cannot see
// that these replacements pair malloc and free themselves.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wunknown-warning-option"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t Size)
{
    GAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* P = std::malloc(Size ? Size : 1))
    {
        return P;
    }
    throw std::bad_alloc();
}
void operator delete(void* P) noexcept
{
    std::free(P);
}
void operator delete(void* P, std::size_t) noexcept
{
    std::free(P);
}
#pragma GCC diagnostic pop

namespace
{
constexpr float FrameSeconds = 1.f / 60.f;
constexpr float LoopSeconds = 10.f;

// The value kind the benchmark drives: eases a float each update, as the float tween kind will.
class UBenchFloatTweenEvent : public UQuelvanTweenBaseTypeEvent
{
    DECLARE_UCLASS(UBenchFloatTweenEvent, UQuelvanTweenBaseTypeEvent, "/Script/QuelvanTweenBench")

public:
    void TweenUpdate() override
    {
        Value = TweenLerp(TweenEventParam.LerpMode, From, To, GetCurrentAlpha(),
                          TweenEventParam.LerpModeExtraParameterList);
        Super::TweenUpdate();
    }
    float From = 0.f;
    float To = 1.f;
    float Value = 0.f;
};

void TweenSystemFrame(benchmark::State& State)
{
    const int32 Count = int32(State.range(0));
    const auto Mode = EQuelvanTweenLerpMode::Type(State.range(1));
    UWorld* World = UWorld::CreateWorld(EWorldType::Game, false, FName("BenchWorld"));
    World->BeginPlay();
    AQuelvanTweenSystem* System = World->SpawnActor<AQuelvanTweenSystem>();
    for (int32 I = 0; I < Count; ++I)
    {
        UBenchFloatTweenEvent* Event = NewObject<UBenchFloatTweenEvent>(System);
        FQuelvanTweenEventParameters Param;
        Param.LerpMode = Mode;
        Param.Duration = LoopSeconds;
        Param.NumOfLoop = 0;
        Event->SetTweenEventParam(Param);
        Event->From = float(I);
        Event->To = float(I) + 10.f;
        // Spread the tweens over the loop, as tweens started at different times would be.
        Event->CurrentDuration = LoopSeconds * float(I % 97) / 97.f;
        System->AddTweenEvent(Event);
    }
    // Enter the tweens and start them, outside the timing.
    for (int32 I = 0; I < 3; ++I)
    {
        World->Tick(LEVELTICK_All, FrameSeconds);
    }
    const int64_t AllocationsBefore = GAllocations.load();
    for (auto _ : State)
    {
        World->Tick(LEVELTICK_All, FrameSeconds);
        benchmark::ClobberMemory();
    }
    const int64_t Allocations = GAllocations.load() - AllocationsBefore;
    State.counters["tweens"] = double(Count);
    State.counters["ns_per_tween"] =
        benchmark::Counter(double(Count) * double(State.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    State.counters["allocs_per_frame"] = double(Allocations) / double(State.iterations());
    World->DestroyWorld(false);
    CollectGarbage();
}

// The floor: elapsed times, ends and results in plain arrays, advanced and eased the same way.
void BareEaseFrame(benchmark::State& State)
{
    const int32 Count = int32(State.range(0));
    const auto Mode = EQuelvanTweenLerpMode::Type(State.range(1));
    std::vector<float> Elapsed(static_cast<size_t>(Count));
    std::vector<float> From(static_cast<size_t>(Count));
    std::vector<float> To(static_cast<size_t>(Count));
    std::vector<float> Out(static_cast<size_t>(Count));
    const std::vector<float> Extra;
    for (int32 I = 0; I < Count; ++I)
    {
        Elapsed[size_t(I)] = LoopSeconds * float(I % 97) / 97.f;
        From[size_t(I)] = float(I);
        To[size_t(I)] = float(I) + 10.f;
    }
    for (auto _ : State)
    {
        for (size_t I = 0; I < size_t(Count); ++I)
        {
            float T = Elapsed[I] + FrameSeconds;
            T = T > LoopSeconds ? 0.f : T;
            Elapsed[I] = T;
            Out[I] = TweenLerp(Mode, From[I], To[I], QuelvanTweenClampAlpha(T / LoopSeconds), Extra);
        }
        benchmark::DoNotOptimize(Out.data());
        benchmark::ClobberMemory();
    }
    State.counters["tweens"] = double(Count);
    State.counters["ns_per_tween"] =
        benchmark::Counter(double(Count) * double(State.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Sizes(benchmark::internal::Benchmark* Bench)
{
    for (const int64_t Mode :
         {int64_t(EQuelvanTweenLerpMode::QuadInOut), int64_t(EQuelvanTweenLerpMode::InterpSinInOut)})
    {
        for (const int64_t Count : {1000, 10000, 64000})
        {
            Bench->Args({Count, Mode});
        }
    }
    Bench->ArgNames({"tweens", "mode"});
}
} // namespace

BENCHMARK(TweenSystemFrame)->Apply(Sizes);
BENCHMARK(BareEaseFrame)->Apply(Sizes);
