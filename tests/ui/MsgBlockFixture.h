#pragma once

// A typed message block in a world, on a canvas with a fixed size and fixed font metrics, driven frame by
// frame through the engine loop.
#include "QuelvanDialogueMsgTextBlock.h"
#include "QuelvanTextBlock.h"

#include "EngineLoop.h"
#include "FixedFontMeasure.h"
#include "world/World.h"

#include <gtest/gtest.h>
#include <string>

class MsgBlockFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        World = UWorld::CreateWorld(EWorldType::Game, true, FName("MsgBlockWorld"));
        World->BeginPlay();
        Block = NewObject<UQuelvanDialogueMsgTextBlock>(World);
        Block->bIsDialogueMsgText = true;
    }
    void TearDown() override
    {
        Block = nullptr;
        World->DestroyWorld();
        CollectGarbage();
    }

    // Sets the text and brings the block on screen (again) at Size; the first frame rebuilds it.
    void Show(const std::string& Markup)
    {
        Block->ReleaseSlateResources(true);
        Block->Text = FText::FromString(FString(Markup.c_str()));
        Block->TakeWidget();
        Block->SetCachedGeometry(FGeometry(FVector2D(), Size));
        Frame();
        ASSERT_FALSE(Block->IsRebuildDialogueRequested());
    }
    void Frame(float Dt = 1.f / 60.f) { FEngineLoop::Tick(Dt); }
    void Frames(int32 Count, float Dt = 1.f / 60.f)
    {
        for (int32 I = 0; I < Count; ++I)
        {
            Frame(Dt);
        }
    }

    // The text shown by the visible text widgets, lines separated by "|".
    std::string Shown() const
    {
        std::string Out;
        for (size_t L = 0; L < Block->GetLineInfoList().size(); ++L)
        {
            std::string Line;
            for (const FQuelvanDialogueBlockInfo& B : Block->GetLineInfoList()[L].DialogueBlockInfoList)
            {
                const UQuelvanTextBlock* W = Cast<UQuelvanTextBlock>(B.Widget.Get());
                if (W && W->GetVisibility() != ESlateVisibility::Hidden)
                {
                    Line += W->GetText().ToString().ToUtf8();
                }
            }
            if (!Line.empty())
            {
                Out += (Out.empty() ? "" : "|") + Line;
            }
        }
        return Out;
    }

    FVector2D Size{560.f, 1000.f};
    UWorld* World = nullptr;
    FScopedFixedFontMeasure FixedMetrics;
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block;
};
