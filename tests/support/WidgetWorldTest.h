#pragma once

#include "ui/SlateApplication.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <gtest/gtest.h>

// A playing game world "WidgetWorld" with local player 0, for widgets without a game instance. The
// widget application's focus, hover and capture are reset before and after, so no test sees another's.
class WidgetWorldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FSlateApplication::Get().Reset();
        World = UWorld::CreateWorld(EWorldType::Game, true, FName("WidgetWorld"));
        World->BeginPlay();
        Player = APlayerController::CreateLocalPlayerController(World, 0);
    }
    void TearDown() override
    {
        FSlateApplication::Get().Reset();
        World->DestroyWorld();
        CollectGarbage();
    }

    UWorld* World = nullptr;
    APlayerController* Player = nullptr;
};
