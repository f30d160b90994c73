// Per-frame cost of a tween system with N running tweens, each beside its floors measured in the same run:
// - float tweens read by an update handler (as a script reads GetCurrentLerp in OnTweenUpdate), beside a
//   bare loop that advances and eases the same number of floats kept in plain arrays, and beside the
//   same tweens kept as a typical peer library keeps them (a contiguous vector of tweens with
//   std::function callbacks);
// - actor moves (one tween per actor, writing the root's relative location every frame), beside a bare
//   loop that eases the same number of vectors into a plain array of transforms, and beside the world's
//   frame for the same actors without tweens (the part of a move's frame that is the world's walk over
//   its actors, not the tweens'); 300 actors fit in the core's caches, 10,000 do not.
// Every side of a group uses the same easing mode, so their ratios are the price of the events, the
// system, the world's frame and the scene components. Run with --benchmark_repetitions and
// --benchmark_enable_random_interleaving on a shared machine; the program ends with the ratios of the
// medians and of the fastest repetitions of each case over its floors.
#include "QuelvanTweenActorEvent.h"
#include "QuelvanTweenBaseTypeEvent.h"
#include "QuelvanTweenLerp.h"
#include "QuelvanTweenSystem.h"

#include "AllocationCounter.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>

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

// The size of a run, the time per tween and, when AllocationsBefore is given, the allocations per frame.
void SetCounters(benchmark::State& State, int32 Count, int64_t AllocationsBefore = -1)
{
    // Read before the counters below allocate their entries.
    const int64_t Allocations = GetNumAllocations() - AllocationsBefore;
    State.counters["tweens"] = double(Count);
    State.counters["ns_per_tween"] =
        benchmark::Counter(double(Count) * double(State.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (AllocationsBefore >= 0)
    {
        State.counters["allocs_per_frame"] = double(Allocations) / double(State.iterations());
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
    SetCounters(State, Count, AllocationsBefore);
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
    SetCounters(State, Count);
}

// A tween as a typical peer library keeps it: every field of one tween together in a contiguous vector,
// its callbacks as std::function, the value eased on each step and handed to the update callback.
struct FPeerTween
{
    uint64_t Id = 0;
    float Elapsed = 0.f;
    float Duration = 1.f;
    float DelayInit = 0.f;
    float DelayLoop = 0.f;
    float DelayTime = 0.f;
    float From = 0.f;
    float To = 0.f;
    float Value = 0.f;
    float Alpha = 0.f;
    int32 NumOfLoop = 0;
    int32 LoopsDone = 0;
    EQuelvanTweenLerpMode::Type Mode = EQuelvanTweenLerpMode::Lerp;
    EQuelvanTweenPlayMode::Type PlayMode = EQuelvanTweenPlayMode::Forward;
    bool bPaused = false;
    bool bFinished = false;
    std::function<void(FPeerTween&)> OnUpdate;
    std::function<void(FPeerTween&)> OnLoop;
    std::function<void(FPeerTween&)> OnFinish;
};

void StepPeerTween(FPeerTween& T, float DeltaSeconds, const std::vector<float>& Extra)
{
    if (T.bPaused || T.bFinished)
    {
        return;
    }
    const float Delay = T.LoopsDone == 0 ? T.DelayInit : T.DelayLoop;
    if (T.DelayTime < Delay)
    {
        T.DelayTime += DeltaSeconds;
        return;
    }
    T.Elapsed += DeltaSeconds;
    if (T.Elapsed > T.Duration)
    {
        T.Elapsed = 0.f;
        T.DelayTime = 0.f;
        ++T.LoopsDone;
        if (T.OnLoop)
        {
            T.OnLoop(T);
        }
        if (T.NumOfLoop > 0 && T.LoopsDone >= T.NumOfLoop)
        {
            T.bFinished = true;
            if (T.OnFinish)
            {
                T.OnFinish(T);
            }
            return;
        }
    }
    const float X = T.Elapsed / T.Duration;
    T.Alpha = T.PlayMode == EQuelvanTweenPlayMode::Reverse ? 1.f - X : X;
    T.Value = TweenLerp(T.Mode, T.From, T.To, QuelvanTweenClampAlpha(T.Alpha), Extra);
    if (T.OnUpdate)
    {
        T.OnUpdate(T);
    }
}

// The peer: the same float tweens in a contiguous vector, each update callback storing the value.
void PeerTweenFrame(benchmark::State& State)
{
    const int32 Count = int32(State.range(0));
    const auto Mode = EQuelvanTweenLerpMode::Type(State.range(1));
    GSink.assign(size_t(Count), 0.f);
    std::vector<FPeerTween> Tweens(static_cast<size_t>(Count));
    const std::vector<float> Extra;
    for (int32 I = 0; I < Count; ++I)
    {
        FPeerTween& T = Tweens[size_t(I)];
        T.Id = uint64_t(I);
        T.Duration = LoopSeconds;
        T.Mode = Mode;
        T.From = float(I);
        T.To = float(I) + 10.f;
        T.Elapsed = LoopSeconds * float(I % 97) / 97.f;
        float* Slot = &GSink[size_t(I)];
        T.OnUpdate = [Slot](FPeerTween& Tween) { *Slot = Tween.Value; };
    }
    const int64_t AllocationsBefore = GetNumAllocations();
    for (auto _ : State)
    {
        for (FPeerTween& T : Tweens)
        {
            StepPeerTween(T, FrameSeconds, Extra);
        }
        benchmark::DoNotOptimize(GSink.data());
        benchmark::ClobberMemory();
    }
    SetCounters(State, Count, AllocationsBefore);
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
    SetCounters(State, Count);
}

// The second floor of the actor moves: the same world and actors, no tweens.
void IdleActorWorldFrame(benchmark::State& State)
{
    const int32 Count = int32(State.range(0));
    UWorld* World = UWorld::CreateWorld(EWorldType::Game, false, FName("BenchIdleWorld"));
    World->BeginPlay();
    World->SpawnActor<AQuelvanTweenSystem>();
    for (int32 I = 0; I < Count; ++I)
    {
        World->SpawnActor<ABenchActor>();
    }
    Warm(World);
    TimeFrames(State, World, Count, [] {});
    World->DestroyWorld(false);
    CollectGarbage();
}

void ActorSizes(benchmark::internal::Benchmark* Bench)
{
    // 300 actors, their tweens and components fit in the core's own caches: the cost of the work alone.
    Bench->Args({300, int64_t(EQuelvanTweenLerpMode::QuadInOut)});
    Bench->Args({10000, int64_t(EQuelvanTweenLerpMode::QuadInOut)});
    Bench->ArgNames({"actors", "mode"});
    Bench->ComputeStatistics("min", FastestRepetition);
}

void Sizes(benchmark::internal::Benchmark* Bench)
{
    for (const int64_t Mode :
         {int64_t(EQuelvanTweenLerpMode::QuadInOut), int64_t(EQuelvanTweenLerpMode::InterpSinInOut)})
    {
        for (const int64_t Count : {1000, 10000, 64000, 256000})
        {
            Bench->Args({Count, Mode});
        }
    }
    Bench->ArgNames({"tweens", "mode"});
    Bench->ComputeStatistics("min", FastestRepetition);
}

// One line of the ratio table: the median and the fastest repetition of Name over each of its floors.
void PrintRatios(const FRatioReporter& Reporter, const std::string& Label, const std::string& Name,
                 const std::vector<std::pair<const char*, std::string>>& Floors)
{
    if (Reporter.Median(Name) <= 0)
    {
        return;
    }
    std::printf("%-26s", Label.c_str());
    for (const auto& [FloorLabel, Floor] : Floors)
    {
        if (Reporter.Median(Floor) > 0 && Reporter.Min(Floor) > 0)
        {
            std::printf("  %s: median %5.2f, min %5.2f", FloorLabel,
                        Reporter.Median(Name) / Reporter.Median(Floor),
                        Reporter.Min(Name) / Reporter.Min(Floor));
        }
    }
    std::printf("\n");
}
} // namespace

BENCHMARK(TweenSystemFrame)->Apply(Sizes);
BENCHMARK(BareEaseFrame)->Apply(Sizes);
BENCHMARK(PeerTweenFrame)->Apply(Sizes);
BENCHMARK(ActorMoveFrame)->Apply(ActorSizes);
BENCHMARK(BareMoveFrame)->Apply(ActorSizes);
BENCHMARK(IdleActorWorldFrame)->Apply(ActorSizes);

int main(int argc, char** argv)
{
    FRatioReporter Reporter;
    if (!RunBenchmarks(argc, argv, Reporter))
    {
        return 1;
    }
    std::printf("\nratios of times per frame measured in this run\n");
    for (const auto& [ModeLabel, Mode] : {std::pair("QuadInOut", EQuelvanTweenLerpMode::QuadInOut),
                                          std::pair("SinInOut", EQuelvanTweenLerpMode::InterpSinInOut)})
    {
        for (const char* Count : {"1000", "10000", "64000", "256000"})
        {
            const std::string Args = std::string("/tweens:") + Count + "/mode:" + std::to_string(int(Mode));
            PrintRatios(Reporter, std::string(Count) + " " + ModeLabel, "TweenSystemFrame" + Args,
                        {{"bare", "BareEaseFrame" + Args}, {"peer", "PeerTweenFrame" + Args}});
        }
    }
    for (const char* Count : {"300", "10000"})
    {
        const std::string Actors = std::string("/actors:") + Count +
                                   "/mode:" + std::to_string(int(EQuelvanTweenLerpMode::QuadInOut));
        PrintRatios(Reporter, std::string(Count) + " actor moves", "ActorMoveFrame" + Actors,
                    {{"bare", "BareMoveFrame" + Actors}});
        PrintRatios(Reporter, std::string(Count) + " idle actors", "IdleActorWorldFrame" + Actors,
                    {{"bare", "BareMoveFrame" + Actors}});
    }
    return 0;
}
