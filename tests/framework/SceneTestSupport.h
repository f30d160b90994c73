#pragma once

#include "EngineLoop.h"
#include "QuelvanScene.h"
#include "QuelvanSceneEvent.h"
#include "QuelvanSceneManager.h"
#include "ui/CanvasPanel.h"
#include "ui/Viewport.h"
#include "world/Engine.h"
#include "world/GameInstance.h"
#include "world/PlayerController.h"
#include "world/SaveGame.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// What the scenes, managers and events of a test did, in order.
inline std::vector<std::string>& SceneJournal()
{
    static std::vector<std::string> Journal;
    return Journal;
}

// Scenes go by their class's name, other objects by their own.
inline std::string Label(const UObject* Object)
{
    if (!Object)
    {
        return "none";
    }
    return (Object->IsA<AQuelvanSceneBase>() ? Object->GetClass()->GetName() : Object->GetName()).ToUtf8();
}

// A scene that writes its script events to the journal as "<name>.<event>".
class ATestScene : public AQuelvanScene
{
    DECLARE_UCLASS(ATestScene, AQuelvanScene, "/Script/QuelvanFrameworkTests")

public:
    int32 NumOnExit = 0;
    std::function<void(ATestScene&)> OnReceiveTransOutFinished;

protected:
    void Note(const char* What) { SceneJournal().push_back(Label(this) + "." + What); }
    void ReceiveEnter() override { Note("Enter"); }
    void ReceiveExit() override { Note("Exit"); }
    void ReceiveOnEnter() override { Note("OnEnter"); }
    void ReceiveOnExit() override
    {
        ++NumOnExit;
        Note("OnExit");
    }
    void ReceiveStartTransIn() override { Note("StartTransIn"); }
    void ReceiveStartTransOut() override { Note("StartTransOut"); }
    void ReceiveTransInFinished() override { Note("TransInFinished"); }
    void ReceiveTransOutFinished() override
    {
        Note("TransOutFinished");
        if (OnReceiveTransOutFinished)
        {
            OnReceiveTransOutFinished(*this);
        }
    }
};

// The game's stand-ins: a designed widget with the animations "Intro" and "Outro", and scene classes below
// ATestScene, registered under content paths.
struct FSceneClassOptions
{
    FName In;
    FName Out;
    bool bShouldCache = false;
    bool bWithWidget = true;
    bool bAbstract = false;

    FSceneClassOptions& Anims(const char* InName, const char* OutName = nullptr)
    {
        In = InName ? FName(InName) : NAME_None;
        Out = OutName ? FName(OutName) : NAME_None;
        return *this;
    }
    FSceneClassOptions& Cached()
    {
        bShouldCache = true;
        return *this;
    }
    FSceneClassOptions& NoWidget()
    {
        bWithWidget = false;
        return *this;
    }
    FSceneClassOptions& Abstract()
    {
        bAbstract = true;
        return *this;
    }
};
inline FSceneClassOptions Options()
{
    return FSceneClassOptions();
}

inline UWidgetBlueprintGeneratedClass* TestWidgetClass()
{
    static UWidgetBlueprintGeneratedClass* Class = []
    {
        UWidgetBlueprintGeneratedClass* C = UWidgetBlueprintGeneratedClass::Create(
            FString("/Game/UI/WBP_Scene.WBP_Scene_C"), UUserWidget::StaticClass(),
            [](UWidgetTree& Tree, UUserWidget&)
            {
                UCanvasPanel* Root = Tree.ConstructWidget<UCanvasPanel>("Root");
                Tree.RootWidget = Root;
            });
        C->Animations.push_back(UWidgetAnimation::Create(GetTransientPackage(), FName("Intro"), 0.5f));
        C->Animations.push_back(UWidgetAnimation::Create(GetTransientPackage(), FName("Outro"), 0.25f));
        return C;
    }();
    return Class;
}

inline UClass* MakeSceneClass(const char* Name, const FSceneClassOptions& Options = FSceneClassOptions(),
                              UClass* Parent = ATestScene::StaticClass())
{
    const FString Path = FString::Printf("/Game/Scenes/%s.%s", Name, Name);
    UWidgetBlueprintGeneratedClass* Widget = Options.bWithWidget ? TestWidgetClass() : nullptr;
    return UClass::CreateRuntimeClass(
        Path, Parent,
        [Options, Widget](UObject* Object)
        {
            auto* Scene = static_cast<AQuelvanSceneBase*>(Object);
            Scene->TransInAnimationName = Options.In;
            Scene->TransOutAnimationName = Options.Out;
            Scene->bShouldCache = Options.bShouldCache;
            Scene->WidgetClass = Widget;
        },
        Options.bAbstract ? CLASS_CompiledFromBlueprint | CLASS_Abstract : CLASS_CompiledFromBlueprint);
}

// A playing game world with a game instance, a viewport and one local player; frames go through the
// engine loop, which collects garbage after each one. The game instance lives as the engine drives it:
// construct, Init, its world made and begun, OnStart; at the end Shutdown, and BeginDestroy when it is
// collected. Save games go to a folder of the test's own, emptied before and after.
class SceneWorldTest : public ::testing::Test
{
protected:
    // The fixture stands in for the project's game-instance class setting.
    virtual UClass* GetGameInstanceClass() const { return UGameInstance::StaticClass(); }

    void SetUp() override
    {
        SceneJournal().clear();
        FMessageLog::ResetAll();
        SaveDir = std::filesystem::path(::testing::TempDir()) / "quelvan_framework_saves";
        std::filesystem::remove_all(SaveDir);
        FSaveGameSystem::SetSaveDirectory(FString(SaveDir.string()));
        StartRun();
    }
    void TearDown() override
    {
        Held.clear();
        EndRun();
        Viewport = nullptr;
        GEngine->XRSystem.reset();
        GEngine->StereoRenderingDevice.reset();
        CollectGarbage();
        FSaveGameSystem::SetSaveDirectory(FString());
        std::filesystem::remove_all(SaveDir);
    }
    // A run of the game: a new game instance and its first world. The save folder stays.
    void StartRun()
    {
        GameInstance = NewObject<UGameInstance>(GetTransientPackage(), GetGameInstanceClass());
        GameInstance->Init();
        World = UWorld::CreateWorld(EWorldType::Game, true, FName("SceneWorld"), GameInstance.Get());
        if (!Viewport)
        {
            Viewport = NewObject<UGameViewportClient>();
        }
        Player = APlayerController::CreateLocalPlayerController(World, 0);
        World->BeginPlay();
        GameInstance->OnStart();
    }
    // The end of a run: the world goes, the game instance shuts down and is collected.
    void EndRun()
    {
        if (IsValid(World))
        {
            World->DestroyWorld();
        }
        World = nullptr;
        Player = nullptr;
        if (GameInstance)
        {
            GameInstance->Shutdown();
            GameInstance = nullptr;
        }
        CollectGarbage();
    }
    // An eighth of a second: the test animations (half and a quarter of a second) end on frame edges.
    void Frames(int32 Count, float DeltaSeconds = 0.125f)
    {
        for (int32 I = 0; I < Count; ++I)
        {
            FEngineLoop::Tick(DeltaSeconds);
        }
    }
    AQuelvanSceneManager* SpawnManager(const FActorSpawnParameters& Parameters = FActorSpawnParameters())
    {
        return World->SpawnActor<AQuelvanSceneManager>(Parameters);
    }
    // The labels of the stacked scenes, bottom first.
    static std::vector<std::string> Stack(const AQuelvanSceneManager* Manager)
    {
        std::vector<std::string> Labels;
        for (const TObjectPtr<AQuelvanSceneBase>& Scene : Manager->SceneStack)
        {
            Labels.push_back(Label(Scene.Get()));
        }
        return Labels;
    }
    template <typename T> int32 CountActors() const
    {
        int32 Count = 0;
        for (AActor* Actor : World->GetActors())
        {
            Count += Actor->IsA<T>() ? 1 : 0;
        }
        return Count;
    }
    // Turns head-mounted-display mode on.
    void EnableVR(FName DeviceName = FName("TestHMD"))
    {
        auto XR = std::make_shared<IXRTrackingSystem>();
        XR->SystemName = DeviceName;
        XR->HMDDevice = std::make_shared<IHeadMountedDisplay>();
        GEngine->XRSystem = XR;
        GEngine->StereoRenderingDevice = std::make_shared<IStereoRendering>();
    }

    // Keeps objects in memory for the test's checks, as a script's reference would: a destroyed scene or
    // a dropped event is otherwise collected at the end of the frame.
    template <typename T> T* Hold(T* Object)
    {
        Held.emplace_back(Object);
        return Object;
    }

    std::vector<TObjectPtr<UObject>> Held;
    std::filesystem::path SaveDir;
    TObjectPtr<UGameInstance> GameInstance;
    UWorld* World = nullptr;
    TObjectPtr<UGameViewportClient> Viewport;
    APlayerController* Player = nullptr;
};

// Writes the manager's broadcasts and an event's completions to the journal.
inline void JournalManager(AQuelvanSceneManager* Manager)
{
    Manager->OnTopSceneChanged.AddLambda(
        [](AQuelvanSceneBase* Prev, AQuelvanSceneBase* Current)
        { SceneJournal().push_back("Top(" + Label(Prev) + "->" + Label(Current) + ")"); });
    Manager->OnAddScene.AddLambda([](AQuelvanSceneBase* Scene)
                                  { SceneJournal().push_back("Add(" + Label(Scene) + ")"); });
}

inline void JournalEvent(UQuelvanSceneEvent* Event, const char* Name)
{
    const std::string Tag(Name);
    auto In = [Tag](UQuelvanSceneEvent*) { SceneJournal().push_back(Tag + ".InDone"); };
    auto Out = [Tag](UQuelvanSceneEvent*) { SceneJournal().push_back(Tag + ".OutDone"); };
    if (auto* Push = Cast<UQuelvanPushSceneEvent>(Event))
    {
        Push->OnTransInFinishedNative.AddLambda(In);
    }
    else if (auto* Pop = Cast<UQuelvanPopSceneEvent>(Event))
    {
        Pop->OnTransOutFinishedNative.AddLambda(Out);
    }
    else if (auto* Remove = Cast<UQuelvanRemoveSceneEvent>(Event))
    {
        Remove->OnTransOutFinishedNative.AddLambda(Out);
    }
    else if (auto* Change = Cast<UQuelvanChangeSceneEvent>(Event))
    {
        Change->OnTransInFinishedNative.AddLambda(In);
        Change->OnTransOutFinishedNative.AddLambda(Out);
    }
}
