#pragma once

#include "EngineLoop.h"
#include "PrimitiveRootActor.h"
#include "QuelvanTweenActorEvent.h"
#include "QuelvanTweenBaseTypeEvent.h"
#include "QuelvanTweenLerp.h"
#include "QuelvanTweenSystem.h"

#include <gtest/gtest.h>

#include <string>

// A float tween that keeps what each update applied, standing in for the value kinds.
class UTestFloatTweenEvent : public UQuelvanTweenBaseTypeEvent
{
    DECLARE_UCLASS(UTestFloatTweenEvent, UQuelvanTweenBaseTypeEvent, "/Script/QuelvanTweenTests")

public:
    void TweenStart() override
    {
        ++Starts;
        Super::TweenStart();
    }
    void TweenUpdate() override
    {
        Value = TweenLerp(TweenEventParam.LerpMode, From, To, GetCurrentAlpha(),
                          TweenEventParam.LerpModeExtraParameterList);
        Applied.push_back(GetCurrentAlpha());
        Super::TweenUpdate();
    }
    float From = 0.f;
    float To = 100.f;
    float Value = 0.f;
    int32 Starts = 0;
    std::vector<float> Applied;
};

// A tween of an actor, matched by the by-object operations.
class UTestActorTweenEvent : public UQuelvanTweenActorEvent
{
    DECLARE_UCLASS(UTestActorTweenEvent, UQuelvanTweenActorEvent, "/Script/QuelvanTweenTests")

public:
    const FWeakObjectPtr* GetTweenTargetWeakPtr() const override { return &TweenTargetWeakPtr.GetWeak(); }
    TWeakObjectPtr<AActor> TweenTargetWeakPtr;
};

// The tween tests' moved actor: its root is a primitive, so it can sweep.
using ATweenTestActor = APrimitiveRootActor;

inline FQuelvanTweenEventParameters TweenParams(const char* Name, float Duration = 1.f, int32 NumOfLoop = 1)
{
    FQuelvanTweenEventParameters Param;
    Param.TweenEventName = Name ? FName(Name) : NAME_None;
    Param.Duration = Duration;
    Param.NumOfLoop = NumOfLoop;
    return Param;
}

// Made as the factories make events: outer the system, object name the tween's name, then registered.
template <typename T> T* MakeTween(AQuelvanTweenSystem* System, const FQuelvanTweenEventParameters& Param)
{
    T* Event = NewObject<T>(System, T::StaticClass(), Param.TweenEventName);
    Event->SetTweenEventParam(Param);
    System->AddTweenEvent(Event);
    return Event;
}

// Made as the event factories make a kind: outer the system, then the shared and the kind's parameters.
template <typename T, typename ParamsType>
T* MakeKind(AQuelvanTweenSystem* System, const FQuelvanTweenEventParameters& Param,
            const ParamsType& ParamImpl)
{
    T* Event = NewObject<T>(System, T::StaticClass(), Param.TweenEventName);
    Event->SetTweenEventParam(Param);
    Event->TweenEventParamImpl = ParamImpl;
    System->AddTweenEvent(Event);
    return Event;
}

// A playing world; frames go through the engine loop, which also collects garbage after each one.
class TweenWorldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        World = UWorld::CreateWorld(EWorldType::Game, true, FName("TweenWorld"));
        World->BeginPlay();
        System = World->SpawnActor<AQuelvanTweenSystem>();
    }
    void TearDown() override
    {
        if (IsValid(World))
        {
            World->DestroyWorld();
        }
        CollectGarbage();
    }
    void Frames(int32 Count, float DeltaSeconds = 0.25f)
    {
        for (int32 I = 0; I < Count; ++I)
        {
            FEngineLoop::Tick(DeltaSeconds);
        }
    }
    bool InMap(const UQuelvanTweenEvent* Event) const
    {
        for (const auto& [Key, Entry] : System->GetTweenEventMap())
        {
            if (Entry.Get() == Event)
            {
                return true;
            }
        }
        return false;
    }
    ATweenTestActor* SpawnActorAt(const FVector& Location, const FCollisionShape& Shape = FCollisionShape())
    {
        ATweenTestActor* Actor = World->SpawnActor<ATweenTestActor>();
        Actor->Root->SetCollisionShape(Shape);
        Actor->SetActorLocation(Location);
        return Actor;
    }
    // Keeps events alive after their system drops them, as a script's reference would.
    template <typename T> T* Hold(T* Event)
    {
        Held.push_back(Event);
        return Event;
    }
    UWorld* World = nullptr;
    AQuelvanTweenSystem* System = nullptr;
    std::vector<TObjectPtr<UQuelvanTweenEvent>> Held;
};

// Counts every broadcast of an event, in the order they came.
struct FTweenRecorder
{
    explicit FTweenRecorder(UQuelvanTweenEvent* Event)
    {
        Event->OnTweenStartNative.AddLambda([this](UQuelvanTweenEvent*) { Log += "s"; });
        Event->OnTweenUpdateNative.AddLambda([this](UQuelvanTweenEvent*) { Log += "u"; });
        Event->OnTweenLoopNative.AddLambda([this](UQuelvanTweenEvent*) { Log += "l"; });
        Event->OnTweenFinishedNative.AddLambda([this](UQuelvanTweenEvent*) { Log += "f"; });
    }
    int32 Count(char C) const { return int32(std::count(Log.begin(), Log.end(), C)); }
    std::string Log;
};
