#include "QuelvanTweenSubsystem.h"
#include "QuelvanTweenSystemLibrary.h"
#include "TweenTestSupport.h"
#include "world/GameplayStatics.h"

namespace
{
class TweenSystemTest : public TweenWorldTest
{
protected:
    template <typename T = UTestFloatTweenEvent>
    T* Make(const char* Name, float Duration = 1.f, int32 NumOfLoop = 1, AQuelvanTweenSystem* Owner = nullptr)
    {
        T* Event = MakeTween<T>(Owner ? Owner : System, TweenParams(Name, Duration, NumOfLoop));
        Held.push_back(Event);
        return Event;
    }
    std::vector<FName> Keys() const
    {
        std::vector<FName> Out;
        for (const auto& [Key, Event] : System->GetTweenEventMap())
        {
            Out.push_back(Key);
        }
        return Out;
    }
};
} // namespace

TEST_F(TweenSystemTest, RegistrationsEnterTheMapOnTheNextTick)
{
    std::string Added;
    System->OnAddTweenEvent.AddLambda([&](UQuelvanTweenEvent* E) { Added += "A" + E->GetName().ToUtf8(); });
    System->OnAddTweenEventNative.AddLambda([&](UQuelvanTweenEvent* E)
                                            { Added += "a" + E->GetName().ToUtf8(); });
    System->AddTweenEvent(nullptr);
    UTestFloatTweenEvent* Event = Make("Fade");
    EXPECT_EQ(System->GetNumTweenEvent(), 1);
    EXPECT_TRUE(System->GetTweenEventMap().empty());
    EXPECT_EQ(System->FindTweenEventByName(FName("Fade")), nullptr);
    EXPECT_EQ(Event->GetTweenSystem(), System);
    Frames(1);
    EXPECT_EQ(Added, "aFadeAFade");
    EXPECT_EQ(Event->Starts, 1);
    EXPECT_EQ(System->FindTweenEventByName(FName("fade")), Event);
    EXPECT_EQ(Keys(), std::vector<FName>{FName("Fade")});
    // A tween whose last loop ends during the pass leaves the map in the same tick.
    Frames(6);
    EXPECT_EQ(Event->GetTweenState(), 2);
    EXPECT_EQ(System->FindTweenEventByName(FName("Fade")), nullptr);
    EXPECT_EQ(System->GetNumTweenEvent(), 0);
    EXPECT_FALSE(System->IsActorTickEnabled());
}

TEST_F(TweenSystemTest, TheMapKeepsInsertionOrderAndAReplacedKeyKeepsItsPlace)
{
    UTestFloatTweenEvent* X = Make("X");
    Make("Y");
    Make("Z");
    Frames(1);
    EXPECT_EQ(Keys(), (std::vector<FName>{FName("X"), FName("Y"), FName("Z")}));
    // An event from elsewhere under a key already used replaces that key's event in place.
    UTestFloatTweenEvent* Stranger = NewObject<UTestFloatTweenEvent>(GetTransientPackage(), FName("X"));
    Held.push_back(Stranger);
    System->AddTweenEvent(Stranger);
    Frames(1);
    EXPECT_EQ(Keys(), (std::vector<FName>{FName("X"), FName("Y"), FName("Z")}));
    EXPECT_EQ(System->GetTweenEventMap()[0].second.Get(), Stranger);
    // The replaced event finishing later does not take its successor out of the map.
    X->Finish(false);
    Frames(1);
    EXPECT_EQ(Keys(), (std::vector<FName>{FName("X"), FName("Y"), FName("Z")}));
}

TEST_F(TweenSystemTest, ASecondTweenOfTheSameNameGetsAFreeVariantAndBothRun)
{
    UTestFloatTweenEvent* First = Make("Fade");
    UTestFloatTweenEvent* Second = Make("Fade");
    EXPECT_EQ(Second->GetName(), FString("Fade_1"));
    EXPECT_EQ(Second->GetTweenEventParam().TweenEventName, FName("Fade"));
    Frames(3);
    EXPECT_EQ(First->Applied.size(), 2u);
    EXPECT_EQ(Second->Applied.size(), 2u);
    // By name, the first in map order is the one acted on.
    System->PauseTweenEventByName(FName("Fade"));
    EXPECT_TRUE(First->IsPaused());
    EXPECT_FALSE(Second->IsPaused());
    System->RemoveTweenEventByName(FName("Fade"));
    EXPECT_EQ(Keys(), std::vector<FName>{FName("Fade_1")});
    EXPECT_EQ(System->FindTweenEventByName(FName("Fade")), Second);

    // Unnamed tweens have generated keys of their own; none finds the first of them.
    UTestFloatTweenEvent* A = Make(nullptr);
    UTestFloatTweenEvent* B = Make(nullptr);
    Frames(1);
    EXPECT_NE(A->GetFName(), B->GetFName());
    EXPECT_EQ(System->FindTweenEventByName(NAME_None), A);
}

TEST_F(TweenSystemTest, AllOperationsActOnEveryEventThroughTheEventsOwnOperations)
{
    UTestFloatTweenEvent* A = Make("A", 2.f);
    UTestFloatTweenEvent* B = Make("B", 2.f);
    Frames(3);
    System->PauseAllTweenEvent();
    EXPECT_TRUE(A->IsPaused() && B->IsPaused());
    System->ResumeAllTweenEvent();
    EXPECT_FALSE(A->IsPaused() || B->IsPaused());
    System->StopAllTweenEvent();
    EXPECT_TRUE(A->IsPaused() && A->GetTweenState() == 0 && B->Value == 0.f);
    System->PlayAllTweenEvent();
    EXPECT_FALSE(A->IsPaused());
    Frames(3);

    int32 Finished = 0;
    for (UTestFloatTweenEvent* E : {A, B})
    {
        E->OnTweenFinished.AddLambda([&](UQuelvanTweenEvent*) { ++Finished; });
    }
    System->FinishAllTweenEvent(true);
    EXPECT_EQ(Finished, 2);
    EXPECT_EQ(A->Value, 100.f);
    EXPECT_EQ(B->Value, 100.f);
    // Finished twice before the flush: counted out twice, as the lists stand.
    A->Finish(false);
    EXPECT_EQ(System->GetNumTweenEvent(), -1);
    Frames(1);
    EXPECT_EQ(System->GetNumTweenEvent(), 0);
    EXPECT_TRUE(System->GetTweenEventMap().empty());
}

TEST_F(TweenSystemTest, RemovingTakesEffectAtOnceWithoutFinishing)
{
    UTestFloatTweenEvent* Running = Make("Running", 2.f);
    Make("Other", 2.f);
    Frames(4);
    const float Value = Running->Value;
    FTweenRecorder Rec(Running);
    System->RemoveTweenEventByName(FName("Running"));
    EXPECT_FALSE(InMap(Running));
    EXPECT_EQ(System->GetNumTweenEvent(), 1);
    Frames(3);
    EXPECT_EQ(Rec.Log, "");
    EXPECT_EQ(Running->Value, Value);
    EXPECT_EQ(Running->GetTweenState(), 1);

    System->RemoveAllTweenEvent();
    EXPECT_EQ(System->GetNumTweenEvent(), 0);
    Make("Pending");
    System->RemoveAllTweenEvent(); // pending registrations are not in the map yet
    EXPECT_EQ(System->GetNumTweenEvent(), 1);
    Frames(1);
    EXPECT_EQ(Keys(), std::vector<FName>{FName("Pending")});
    System->RemoveAllTweenEvent();
    Frames(1);
    EXPECT_FALSE(System->IsActorTickEnabled());
}

TEST_F(TweenSystemTest, ByObjectMatchesTargetsOfTargetKindsOnly)
{
    AActor* Door = World->SpawnActor<AActor>();
    AActor* Lamp = World->SpawnActor<AActor>();
    AQuelvanTweenSystem* Elsewhere = World->SpawnActor<AQuelvanTweenSystem>();
    const auto Target = [&](const char* Name, AActor* Actor, AQuelvanTweenSystem* Owner = nullptr)
    {
        UTestActorTweenEvent* Event = Make<UTestActorTweenEvent>(Name, 2.f, 1, Owner);
        Event->TweenTargetWeakPtr = Actor;
        return Event;
    };
    UTestActorTweenEvent* Move = Target("Move", Door);
    UTestActorTweenEvent* Scale = Target("Scale", Door);
    UTestActorTweenEvent* Light = Target("Light", Lamp);
    UTestActorTweenEvent* Far = Target("Far", Door, Elsewhere);
    UTestActorTweenEvent* Unset = Target("Unset", nullptr);
    UTestFloatTweenEvent* Plain = Make("Plain", 2.f);
    Frames(2);

    System->PauseTweenEventByObject(Door);
    EXPECT_TRUE(Move->IsPaused() && Scale->IsPaused());
    EXPECT_FALSE(Light->IsPaused() || Far->IsPaused() || Unset->IsPaused() || Plain->IsPaused());
    System->ResumeTweenEventByObject(Door);
    EXPECT_FALSE(Move->IsPaused());
    System->StopTweenEventByObject(Lamp);
    EXPECT_TRUE(Light->IsPaused());
    System->PlayTweenEventByObject(Lamp);
    EXPECT_FALSE(Light->IsPaused());

    // Null matches every target that is gone or never was; a plain value tween never matches.
    Lamp->Destroy();
    System->FinishTweenEventByObject(nullptr, false);
    EXPECT_EQ(Light->GetTweenState(), 2);
    EXPECT_EQ(Unset->GetTweenState(), 2);
    EXPECT_NE(Move->GetTweenState(), 2);
    EXPECT_NE(Plain->GetTweenState(), 2);
    System->RemoveTweenEventByObject(Door);
    EXPECT_FALSE(InMap(Move) || InMap(Scale));
    EXPECT_TRUE(InMap(Plain));
    EXPECT_EQ(Far->GetTweenState(), 1);
}

TEST_F(TweenSystemTest, WalksStayValidWhenHandlersRemoveOrAddEvents)
{
    // Each walk: a handler removes events and registers a new one. What was removed is skipped from then
    // on, what is left is still visited, the new one waits for the next tick, and nothing dangles (the
    // frames collect garbage, and the sanitizer build watches).
    struct FCase
    {
        const char* Walk;
        std::function<void(AQuelvanTweenSystem*, UObject*)> Run;
    };
    AActor* Target = World->SpawnActor<AActor>();
    const FCase Cases[] = {
        {"pass", [](AQuelvanTweenSystem*, UObject*) { FEngineLoop::Tick(0.25f); }},
        {"all", [](AQuelvanTweenSystem* S, UObject*) { S->FinishAllTweenEvent(false); }},
        {"by object", [](AQuelvanTweenSystem* S, UObject* T) { S->FinishTweenEventByObject(T, false); }},
    };
    for (const FCase& C : Cases)
    {
        System->RemoveAllTweenEvent();
        std::vector<UTestActorTweenEvent*> Events;
        for (const char* Name : {"E1", "E2", "E3", "E4"})
        {
            Events.push_back(Make<UTestActorTweenEvent>(Name, 2.f, 0));
            Events.back()->TweenTargetWeakPtr = Target;
        }
        Frames(1);
        UTestFloatTweenEvent* Late = nullptr;
        std::string Visited;
        for (UTestActorTweenEvent* E : Events)
        {
            const std::string Name = E->GetTweenEventParam().TweenEventName.ToString().ToUtf8();
            E->OnTweenUpdateNative.AddLambda([&Visited, Name](UQuelvanTweenEvent*) { Visited += Name; });
            E->OnTweenFinishedNative.AddLambda([&Visited, Name](UQuelvanTweenEvent*) { Visited += Name; });
        }
        // The second event's handler removes one event already visited and one still ahead.
        const auto Meddle = [&](UQuelvanTweenEvent*)
        {
            if (!Late)
            {
                System->RemoveTweenEventByName(FName("E1"));
                System->RemoveTweenEventByName(FName("E3"));
                Late = Make("Late");
            }
        };
        Events[1]->OnTweenUpdateNative.AddLambda(Meddle);
        Events[1]->OnTweenFinishedNative.AddLambda(Meddle);
        C.Run(System, Target);
        EXPECT_EQ(Visited, "E1E2E4") << C.Walk;
        EXPECT_FALSE(InMap(Events[0]) || InMap(Events[2])) << C.Walk;
        EXPECT_TRUE(InMap(Events[3]) || C.Walk != std::string("pass")) << C.Walk;
        EXPECT_FALSE(InMap(Late)) << C.Walk;
        Frames(1);
        EXPECT_TRUE(InMap(Late)) << C.Walk;
        EXPECT_EQ(Late->Starts, 1) << C.Walk;
    }

    // A handler that clears the whole map, or destroys the system, in the middle of the pass.
    System->RemoveAllTweenEvent();
    UTestFloatTweenEvent* First = Make("First", 2.f, 0);
    UTestFloatTweenEvent* Second = Make("Second", 2.f, 0);
    Frames(1);
    First->OnTweenUpdate.AddLambda([this](UQuelvanTweenEvent*) { System->RemoveAllTweenEvent(); });
    Frames(1);
    EXPECT_TRUE(Second->Applied.empty());
    EXPECT_TRUE(System->GetTweenEventMap().empty());
    UTestFloatTweenEvent* Third = Make("Third", 2.f, 0);
    UTestFloatTweenEvent* Fourth = Make("Fourth", 2.f, 0);
    Frames(2);
    Third->OnTweenUpdate.AddLambda([this](UQuelvanTweenEvent*) { System->Destroy(); });
    const size_t FourthBefore = Fourth->Applied.size();
    Frames(2);
    EXPECT_EQ(Fourth->Applied.size(), FourthBefore);
    EXPECT_EQ(Third->GetTweenSystem(), nullptr);
}

TEST_F(TweenSystemTest, ARegistrationDuringTheAddFlushWaitsForTheNextTick)
{
    UTestFloatTweenEvent* Chained = nullptr;
    System->OnAddTweenEventNative.AddLambda(
        [&](UQuelvanTweenEvent* Event)
        {
            if (!Chained && Event->GetFName() == FName("Head"))
            {
                Chained = Make("Chained");
                EXPECT_EQ(System->GetNumTweenEvent(), 2);
            }
        });
    UTestFloatTweenEvent* Head = Make("Head");
    Frames(1);
    ASSERT_NE(Chained, nullptr);
    EXPECT_TRUE(InMap(Head));
    EXPECT_FALSE(InMap(Chained));
    EXPECT_EQ(Chained->Starts, 0);
    Frames(1);
    EXPECT_TRUE(InMap(Chained));
    EXPECT_EQ(Chained->Starts, 1);
}

TEST_F(TweenSystemTest, ATweenChainedFromTheLastTweensFinishStillRuns)
{
    UTestFloatTweenEvent* First = Make("First", 0.5f);
    UTestFloatTweenEvent* Next = nullptr;
    First->OnTweenFinished.AddLambda([&](UQuelvanTweenEvent*) { Next = Make("Next", 0.5f); });
    Frames(5);
    ASSERT_NE(Next, nullptr);
    EXPECT_FALSE(InMap(First));
    EXPECT_TRUE(System->IsActorTickEnabled());
    Frames(5);
    EXPECT_EQ(Next->GetTweenState(), 2);
    EXPECT_EQ(Next->Value, 100.f);
}

TEST_F(TweenSystemTest, EndPlayDropsEveryEventWithoutFinishingIt)
{
    UTestFloatTweenEvent* Event = Make("Event", 2.f);
    Frames(2);
    FTweenRecorder Rec(Event);
    World->DestroyWorld();
    EXPECT_EQ(Rec.Log, "");
    EXPECT_EQ(Event->GetTweenSystem(), nullptr);
    EXPECT_EQ(Event->GetTweenState(), 1);
}

TEST_F(TweenSystemTest, TweensRunOnTheWorldsDilatedTime)
{
    UTestFloatTweenEvent* Event = Make("Event", 1.f);
    UGameplayStatics::SetGlobalTimeDilation(World, 2.f);
    System->CustomTimeDilation = 0.5f;
    Frames(3, 0.25f); // start, then 0 and 0.25
    EXPECT_FLOAT_EQ(Event->GetCurrentDuration(), 0.5f);
    System->CustomTimeDilation = 1.f;
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(Event->GetCurrentDuration(), 1.f);
}

TEST_F(TweenSystemTest, TheSubsystemKeepsADefaultAndNamedSystemsPerWorld)
{
    AQuelvanTweenSystem* Default = UQuelvanTweenSystemLibrary::GetDefaultTweenSystem(System);
    ASSERT_NE(Default, nullptr);
    EXPECT_EQ(UQuelvanTweenSystemLibrary::GetDefaultTweenSystem(World), Default);
    AQuelvanTweenSystem* Fx = UQuelvanTweenSystemLibrary::GetTweenSystemWithName(World, FName("Fx"));
    ASSERT_NE(Fx, nullptr);
    EXPECT_EQ(Fx->GetName(), FString("QuelvanTweenSystem_Fx"));
    EXPECT_EQ(UQuelvanTweenSystemLibrary::GetTweenSystemWithName(World, FName("fx")), Fx);
    AQuelvanTweenSystem* Ui = UQuelvanTweenSystemLibrary::GetTweenSystemWithName(World, FName("Ui"));
    EXPECT_NE(Ui, Fx);
    AQuelvanTweenSystem* None = UQuelvanTweenSystemLibrary::GetTweenSystemWithName(World, NAME_None);
    ASSERT_NE(None, nullptr);
    EXPECT_EQ(None->GetName(), FString("QuelvanTweenSystem_None"));
    EXPECT_NE(None, Default);

    // A destroyed system is replaced at the next lookup; its tweens are gone with it.
    UTestFloatTweenEvent* Event = Make("Event", 1.f, 1, Default);
    Default->Destroy();
    AQuelvanTweenSystem* Replacement = UQuelvanTweenSystemLibrary::GetDefaultTweenSystem(World);
    ASSERT_NE(Replacement, nullptr);
    EXPECT_NE(Replacement, Default);
    EXPECT_EQ(Replacement->GetNumTweenEvent(), 0);
    EXPECT_EQ(Event->GetTweenSystem(), nullptr);
    Fx->Destroy();
    AQuelvanTweenSystem* NewFx = UQuelvanTweenSystemLibrary::GetTweenSystemWithName(World, FName("Fx"));
    EXPECT_EQ(NewFx->GetName(), FString("QuelvanTweenSystem_Fx"));

    // Another world has systems of its own; no context, or a world without the subsystem, has none.
    UWorld* Other = UWorld::CreateWorld(EWorldType::Game, true, FName("Other"));
    EXPECT_NE(UQuelvanTweenSystemLibrary::GetDefaultTweenSystem(Other), Replacement);
    EXPECT_EQ(UQuelvanTweenSystemLibrary::GetDefaultTweenSystem(Other)->GetWorld(), Other);
    Other->DestroyWorld();
    EXPECT_EQ(UQuelvanTweenSystemLibrary::GetDefaultTweenSystem(nullptr), nullptr);
    EXPECT_EQ(UQuelvanTweenSystemLibrary::GetTweenSystemWithName(GetTransientPackage(), FName("Fx")),
              nullptr);
    UWorld* Preview = UWorld::CreateWorld(EWorldType::EditorPreview, false);
    EXPECT_EQ(UQuelvanTweenSystemLibrary::GetDefaultTweenSystem(Preview), nullptr);
    Preview->DestroyWorld(false);
}

TEST_F(TweenSystemTest, ANamedSystemWhoseActorNameIsTakenUsesAFreeVariant)
{
    FActorSpawnParameters Parameters;
    Parameters.Name = FName("QuelvanTweenSystem_Fx");
    AActor* Squatter = World->SpawnActor<AActor>(Parameters);
    ASSERT_NE(Squatter, nullptr);
    const size_t Warnings = FMessageLog::GetEntries(FName("QuelvanTweenPlugin")).size();
    AQuelvanTweenSystem* Fx = UQuelvanTweenSystemLibrary::GetTweenSystemWithName(World, FName("Fx"));
    ASSERT_NE(Fx, nullptr);
    EXPECT_EQ(Fx->GetName(), FString("QuelvanTweenSystem_Fx_1"));
    const auto& Entries = FMessageLog::GetEntries(FName("QuelvanTweenPlugin"));
    ASSERT_EQ(Entries.size(), Warnings + 1);
    EXPECT_EQ(Entries.back().Severity, EMessageSeverity::Warning);
    EXPECT_TRUE(Entries.back().Text.ToString().Contains(FString("QuelvanTweenSystem_Fx_1")));
    EXPECT_EQ(UQuelvanTweenSystemLibrary::GetTweenSystemWithName(World, FName("Fx")), Fx);
    EXPECT_EQ(FMessageLog::GetEntries(FName("QuelvanTweenPlugin")).size(), Warnings + 1);
}

// The per-frame state of a tween lives in its system's dense array while the tween is in the map and in
// the event otherwise; these cases move it in and out at every point where that can go wrong.
namespace
{
// A float kind that counts its updates.
class UTracedFloatTweenEvent : public UQuelvanTweenFloatEvent
{
    DECLARE_UCLASS(UTracedFloatTweenEvent, UQuelvanTweenFloatEvent, "/Script/QuelvanTweenTests")

public:
    void TweenUpdate() override
    {
        ++Updates;
        UQuelvanTweenFloatEvent::TweenUpdate();
    }
    int32 Updates = 0;
};

// A float tween whose update applies nothing: it runs the module's own steps in the system's pass.
UQuelvanTweenFloatEvent* MakeFloat(AQuelvanTweenSystem* Owner, const char* Name, float Duration = 1.f)
{
    FQuelvanTweenEventFloatParameters Params;
    Params.TweenStartList = {0.f};
    Params.TweenEndList = {100.f};
    return MakeKind<UQuelvanTweenFloatEvent>(Owner, TweenParams(Name, Duration, 0), Params);
}

struct FStateSnapshot
{
    int32 State;
    float Alpha;
    float Duration;
    int32 Loops;
    bool bPaused;
    bool operator==(const FStateSnapshot&) const = default;
};

FStateSnapshot Snapshot(const UQuelvanTweenEvent* Event)
{
    return {Event->GetTweenState(), Event->GetCurrentAlpha(), Event->GetCurrentDuration(),
            Event->GetCurrentNumOfLoop(), Event->IsPaused()};
}
} // namespace

TEST_F(TweenSystemTest, AnEventTakesItsStateIntoTheMapAndBackOut)
{
    UQuelvanTweenFloatEvent* Event = Hold(MakeFloat(System, "Carried"));
    // Written while pending: the map takes it over as it is.
    Event->CurrentNumOfLoop = 2;
    Frames(3); // start, then 0 and 0.25 applied
    EXPECT_EQ(Snapshot(Event), (FStateSnapshot{1, 0.5f, 0.5f, 2, false}));
    EXPECT_EQ(Event->GetCurrentLerp(), 50.f);
    System->RemoveTweenEventByName(FName("Carried"));
    const FStateSnapshot Left = Snapshot(Event);
    Frames(2);
    EXPECT_EQ(Snapshot(Event), Left);
    // Out of the map its operations act on the state it took with it.
    Event->Pause();
    Event->SetCurrentAlpha(0.75f);
    EXPECT_EQ(Event->GetCurrentLerp(), 75.f);
    System->AddTweenEvent(Event);
    Frames(1);
    EXPECT_EQ(Snapshot(Event), (FStateSnapshot{1, 0.75f, 0.5f, 2, true}));
    Event->Resume();
    Frames(1);
    EXPECT_EQ(Snapshot(Event), (FStateSnapshot{1, 0.75f, 0.75f, 2, false}));

    // A destroyed system gives its events their state back too.
    AQuelvanTweenSystem* Doomed = World->SpawnActor<AQuelvanTweenSystem>();
    UQuelvanTweenFloatEvent* Orphan = Hold(MakeFloat(Doomed, "Orphan"));
    Frames(3);
    const FStateSnapshot Before = Snapshot(Orphan);
    Doomed->Destroy();
    Frames(2);
    EXPECT_EQ(Snapshot(Orphan), Before);
    Orphan->Play();
    EXPECT_EQ(Orphan->GetTweenState(), 0);
}

TEST_F(TweenSystemTest, ARemovalDuringThePassKeepsTheStepsStateAndTheOthersOrder)
{
    // Enough tweens that the array grows while they enter; every third one removes itself and the one
    // after it from its update handler on the second running tick.
    std::vector<UQuelvanTweenFloatEvent*> Events;
    std::vector<std::string> Names;
    for (int32 I = 0; I < 100; ++I)
    {
        Names.push_back("T" + std::to_string(I));
    }
    for (const std::string& Name : Names)
    {
        Events.push_back(Hold(MakeFloat(System, Name.c_str(), 2.f)));
    }
    const auto Removes = [](size_t I) { return I % 3 == 0 && I + 1 < 100; };
    for (size_t I = 0; I < Events.size(); ++I)
    {
        if (Removes(I))
        {
            Events[I]->OnTweenUpdateNative.AddLambda(
                [this, Self = FName(Names[I].c_str()),
                 Next = FName(Names[I + 1].c_str())](UQuelvanTweenEvent* E)
                {
                    if (E->GetCurrentDuration() > 0.f)
                    {
                        System->RemoveTweenEventByName(Self);
                        System->RemoveTweenEventByName(Next);
                    }
                });
        }
    }
    Frames(3); // start, then two running ticks
    // The remover finishes the step it is in; the one after it misses the rest of the pass. Both keep
    // that state; the others ran every tick.
    const auto Elapsed = [&](size_t I) { return Removes(I) ? 0.5f : (I % 3 == 1 ? 0.25f : 0.5f); };
    for (size_t I = 0; I < Events.size(); ++I)
    {
        EXPECT_EQ(Events[I]->GetCurrentDuration(), Elapsed(I)) << I;
        EXPECT_EQ(InMap(Events[I]), !Removes(I) && I % 3 != 1) << I;
    }
    EXPECT_EQ(System->GetNumTweenEvent(), 34);
    Frames(2);
    for (size_t I = 0; I < Events.size(); ++I)
    {
        const bool bGone = Removes(I) || I % 3 == 1;
        const float Duration = bGone ? Elapsed(I) : 1.f;
        EXPECT_EQ(Events[I]->GetCurrentDuration(), Duration) << I;
        EXPECT_FLOAT_EQ(Events[I]->GetCurrentLerp(), Duration / 2.f * 100.f) << I;
    }
}

TEST_F(TweenSystemTest, AnEventInTwoSystemsHasOneStateThatBothTick)
{
    AQuelvanTweenSystem* Second = World->SpawnActor<AQuelvanTweenSystem>();
    UQuelvanTweenFloatEvent* Shared = Hold(MakeFloat(System, "Shared", 4.f));
    Second->AddTweenEvent(Shared);
    Frames(2); // each system steps it once a frame: start, then the first running tick
    EXPECT_EQ(Shared->GetCurrentDuration(), 0.75f);
    System->RemoveAllTweenEvent();
    Frames(1);
    EXPECT_EQ(Shared->GetCurrentDuration(), 1.f);
    EXPECT_EQ(Second->GetTweenEventMap().size(), 1u);
}

TEST_F(TweenSystemTest, ASubclassOfAKindIsSteppedThroughItsOwnHooks)
{
    // The system steps the module's own kinds itself; a class derived from one keeps its overrides.
    auto* Traced = Hold(MakeKind<UTracedFloatTweenEvent>(System, TweenParams("Traced", 1.f, 0),
                                                         FQuelvanTweenEventFloatParameters()));
    Frames(3);
    EXPECT_EQ(Traced->Updates, 2);
}

TEST_F(TweenSystemTest, SetTweenEventParamTakesEffectAtOnceAndTheLoopsValuesFollowTheCapture)
{
    UQuelvanTweenFloatEvent* Event = Hold(MakeFloat(System, "Retimed", 1.f));
    Frames(3); // start, then 0 and 0.25 applied
    FQuelvanTweenEventParameters Slower = Event->GetTweenEventParam();
    Slower.Duration = 4.f;
    Event->SetTweenEventParam(Slower);
    Frames(1);
    EXPECT_EQ(Event->GetCurrentAlpha(), 0.75f / 4.f);

    // A start handler that asks for the value before the kind captures its fallback sees the old one;
    // the frames after it see the capture.
    ATweenTestActor* Actor = SpawnActorAt(FVector(50.f, 0.f, 0.f));
    FQuelvanTweenEventActorMoveFromToParameters Move;
    Move.TweenTargetWeakPtr = Actor;
    Move.TweenEndList = {FVector(100.f, 0.f, 0.f)};
    auto* Mover = Hold(MakeKind<UQuelvanTweenActorMoveFromToEvent>(System, TweenParams("Mover", 1.f), Move));
    FVector SeenAtStart;
    Mover->OnTweenStartNative.AddLambda([&](UQuelvanTweenEvent*) { SeenAtStart = Mover->GetCurrentLerp(); });
    Frames(2);
    EXPECT_EQ(SeenAtStart, FVector::ZeroVector);
    EXPECT_EQ(Actor->GetActorLocation(), FVector(50.f, 0.f, 0.f));
    Frames(2);
    EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(75.f, 0.f, 0.f), 1e-4f));
}

TEST_F(TweenSystemTest, AnEventMarkedAsGarbageBehindTheSystemsBackIsDroppedWhenThePassReachesIt)
{
    // A value tween, a move, a class of its own, and one that a second system also ticks (there through
    // its ProcessTick); the first of the pass marks a later one from its update handler.
    AQuelvanTweenSystem* Second = World->SpawnActor<AQuelvanTweenSystem>();
    UQuelvanTweenFloatEvent* Marker = Hold(MakeFloat(System, "Marker", 4.f));
    UQuelvanTweenFloatEvent* Value = Hold(MakeFloat(System, "Value", 4.f));
    ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector);
    FQuelvanTweenEventActorMoveFromToParameters Move;
    Move.TweenTargetWeakPtr = Actor;
    Move.TweenEndList = {FVector(100.f, 0.f, 0.f)};
    auto* Mover =
        Hold(MakeKind<UQuelvanTweenActorMoveFromToEvent>(System, TweenParams("Mover", 4.f, 0), Move));
    auto* Traced = Hold(MakeKind<UTracedFloatTweenEvent>(System, TweenParams("Traced", 4.f, 0),
                                                         FQuelvanTweenEventFloatParameters()));
    UQuelvanTweenFloatEvent* Shared = Hold(MakeFloat(System, "Shared", 4.f));
    Second->AddTweenEvent(Shared);
    bool bMarkShared = false;
    Marker->OnTweenUpdateNative.AddLambda(
        [&](UQuelvanTweenEvent*)
        {
            if (bMarkShared)
            {
                Shared->MarkAsGarbage();
            }
        });
    Frames(3); // start, then two running ticks
    const FVector Moved = Actor->GetActorLocation();
    const float ValueDuration = Value->GetCurrentDuration();
    const int32 TracedUpdates = Traced->Updates;

    // Marked between frames: none of them is stepped again, and each leaves the map.
    Value->MarkAsGarbage();
    Mover->MarkAsGarbage();
    Traced->MarkAsGarbage();
    Frames(1);
    EXPECT_EQ(Value->GetCurrentDuration(), ValueDuration);
    EXPECT_EQ(Actor->GetActorLocation(), Moved);
    EXPECT_EQ(Traced->Updates, TracedUpdates);
    EXPECT_FALSE(InMap(Value));
    EXPECT_FALSE(InMap(Mover));
    EXPECT_FALSE(InMap(Traced));
    EXPECT_TRUE(InMap(Shared));

    // Marked during the pass, before either system reaches it: neither steps it, both drop it.
    const float SharedDuration = Shared->GetCurrentDuration();
    bMarkShared = true;
    Frames(1);
    EXPECT_EQ(Shared->GetCurrentDuration(), SharedDuration);
    EXPECT_FALSE(InMap(Shared));
    EXPECT_TRUE(Second->GetTweenEventMap().empty());
    EXPECT_TRUE(InMap(Marker));
    EXPECT_EQ(System->GetNumTweenEvent(), 1);
}

TEST_F(TweenSystemTest, MovesWhoseTargetsGoDuringThePassRunOnWithoutWriting)
{
    // Enough moves that the pass asks for the targets of later ones while it steps earlier ones; the
    // first one's handler destroys every other target and collects them in the middle of the pass.
    std::vector<ATweenTestActor*> Actors;
    std::vector<UQuelvanTweenActorMoveFromToEvent*> Moves;
    for (int32 I = 0; I < 24; ++I)
    {
        Actors.push_back(SpawnActorAt(FVector::ZeroVector));
        FQuelvanTweenEventActorMoveFromToParameters Move;
        Move.TweenTargetWeakPtr = Actors.back();
        Move.TweenEndList = {FVector(100.f, 0.f, 0.f)};
        const std::string Name = "Move" + std::to_string(I);
        Moves.push_back(Hold(
            MakeKind<UQuelvanTweenActorMoveFromToEvent>(System, TweenParams(Name.c_str(), 4.f, 0), Move)));
    }
    bool bDestroy = false;
    Moves[0]->OnTweenUpdateNative.AddLambda(
        [&](UQuelvanTweenEvent*)
        {
            if (bDestroy)
            {
                for (size_t I = 1; I < Actors.size(); ++I)
                {
                    Actors[I]->Destroy();
                }
                CollectGarbage();
            }
        });
    Frames(3); // start, then two running ticks
    EXPECT_TRUE(Actors[23]->GetActorLocation().Equals(FVector(6.25f, 0.f, 0.f), 1e-4f));
    bDestroy = true;
    Frames(1);
    bDestroy = false;
    Frames(1);
    EXPECT_TRUE(Actors[0]->GetActorLocation().Equals(FVector(18.75f, 0.f, 0.f), 1e-4f));
    for (UQuelvanTweenActorMoveFromToEvent* Move : Moves)
    {
        EXPECT_EQ(Move->GetCurrentDuration(), 1.f);
        EXPECT_TRUE(InMap(Move));
    }
}
