#pragma once

#include "EngineLoop.h"
#include "ui/CanvasPanel.h"
#include "ui/UserWidget.h"
#include "ui/Viewport.h"
#include "world/Engine.h"
#include "world/GameInstance.h"
#include "world/PlayerController.h"
#include "world/SaveGame.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// The game's designed widget: a canvas with the animations "Intro" (half a second) and "Outro" (a
// quarter), registered under a content path.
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

// A playing game world with a game instance, a viewport and one local player; frames go through the
// engine loop, which collects garbage after each one. The game instance lives as the engine drives it:
// construct, Init, its world made and begun, OnStart; at the end Shutdown, and BeginDestroy when it is
// collected. Save games go to a folder of the test program's own, emptied before and after.
class GameWorldTest : public ::testing::Test
{
protected:
    // The fixture stands in for the project's game-instance class setting.
    virtual UClass* GetGameInstanceClass() const { return UGameInstance::StaticClass(); }

    void SetUp() override
    {
        FMessageLog::ResetAll();
        // Test programs run side by side; each needs a folder of its own.
        SaveDir = std::filesystem::path(::testing::TempDir()) / ("quelvan_saves_" + std::to_string(getpid()));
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
        World = UWorld::CreateWorld(EWorldType::Game, true, FName("GameWorld"), GameInstance.Get());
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

    // Keeps objects in memory for the test's checks, as a script's reference would: a destroyed actor or
    // a dropped object is otherwise collected at the end of the frame.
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
