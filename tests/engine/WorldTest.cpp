/*
 * Tests the world and actor lifecycle of the engine: spawning, play, ticking, destruction,
 * subsystems, several worlds side by side and attached scene components. The test actor and its
 * component write a line to one shared journal at each callback they override, and a test drains
 * the journal and compares the lines, so the order of calls is checked as well as the fact that
 * they happened. A fixture gives each test a world that has already begun play and destroys it
 * afterwards. Hooks on the test actor let a test spawn, destroy or collect garbage from inside a
 * running tick or BeginPlay.
 */
#include "EngineLoop.h"
#include "core/Log.h"
#include "world/EngineUtils.h"
#include "world/GameInstance.h"
#include "world/GameplayStatics.h"
#include "world/WorldSettings.h"
#include "world/WorldSubsystem.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The vector is shared by the whole test program, so lines stay in it across tests until SetUp
// clears it or TakeJournal empties it.
std::vector<std::string>& Journal()
{
    static std::vector<std::string> J;
    return J;
}
// A line is the object's name, a colon and the event, such as "A:Tick". The component of each test
// actor is called "Part", so its lines don't tell whose part wrote them; tests rely on order or on
// counts instead.
void Note(const UObject* Object, const char* What)
{
    Journal().push_back(Object->GetName().ToUtf8() + ":" + What);
}

class UTestComponent : public UActorComponent
{
    DECLARE_UCLASS(UTestComponent, UActorComponent, "/Script/EngineTests")

public:
    UTestComponent()
    {
        // The Tick and Initialize lines that the tests expect from a part depend on these two
        // flags, which opt the component in to both callbacks.
        PrimaryComponentTick.bCanEverTick = true;
        bWantsInitializeComponent = true;
    }
    void OnRegister() override { Note(this, "Register"); }
    void InitializeComponent() override
    {
        UActorComponent::InitializeComponent();
        Note(this, "Initialize");
    }
    void BeginPlay() override
    {
        UActorComponent::BeginPlay();
        Note(this, "BeginPlay");
    }
    void EndPlay(const EEndPlayReason::Type Reason) override
    {
        UActorComponent::EndPlay(Reason);
        Note(this, "EndPlay");
    }
    void TickComponent(float DeltaTime, ELevelTick, FActorComponentTickFunction*) override
    {
        Note(this, "Tick");
        LastDelta = DeltaTime;
    }
    // Stays 0 until the first tick, then holds the delta of the latest one.
    float LastDelta = 0.f;
};

class ATestActor : public AActor
{
    DECLARE_UCLASS(ATestActor, AActor, "/Script/EngineTests")

public:
    ATestActor()
    {
        PrimaryActorTick.bCanEverTick = true;
        Root = CreateDefaultSubobject<USceneComponent>(FName("Root"));
        SetRootComponent(Root);
        Part = CreateDefaultSubobject<UTestComponent>(FName("Part"));
    }
    void PostInitializeComponents() override
    {
        AActor::PostInitializeComponents();
        Note(this, "PostInitializeComponents");
    }
    void BeginPlay() override
    {
        // Noted before the base call because that call begins play on the components. The other
        // way round, "Part:BeginPlay" would come before "A:BeginPlay" in the journal.
        Note(this, "BeginPlay");
        AActor::BeginPlay();
        // Runs after the base call, so a hook that spawns or destroys acts on an actor whose
        // components have already begun play.
        if (OnBeginPlay)
        {
            OnBeginPlay(this);
        }
    }
    void EndPlay(const EEndPlayReason::Type Reason) override
    {
        // Only Destroy gives the longer text. When the whole world goes down the reason is a
        // different one and the line is plain "EndPlay", which lets tests tell the two apart.
        Note(this, Reason == EEndPlayReason::Destroyed ? "EndPlay(Destroyed)" : "EndPlay");
        AActor::EndPlay(Reason);
    }
    void Tick(float DeltaSeconds) override
    {
        Note(this, "Tick");
        LastDelta = DeltaSeconds;
        if (OnTick)
        {
            OnTick(this);
        }
    }
    USceneComponent* Root = nullptr;
    UTestComponent* Part = nullptr;
    float LastDelta = 0.f;
    std::function<void(ATestActor*)> OnTick;
    std::function<void(ATestActor*)> OnBeginPlay;
};

// An actor without a tick of its own, whose components may tick.
class ATestQuietActor : public AActor
{
    DECLARE_UCLASS(ATestQuietActor, AActor, "/Script/EngineTests")
};

// Used only to show that an abstract class can't be spawned.
class UTestAbstractActorHolder : public AActor
{
    DECLARE_UCLASS_FLAGS(UTestAbstractActorHolder, AActor, "/Script/EngineTests", CLASS_Abstract)
};

// Counts its calls instead of writing to the journal, so it adds no lines to the lists that the
// tests compare. A count also shows when a callback ran twice.
class UTestWorldSubsystem : public UWorldSubsystem
{
    DECLARE_UCLASS(UTestWorldSubsystem, UWorldSubsystem, "/Script/EngineTests")

public:
    void Initialize(FSubsystemCollectionBase&) override { ++Initialized; }
    void Deinitialize() override { ++Deinitialized; }
    void OnWorldBeginPlay(UWorld&) override { ++BegunPlay; }
    int32 Initialized = 0;
    int32 Deinitialized = 0;
    int32 BegunPlay = 0;
};

class UTestGameInstanceSubsystem : public UGameInstanceSubsystem
{
    DECLARE_UCLASS(UTestGameInstanceSubsystem, UGameInstanceSubsystem, "/Script/EngineTests")
};

// A test that creates further worlds has to destroy them itself, since TearDown knows only this
// one.
class WorldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The previous test's TearDown destroyed its world after the test body had ended, so
        // EndPlay lines of its actors may still be here.
        Journal().clear();
        // The result is not used; the call makes the class known before the world, which creates
        // its subsystems, comes into being.
        UTestWorldSubsystem::StaticClass();
        World = UWorld::CreateWorld(EWorldType::Game, true, FName("TestWorld"));
        // With play already begun, Spawn runs an actor's BeginPlay before it returns.
        World->BeginPlay();
    }
    void TearDown() override
    {
        // Some tests destroy the world themselves, and the check keeps it from being destroyed a
        // second time.
        if (IsValid(World))
        {
            World->DestroyWorld();
        }
        CollectGarbage();
    }
    // Returns null when an actor in the world already holds the name, so tests check the result
    // where that matters.
    ATestActor* Spawn(const char* Name)
    {
        FActorSpawnParameters Parameters;
        Parameters.Name = FName(Name);
        return World->SpawnActor<ATestActor>(Parameters);
    }
    std::vector<std::string> TakeJournal()
    {
        std::vector<std::string> Out;
        // The swap leaves the journal empty, so each call returns only what was noted since the
        // call before.
        Out.swap(Journal());
        return Out;
    }
    UWorld* World = nullptr;
};
} // namespace

using FJournal = std::vector<std::string>;

TEST_F(WorldTest, SpawningRunsTheLifecycleInOrder)
{
    ATestActor* A = Spawn("A");
    ASSERT_NE(A, nullptr);
    EXPECT_EQ(A->GetName(), FString("A"));
    EXPECT_EQ(A->GetWorld(), World);
    EXPECT_EQ(A->Part->GetWorld(), World);
    EXPECT_EQ(A->Part->GetOwner(), A);
    // Root is a plain scene component and writes nothing. The part is registered and initialised
    // before the actor hears of it in PostInitializeComponents, and only then does play begin,
    // actor first.
    EXPECT_EQ(TakeJournal(), (FJournal{"Part:Register", "Part:Initialize", "A:PostInitializeComponents",
                                       "A:BeginPlay", "Part:BeginPlay"}));
    // Components keep creation order; the class default object has components but no world.
    EXPECT_EQ(A->GetComponents(), (std::vector<UActorComponent*>{A->Root, A->Part}));
    const ATestActor* Default = GetDefault<ATestActor>();
    EXPECT_EQ(Default->GetWorld(), nullptr);
    EXPECT_FALSE(Default->Part->IsRegistered());

    // In a world that has not begun play, BeginPlay waits for the world's.
    UWorld* Later = UWorld::CreateWorld(EWorldType::Game, true, FName("Later"));
    ATestActor* B = Later->SpawnActor<ATestActor>();
    EXPECT_FALSE(B->HasActorBegunPlay());
    // Drops the lines of the spawn, so that the comparison below sees only what the world's own
    // BeginPlay causes.
    TakeJournal();
    Later->BeginPlay();
    EXPECT_TRUE(B->HasActorBegunPlay());
    // B was spawned without a requested name, so the expected line is built from the name it was
    // given.
    EXPECT_EQ(TakeJournal(), (FJournal{B->GetName().ToUtf8() + ":BeginPlay", "Part:BeginPlay"}));
    Later->DestroyWorld();
}

TEST_F(WorldTest, RequestedNamesAreExactAndATakenNameFailsTheSpawn)
{
    ATestActor* First = Spawn("Fx");
    ASSERT_NE(First, nullptr);
    // Emptied first, so that the message found below can only come from the spawn that follows.
    FLog::Clear();
    // "fx" and "Fx" are the same name here, because names are compared without regard to case.
    EXPECT_EQ(Spawn("fx"), nullptr);
    EXPECT_TRUE(FLog::Contains(FString("LogEngine"), FString("already exists")));
    // No class, an abstract class and a class that is not an actor each give null.
    EXPECT_EQ(World->SpawnActor(nullptr), nullptr);
    EXPECT_EQ(World->SpawnActor(UTestAbstractActorHolder::StaticClass()), nullptr);
    EXPECT_EQ(World->SpawnActor(UTestComponent::StaticClass()), nullptr);

    // A destroyed actor frees its name at once, while its memory waits for collection.
    const TWeakObjectPtr<ATestActor> Weak = First;
    First->Destroy();
    EXPECT_FALSE(Weak.IsValid());
    // First may still be read here because no garbage collection has run since Destroy. The weak
    // pointer already counts the actor as gone.
    EXPECT_TRUE(First->IsActorBeingDestroyed());
    ATestActor* Second = Spawn("Fx");
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(Second->GetName(), FString("Fx"));
    // A generated name starts with the class name without its A prefix, followed by an underscore.
    EXPECT_TRUE(World->SpawnActor<ATestActor>()->GetName().StartsWith(FString("TestActor_")));
}

TEST_F(WorldTest, ActorsNamedAfterASystemAreFoundAgainAndTakeAFreeNameWhenTheirsIsHeld)
{
    // The caller owns this map from system name to actor. Its pointers are weak, so an entry
    // doesn't keep an actor alive and can be recognised as dead.
    std::unordered_map<FName, TWeakObjectPtr<ATestActor>> Actors;
    const FName Log("TestLog");
    auto FindOrSpawn = [&](const char* SystemName, UWorld* In)
    { return FindOrSpawnActorNamedAfter(In, Actors, FString("Test_"), FName(SystemName), Log); };
    // The message log outlives a single test, and the checks below count its entries.
    FMessageLog::ResetAll();

    ATestActor* Fx = FindOrSpawn("Fx", World);
    ASSERT_NE(Fx, nullptr);
    EXPECT_EQ(Fx->GetName(), FString("Test_Fx"));
    // The map's key ignores case too, so "fx" leads to the actor registered for "Fx" and nothing
    // is spawned.
    EXPECT_EQ(FindOrSpawn("fx", World), Fx);
    EXPECT_TRUE(FMessageLog::GetEntries(Log).empty());

    // Another actor holds the name: the first free variant, with a warning and a notification.
    ASSERT_NE(Spawn("Test_Menu"), nullptr);
    ATestActor* Menu = FindOrSpawn("Menu", World);
    ASSERT_NE(Menu, nullptr);
    EXPECT_EQ(Menu->GetName(), FString("Test_Menu_1"));
    // The actor is found through its key "Menu", although it is named Test_Menu_1. No second
    // variant is spawned and no second warning is written, so the entry count below stays at 1.
    EXPECT_EQ(FindOrSpawn("Menu", World), Menu);
    const auto& Entries = FMessageLog::GetEntries(Log);
    ASSERT_EQ(Entries.size(), 1u);
    EXPECT_EQ(Entries[0].Severity, EMessageSeverity::Warning);
    EXPECT_TRUE(Entries[0].Text.ToString().Contains(FString("Test_Menu_1")));
    EXPECT_EQ(FMessageLog::GetNotifications(Log).size(), 1u);

    // A dead entry is replaced under the same name; without a world nothing is spawned or registered.
    Fx->Destroy();
    ATestActor* Again = FindOrSpawn("Fx", World);
    ASSERT_NE(Again, nullptr);
    // The addresses must differ because the destroyed actor has not been collected yet and its
    // memory is still in use.
    EXPECT_NE(Again, Fx);
    EXPECT_EQ(Again->GetName(), FString("Test_Fx"));
    EXPECT_EQ(FindOrSpawn("Lost", nullptr), nullptr);
    // The two keys are Fx, whose entry was replaced rather than added to, and Menu. The failed
    // call for Lost left no entry.
    EXPECT_EQ(Actors.size(), 2u);
}

TEST_F(WorldTest, FramesTickActorsInSpawnOrderWithDilatedTime)
{
    ATestActor* A = Spawn("A");
    ATestActor* B = Spawn("B");
    B->CustomTimeDilation = 0.5f;
    // A only serves to find the world; the dilation applies to the other actors in it as well.
    UGameplayStatics::SetGlobalTimeDilation(A, 2.f);
    TakeJournal();
    FEngineLoop::Tick(0.1f);
    EXPECT_EQ(TakeJournal(), (FJournal{"A:Tick", "Part:Tick", "B:Tick", "Part:Tick"}));
    // A gets 0.1 * 2 = 0.2. B multiplies that by its own 0.5 and gets 0.1, and its component gets
    // the same. World time advances by 0.2, as an actor's own dilation has no effect on it.
    EXPECT_FLOAT_EQ(A->LastDelta, 0.2f);
    EXPECT_FLOAT_EQ(B->LastDelta, 0.1f);
    EXPECT_FLOAT_EQ(B->Part->LastDelta, 0.1f);
    EXPECT_FLOAT_EQ(World->GetTimeSeconds(), 0.2f);

    // The global dilation is clamped to [0.0001, 20]; not a number is ignored.
    UGameplayStatics::SetGlobalTimeDilation(A, 100.f);
    EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(A), 20.f);
    UGameplayStatics::SetGlobalTimeDilation(A, 0.f);
    EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(A), 0.0001f);
    UGameplayStatics::SetGlobalTimeDilation(A, NAN);
    // The value set before the NaN is still in force.
    EXPECT_FLOAT_EQ(World->GetEffectiveTimeDilation(), 0.0001f);
    // Without an object to find a world by, the answer is the neutral factor 1.
    EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(nullptr), 1.f);
}

TEST_F(WorldTest, TickChangesDuringAFrameTakeEffectOnTheNextFrame)
{
    ATestActor* A = Spawn("A");
    ATestActor* B = Spawn("B");
    ATestActor* C = Spawn("C");
    ATestActor* D = Spawn("D");
    B->SetActorTickEnabled(false);
    D->Part->SetComponentTickEnabled(false);
    // A frame with the starting settings runs first, and its lines are thrown away.
    FEngineLoop::Tick(0.1f);
    TakeJournal();

    ATestActor* Spawned = nullptr;
    A->OnTick = [&](ATestActor* Self)
    {
        B->SetActorTickEnabled(true);  // enabled during the frame: next frame
        C->SetActorTickEnabled(false); // disabled before its turn: skipped
        D->Destroy();                  // destroyed: never again
        Spawned = World->SpawnActor<ATestActor>();
        // The hook removes itself, so the next frame doesn't spawn another actor or switch the
        // ticks again.
        Self->OnTick = nullptr;
    };
    FEngineLoop::Tick(0.1f);
    // A and its part; B's and C's parts (their own ticks wait or are off); nothing of D or the new actor.
    FJournal Ticks = TakeJournal();
    // Spawning and destroying inside the frame write Register, BeginPlay and EndPlay lines too;
    // only the ticks are of interest here.
    std::erase_if(Ticks, [](const std::string& Line) { return !Line.ends_with(":Tick"); });
    EXPECT_EQ(Ticks, (FJournal{"A:Tick", "Part:Tick", "Part:Tick", "Part:Tick"}));
    FEngineLoop::Tick(0.1f);
    const FJournal Next = TakeJournal();
    // Counts are enough for this frame, since it is about who ticks and not in which order.
    EXPECT_EQ(std::count(Next.begin(), Next.end(), "B:Tick"), 1);
    EXPECT_EQ(std::count(Next.begin(), Next.end(), "C:Tick"), 0);
    EXPECT_EQ(std::count(Next.begin(), Next.end(), Spawned->GetName().ToUtf8() + ":Tick"), 1);
    EXPECT_EQ(World->GetActors().size(), 5u); // world settings, A, B, C and the spawned one
}

TEST_F(WorldTest, TicksGainedLateRunInSpawnOrderFromTheNextFrame)
{
    // Q never ticks until a component is registered on it; D is spawned first but finished last.
    FActorSpawnParameters Deferred;
    Deferred.Name = FName("D");
    // The actor takes its place in the spawn order now but doesn't tick until FinishSpawning is
    // called, as the first frame below shows.
    Deferred.bDeferConstruction = true;
    ATestActor* D = World->SpawnActor<ATestActor>(Deferred);
    ATestQuietActor* Q = World->SpawnActor<ATestQuietActor>();
    ATestActor* A = Spawn("A");
    TakeJournal();
    FEngineLoop::Tick(0.1f);
    EXPECT_EQ(TakeJournal(), (FJournal{"A:Tick", "Part:Tick"}));

    UTestComponent* Late = nullptr;
    A->OnTick = [&](ATestActor* Self)
    {
        // Q is the outer of the new component, so its tick takes Q's place in the order: after D
        // and before A.
        Late = NewObject<UTestComponent>(Q, UTestComponent::StaticClass(), FName("Late"));
        Late->RegisterComponent();
        D->FinishSpawning(FTransform::Identity, true);
        Self->OnTick = nullptr;
    };
    FEngineLoop::Tick(0.1f);
    FJournal Ticks = TakeJournal();
    std::erase_if(Ticks, [](const std::string& Line) { return !Line.ends_with(":Tick"); });
    // Neither newcomer ticks in the frame in which it was added.
    EXPECT_EQ(Ticks, (FJournal{"A:Tick", "Part:Tick"}));
    FEngineLoop::Tick(0.1f);
    Ticks = TakeJournal();
    // The order follows the spawning of the actors and not the moment they gained a tick. Late was
    // registered before D was finished, yet D and its part come first.
    EXPECT_EQ(Ticks, (FJournal{"D:Tick", "Part:Tick", "Late:Tick", "A:Tick", "Part:Tick"}));
    // The component gets the delta of this one frame, not the time since it was registered.
    EXPECT_FLOAT_EQ(Late->LastDelta, 0.1f);
}

TEST_F(WorldTest, ActorsDestroyedOrCollectedDuringAFrameAreNotTickedAgain)
{
    ATestActor* Before = Spawn("Before");
    ATestActor* A = Spawn("A");
    ATestActor* After = Spawn("After");
    TakeJournal();
    // Spawned and destroyed within one frame; the others destroyed around the ticking one, which then
    // destroys itself and collects garbage before the walk goes on.
    A->OnTick = [&](ATestActor* Self)
    {
        World->SpawnActor<ATestActor>()->Destroy();
        Before->Destroy();
        After->Destroy();
        Self->Destroy();
        // Collection runs while A's own tick is still on the stack, so the walk over the actors
        // must not touch a collected one when it resumes.
        CollectGarbage();
    };
    FEngineLoop::Tick(0.1f);
    FJournal Ticks = TakeJournal();
    std::erase_if(Ticks, [](const std::string& Line) { return !Line.ends_with(":Tick"); });
    // Before had its turn ahead of A. A's own part is missing because A was destroyed before its
    // component's turn came, and After never gets one.
    EXPECT_EQ(Ticks, (FJournal{"Before:Tick", "Part:Tick", "A:Tick"}));
    FEngineLoop::Tick(0.1f);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(World->GetActors().size(), 1u); // the world settings

    // A world destroyed by a tick ticks nothing more, that frame or later.
    ATestActor* First = Spawn("First");
    Spawn("Second");
    First->OnTick = [this](ATestActor*) { World->DestroyWorld(); };
    TakeJournal();
    // The world is ticked directly because the engine loop ends a frame by collecting garbage, and
    // World is a raw pointer that is still used below and in TearDown.
    World->Tick(LEVELTICK_All, 0.1f);
    Ticks = TakeJournal();
    std::erase_if(Ticks, [](const std::string& Line) { return !Line.ends_with(":Tick"); });
    // Even First's own part is left out, as the world was gone before its turn.
    EXPECT_EQ(Ticks, (FJournal{"First:Tick"}));
    World->Tick(LEVELTICK_All, 0.1f);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(WorldTest, AnActorMayDestroyItselfInItsOwnTickOrBeginPlay)
{
    ATestActor* A = Spawn("A");
    int32 Destroyed = 0;
    // Counts the broadcasts, to show that the second Destroy in the hook does not announce the end
    // again.
    A->OnDestroyed.AddLambda([&](AActor*) { ++Destroyed; });
    A->OnTick = [](ATestActor* Self)
    {
        Self->Destroy();
        Self->Destroy(); // idempotent
    };
    TakeJournal();
    FEngineLoop::Tick(0.1f); // collects garbage at the end of the frame
    EXPECT_EQ(Destroyed, 1);
    // EndPlay runs inside the Destroy call, hence right after A's tick line. The part ends play
    // without having ticked.
    EXPECT_EQ(TakeJournal(), (FJournal{"A:Tick", "A:EndPlay(Destroyed)", "Part:EndPlay"}));
    FEngineLoop::Tick(0.1f);
    EXPECT_TRUE(TakeJournal().empty());

    // Spawning from inside BeginPlay works, and an actor that destroys itself there is not handed out.
    FActorSpawnParameters Parameters;
    Parameters.Name = FName("Parent");
    ATestActor* Child = nullptr;
    // BeginPlay runs before SpawnActor returns, so a hook set on the result would come too late. A
    // runtime class sets it while the object is being made. The child is a plain ATestActor
    // without that hook, so the spawning doesn't repeat itself.
    UClass* SpawningClass = UClass::CreateRuntimeClass(
        FString("/Game/Tests/BP_Spawning.BP_Spawning_C"), ATestActor::StaticClass(),
        [&Child](UObject* Object)
        {
            static_cast<ATestActor*>(Object)->OnBeginPlay = [&Child](ATestActor* Self)
            { Child = Self->GetWorld()->SpawnActor<ATestActor>(); };
        });
    ASSERT_NE(World->SpawnActor(SpawningClass, nullptr, nullptr, Parameters), nullptr);
    ASSERT_NE(Child, nullptr);
    EXPECT_TRUE(Child->HasActorBegunPlay());
    UClass* Suicidal = UClass::CreateRuntimeClass(
        FString("/Game/Tests/BP_Suicidal.BP_Suicidal_C"), ATestActor::StaticClass(),
        [](UObject* Object)
        { static_cast<ATestActor*>(Object)->OnBeginPlay = [](ATestActor* Self) { Self->Destroy(); }; });
    // The actor existed and began play, but the caller gets null rather than a pointer to
    // something already destroyed.
    EXPECT_EQ(World->SpawnActor(Suicidal), nullptr);
}

TEST_F(WorldTest, SubsystemsLiveExactlyAsLongAsTheirOwner)
{
    UTestWorldSubsystem* Subsystem = World->GetSubsystem<UTestWorldSubsystem>();
    ASSERT_NE(Subsystem, nullptr);
    EXPECT_EQ(Subsystem, World->GetSubsystem<UTestWorldSubsystem>());
    EXPECT_EQ(Subsystem->GetWorld(), World);
    EXPECT_EQ(Subsystem->Initialized, 1);
    EXPECT_EQ(Subsystem->BegunPlay, 1);

    UWorld* Preview = UWorld::CreateWorld(EWorldType::EditorPreview, false);
    EXPECT_EQ(Preview->GetSubsystem<UTestWorldSubsystem>(), nullptr);
    Preview->DestroyWorld(false);

    // Destroying the world ends its actors' play, then its subsystems.
    ATestActor* A = Spawn("A");
    const TObjectPtr<UTestWorldSubsystem> Held = Subsystem;
    TakeJournal();
    World->DestroyWorld();
    // The actor's EndPlay comes without the Destroyed reason, since it was the world that ended
    // and not this actor alone.
    EXPECT_EQ(TakeJournal(), (FJournal{"A:EndPlay", "Part:EndPlay"}));
    EXPECT_EQ(Held->Deinitialized, 1);
    EXPECT_TRUE(A->IsActorBeingDestroyed());
    EXPECT_EQ(World->GetSubsystem<UTestWorldSubsystem>(), nullptr);
    // A destroyed world refuses to spawn and gives null.
    EXPECT_EQ(World->SpawnActor<ATestActor>(), nullptr);

    // Game-instance subsystems come with Init and go with Shutdown.
    UGameInstance* GameInstance = NewObject<UGameInstance>();
    // Rooted so that garbage collection can't take it while the test uses it. RemoveFromRoot at
    // the end is the matching call and lets it go.
    GameInstance->AddToRoot();
    EXPECT_EQ(GameInstance->GetSubsystem<UTestGameInstanceSubsystem>(), nullptr);
    GameInstance->Init();
    UTestGameInstanceSubsystem* GameSubsystem = GameInstance->GetSubsystem<UTestGameInstanceSubsystem>();
    ASSERT_NE(GameSubsystem, nullptr);
    UWorld* Played = UWorld::CreateWorld(EWorldType::Game, true, FName("Played"), GameInstance);
    EXPECT_EQ(Played->GetGameInstance(), GameInstance);
    EXPECT_EQ(GameInstance->GetWorld(), Played);
    EXPECT_EQ(GameSubsystem->GetWorld(), Played);
    // The settings actor only stands for its world here, and the game instance is reached through
    // that world.
    EXPECT_EQ(UGameplayStatics::GetGameInstance(Played->GetWorldSettings()), GameInstance);
    Played->DestroyWorld();
    GameInstance->Shutdown();
    EXPECT_EQ(GameInstance->GetSubsystem<UTestGameInstanceSubsystem>(), nullptr);
    GameInstance->RemoveFromRoot();
}

TEST_F(WorldTest, TheEngineLoopTicksEveryWorldThatHasBegunPlay)
{
    UWorld* Other = UWorld::CreateWorld(EWorldType::Game, true, FName("Other"));
    ATestActor* Here = Spawn("Here");
    ATestActor* There = Other->SpawnActor<ATestActor>();
    FEngineLoop::Tick(0.1f);
    EXPECT_FLOAT_EQ(Here->LastDelta, 0.1f);
    // Still the starting value, because Other has not begun play and the loop passed it over.
    EXPECT_FLOAT_EQ(There->LastDelta, 0.f);
    Other->BeginPlay();
    FEngineLoop::Tick(0.25f);
    EXPECT_FLOAT_EQ(There->LastDelta, 0.25f);
    int32 Count = 0;
    // The iterator visits one class in one world: neither the settings actor of Other nor the
    // actor Here in the fixture's world turns up.
    for (TActorIterator<ATestActor> It(Other); It; ++It)
    {
        EXPECT_EQ(*It, There);
        ++Count;
    }
    EXPECT_EQ(Count, 1);
    Other->DestroyWorld();
    // Holds only if the worlds created by earlier tests in the same run were destroyed as well.
    EXPECT_EQ(UWorld::GetWorlds(), std::vector<UWorld*>{World});
}

TEST_F(WorldTest, SceneComponentsFollowTheirParents)
{
    ATestActor* A = Spawn("A");
    ATestActor* B = Spawn("B");
    A->SetActorLocation(FVector(10, 0, 0));
    A->SetActorRotation(FRotator(0, 90, 0));
    EXPECT_TRUE(B->Root->AttachToComponent(A->Root, FAttachmentTransformRules::KeepRelativeTransform));
    B->Root->SetRelativeLocation(FVector(1, 0, 0));
    // The yaw of 90 degrees turns A's X axis onto the world's Y axis. B's offset (1, 0, 0) becomes
    // (0, 1, 0), and added to A's place gives (10, 1, 0).
    EXPECT_TRUE(B->GetActorLocation().Equals(FVector(10, 1, 0)));
    // The rotator is stored as given, and world reads come back normalised.
    B->Root->SetRelativeRotation(FRotator(0, 270, 0));
    EXPECT_EQ(B->Root->GetRelativeRotation(), FRotator(0, 270, 0));
    // 90 from the parent plus 270 of its own is a full turn, which reads back as 0.
    EXPECT_TRUE(B->GetActorRotation().Equals(FRotator(0, 0, 0), 1e-3f));
    // B already hangs below A, so attaching A to B would close a loop; it is refused.
    EXPECT_FALSE(A->Root->AttachToComponent(B->Root, FAttachmentTransformRules::KeepRelativeTransform));
    A->SetActorLocation(FVector(0, 0, 0));
    // Only A was moved. Its yaw is unchanged, so the turned offset is now B's whole position.
    EXPECT_TRUE(B->GetActorLocation().Equals(FVector(0, 1, 0)));
    B->Root->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
    // With no parent left, the relative location has to equal the world location for B to stay
    // where it was.
    EXPECT_TRUE(B->Root->GetRelativeLocation().Equals(FVector(0, 1, 0)));
    EXPECT_EQ(A->Root->GetNumChildrenComponents(), 0);
    EXPECT_EQ(A->GetActorRelativeScale3D(), FVector::OneVector);
}
