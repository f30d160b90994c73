// Per-frame cost of a tween system with N running tweens, each beside its floor measured in the same run:
// - float tweens read by an update handler (as a script reads GetCurrentLerp in OnTweenUpdate), beside a
//   bare loop that advances and eases the same number of floats kept in plain arrays;
// - actor moves (one tween per actor, writing the root's relative location every frame), beside a bare
//   loop that eases the same number of vectors into a plain array of transforms.
// Both sides of a pair use the same easing mode, so their ratio is the price of the events, the system,
// the world's frame and the scene components.
#include "QuelvanTweenActorEvent.h"
#include "QuelvanTweenBaseTypeEvent.h"
#include "QuelvanTweenLerp.h"
#include "QuelvanTweenSystem.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr float FrameSeconds = 1.f / 60.f;
constexpr float LoopSeconds = 10.f;

// Where the update handlers put the values they read, so that nothing is optimised away.
std::vector<float> GSink;

// An actor whose root is a plain scene component, as a moved prop would be.
class ABenchActor : public AActor
{
    DECLARE_UCLASS(ABenchActor, AActor, "/Script/QuelvanTweenBench")

public:
    ABenchActor()
    {
        Root = CreateDefaultSubobject<USceneComponent>(FName("Root"));
        SetRootComponent(Root);
    }
    USceneComponent* Root = nullptr;
};

FQuelvanTweenEventParameters LoopingParams(EQuelvanTweenLerpMode::Type Mode)
{
    FQuelvanTweenEventParameters Param;
    Param.LerpMode = Mode;
    Param.Duration = LoopSeconds;
    Param.NumOfLoop = 0;
    return Param;
}

// Enter the tweens and start them, outside the timing.
void Warm(UWorld* World)
{
    for (int32 I = 0; I < 3; ++I)
    {
        World->Tick(LEVELTICK_All, FrameSeconds);
    }
}

template <typename BodyType>
void TimeFrames(benchmark::State& State, UWorld* World, int32 Count, BodyType&& Body)
{
    const int64_t AllocationsBefore = GetNumAllocations();
    for (auto _ : State)
    {
        World->Tick(LEVELTICK_All, FrameSeconds);
        Body();
        benchmark::ClobberMemory();
    }
    const int64_t Allocations = GetNumAllocations() - AllocationsBefore;
    State.counters["tweens"] = double(Count);
    State.counters["ns_per_tween"] =
        benchmark::Counter(double(Count) * double(State.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    State.counters["allocs_per_frame"] = double(Allocations) / double(State.iterations());
}

void TweenSystemFrame(benchmark::State& State)
{
    const int32 Count = int32(State.range(0));
    const auto Mode = EQuelvanTweenLerpMode::Type(State.range(1));
    UWorld* World = UWorld::CreateWorld(EWorldType::Game, false, FName("BenchWorld"));
    World->BeginPlay();
    AQuelvanTweenSystem* System = World->SpawnActor<AQuelvanTweenSystem>();
    GSink.assign(size_t(Count), 0.f);
    for (int32 I = 0; I < Count; ++I)
    {
        UQuelvanTweenFloatEvent* Event = NewObject<UQuelvanTweenFloatEvent>(System);
        Event->SetTweenEventParam(LoopingParams(Mode));
        Event->TweenEventParamImpl.TweenStartList = {float(I)};
        Event->TweenEventParamImpl.TweenEndList = {float(I) + 10.f};
        // Spread the tweens over the loop, as tweens started at different times would be.
        Event->CurrentDuration = LoopSeconds * float(I % 97) / 97.f;
        float* Slot = &GSink[size_t(I)];
        Event->OnTweenUpdateNative.AddLambda(
            [Slot](UQuelvanTweenEvent* E)
            { *Slot = static_cast<UQuelvanTweenFloatEvent*>(E)->GetCurrentLerp(); });
        System->AddTweenEvent(Event);
    }
    Warm(World);
    TimeFrames(State, World, Count, [] { benchmark::DoNotOptimize(GSink.data()); });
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

// Every actor moved by its own tween, in the root's relative space, without sweeping.
void ActorMoveFrame(benchmark::State& State)
{
    const int32 Count = int32(State.range(0));
    const auto Mode = EQuelvanTweenLerpMode::Type(State.range(1));
    UWorld* World = UWorld::CreateWorld(EWorldType::Game, false, FName("BenchActorWorld"));
    World->BeginPlay();
    AQuelvanTweenSystem* System = World->SpawnActor<AQuelvanTweenSystem>();
    std::vector<ABenchActor*> Actors;
    for (int32 I = 0; I < Count; ++I)
    {
        ABenchActor* Actor = World->SpawnActor<ABenchActor>();
        Actors.push_back(Actor);
        UQuelvanTweenActorMoveFromToEvent* Event = NewObject<UQuelvanTweenActorMoveFromToEvent>(System);
        Event->SetTweenEventParam(LoopingParams(Mode));
        Event->TweenEventParamImpl.TweenTargetWeakPtr = Actor;
        Event->TweenEventParamImpl.TweenStartList = {FVector(float(I), 0.f, 0.f)};
        Event->TweenEventParamImpl.TweenEndList = {FVector(float(I) + 10.f, 5.f, 1.f)};
        Event->CurrentDuration = LoopSeconds * float(I % 97) / 97.f;
        System->AddTweenEvent(Event);
    }
    Warm(World);
    TimeFrames(State, World, Count,
               [&Actors] { benchmark::DoNotOptimize(Actors.back()->GetActorLocation()); });
    World->DestroyWorld(false);
    CollectGarbage();
}

// The floor: elapsed times and ends in plain arrays, eased into a plain array of transforms.
void BareMoveFrame(benchmark::State& State)
{
    const int32 Count = int32(State.range(0));
    const auto Mode = EQuelvanTweenLerpMode::Type(State.range(1));
    std::vector<float> Elapsed(static_cast<size_t>(Count));
    std::vector<FVector> From(static_cast<size_t>(Count));
    std::vector<FVector> To(static_cast<size_t>(Count));
    std::vector<FTransform> Out(static_cast<size_t>(Count));
    const std::vector<float> Extra;
    for (int32 I = 0; I < Count; ++I)
    {
        Elapsed[size_t(I)] = LoopSeconds * float(I % 97) / 97.f;
        From[size_t(I)] = FVector(float(I), 0.f, 0.f);
        To[size_t(I)] = FVector(float(I) + 10.f, 5.f, 1.f);
    }
    for (auto _ : State)
    {
        for (size_t I = 0; I < size_t(Count); ++I)
        {
            float T = Elapsed[I] + FrameSeconds;
            T = T > LoopSeconds ? 0.f : T;
            Elapsed[I] = T;
            Out[I].SetTranslation(
                TweenLerp(Mode, From[I], To[I], QuelvanTweenClampAlpha(T / LoopSeconds), Extra));
        }
        benchmark::DoNotOptimize(Out.data());
        benchmark::ClobberMemory();
    }
    State.counters["tweens"] = double(Count);
    State.counters["ns_per_tween"] =
        benchmark::Counter(double(Count) * double(State.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ActorSizes(benchmark::internal::Benchmark* Bench)
{
    Bench->Args({10000, int64_t(EQuelvanTweenLerpMode::QuadInOut)});
    Bench->ArgNames({"actors", "mode"});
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
BENCHMARK(ActorMoveFrame)->Apply(ActorSizes);
BENCHMARK(BareMoveFrame)->Apply(ActorSizes);
