// Messages run by the dialogue:
// - a dialogue scene of 1,000 messages of 200 characters, each of one page, run to its end in skip mode
//   through whole engine frames (push, every message displayed, rebuilt, skipped to its end and clicked
//   past, the scene removed), beside the message block alone rebuilding the same 1,000 texts and skipping
//   each to its end, with a garbage collection after each as a frame would. The ratio of their medians is
//   printed at the end and should stay at 2 or below. The rebuild is most of both sides; the dialogue's
//   own share is its three frames a message (their world tick, the viewport's layout and collection),
//   the events and the scene;
// - frames while a message waits at a page end for its click: the world's frame and the tickables (the
//   engine, the message event and its block) must allocate nothing (allocs_per_frame); the whole engine
//   frame, with the viewport's layout pass, is reported beside it (allocs_per_full_frame).
#include "QuelvanDialogueEventDisplayDialogueMsgTextBlock.h"
#include "QuelvanDialogueFunctionLibrary.h"
#include "QuelvanDialogueScene.h"
#include "QuelvanSceneManager.h"
#include "QuelvanSceneManagerLibrary.h"

#include "EngineLoop.h"
#include "object/Tickable.h"
#include "ui/CanvasPanel.h"
#include "ui/UserWidget.h"
#include "ui/Viewport.h"
#include "world/GameInstance.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include "AllocationCounter.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace
{
constexpr float FrameSeconds = 1.f / 60.f;
constexpr int32 NumMessages = 1000;
constexpr int32 MessageChars = 200;
// The message block of the scenes made next: one page of 200 characters, or (lower) one line a page.
const FVector2D OnePage(1200.f, 1000.f);
const FVector2D LineAPage(1200.f, 40.f);
FVector2D GBlockSize = OnePage;

// 200 characters of words, each text its own (a number first), so every message is rebuilt.
const std::vector<FText>& Texts()
{
    static const std::vector<FText> List = []
    {
        std::vector<FText> Out;
        const FString Words(
            "the caravan crossed the dunes at dawn and nobody spoke until the lights of the "
            "town rose over the ridge where the old road bends toward the river and the wind ");
        for (int32 I = 0; I < NumMessages; ++I)
        {
            FString Text = FString::Printf("%d ", I) + Words + Words;
            Out.push_back(FText::FromString(Text.Left(MessageChars)));
        }
        return Out;
    }();
    return List;
}

UWidgetBlueprintGeneratedClass* DialogueWidgetClass()
{
    static UWidgetBlueprintGeneratedClass* Class = UWidgetBlueprintGeneratedClass::Create(
        FString("/Game/Bench/WBP_Dialogue.WBP_Dialogue_C"), UUserWidget::StaticClass(),
        [](UWidgetTree& Tree, UUserWidget&)
        {
            UCanvasPanel* Root = Tree.ConstructWidget<UCanvasPanel>("Root");
            Tree.RootWidget = Root;
            Root->AddChildToCanvas(Tree.ConstructWidget<UQuelvanDialogueMsgTextBlock>("Msg"))
                ->SetSize(GBlockSize);
        });
    return Class;
}

// The texts the next scene's script adds as messages.
std::vector<FText> GScript;

class ABenchMessageScene : public AQuelvanDialogueScene
{
    DECLARE_UCLASS(ABenchMessageScene, AQuelvanDialogueScene, "/Script/QuelvanDialogueBench")

public:
    ABenchMessageScene()
    {
        WidgetClass = DialogueWidgetClass();
        DefaultDialogueTextWidgetName = FName("Msg");
    }

protected:
    void AddDialogueEvent_Implementation() override
    {
        for (const FText& Text : GScript)
        {
            auto* Event =
                NewObject<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(DialogueEngineComponent.Get());
            Event->EventParamImpl.MsgText = Text;
            Event->EventParamImpl.UserWidget = GetUserWidgetObject();
            Event->EventParamImpl.WidgetName = DefaultDialogueTextWidgetName;
            DialogueEngineComponent->AddDialogueEvent(Event);
        }
    }
};

// A playing world with a game instance (so a dialogue system), a viewport, player 0 and the default
// scene manager.
struct FBenchGame
{
    TObjectPtr<UGameInstance> GameInstance;
    TObjectPtr<UGameViewportClient> Viewport;
    UWorld* World = nullptr;
    AQuelvanSceneManager* Manager = nullptr;

    FBenchGame()
    {
        GameInstance = NewObject<UGameInstance>();
        GameInstance->Init();
        World = UWorld::CreateWorld(EWorldType::Game, true, FName("MessagesBenchWorld"), GameInstance.Get());
        Viewport = NewObject<UGameViewportClient>();
        APlayerController::CreateLocalPlayerController(World, 0);
        World->BeginPlay();
        GameInstance->OnStart();
        Manager = UQuelvanSceneManagerLibrary::GetDefaultSceneManager(World);
    }
    ~FBenchGame()
    {
        World->DestroyWorld();
        GameInstance->Shutdown();
        CollectGarbage();
    }
    // Pushes a scene of these messages; frames until it is on top and its first message has displayed.
    ABenchMessageScene* Push(std::vector<FText> Messages)
    {
        GScript = std::move(Messages);
        auto* Scene = Cast<ABenchMessageScene>(
            Manager->PushSceneByClass(ABenchMessageScene::StaticClass(), true, 0)->GetTransInScene());
        for (int32 I = 0; I < 100 && !Manager->SceneEventList.empty(); ++I)
        {
            FEngineLoop::Tick(FrameSeconds);
        }
        return Scene;
    }
    // Frames until the stack is empty and nothing is queued; answers how many.
    int64 RunToTheEnd()
    {
        int64 Frames = 0;
        while (!Manager->SceneStack.empty() || !Manager->SceneEventList.empty())
        {
            FEngineLoop::Tick(FrameSeconds);
            ++Frames;
        }
        return Frames;
    }
};

void BM_SkipDialogueOfMessages(benchmark::State& State)
{
    FBenchGame Game;
    UQuelvanDialogueFunctionLibrary::StartSkipEvent(Game.World);
    int64 Frames = 0;
    const int64 AllocationsBefore = GetNumAllocations();
    for (auto _ : State)
    {
        Game.Push(Texts());
        Frames += Game.RunToTheEnd();
    }
    State.counters["allocs_per_message"] =
        double(GetNumAllocations() - AllocationsBefore) / double(State.iterations() * NumMessages);
    State.counters["frames_per_message"] =
        benchmark::Counter(double(Frames) / NumMessages, benchmark::Counter::kAvgIterations);
    State.SetItemsProcessed(State.iterations() * NumMessages);
}
// Both sides are repeated and their repetitions interleaved (see main), so that a change in the shared
// machine's speed during the run weighs on both medians alike.
BENCHMARK(BM_SkipDialogueOfMessages)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// The block's own work for the same messages: what the message event asks of it (typing from the start,
// the new text), its rebuild, the skip to the end of the page and the tick that reports it, then the
// collection of the widgets the rebuild replaced.
void BM_BlockAloneOfMessages(benchmark::State& State)
{
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = NewObject<UQuelvanDialogueMsgTextBlock>();
    // On screen (with its native widget, as its child widgets are then made with theirs) and laid out.
    Block->TakeWidget();
    Block->SetCachedGeometry(FGeometry(FVector2D(), OnePage));
    Block->SetIsRichText(false);
    const int64 AllocationsBefore = GetNumAllocations();
    for (auto _ : State)
    {
        for (const FText& Text : Texts())
        {
            Block->SetIsDialogueMsgText(true);
            Block->SetIsStartTickDialogueMsg(true, true);
            Block->SetTextAndRebuildDialogue(Text);
            Block->TypeDialogueMsgTick(FrameSeconds);
            Block->SkipCurrentDialoguePage();
            Block->TypeDialogueMsgTick(FrameSeconds);
            benchmark::DoNotOptimize(Block->IsDialogueMsgCompleted());
            CollectGarbage();
        }
    }
    State.counters["allocs_per_message"] =
        double(GetNumAllocations() - AllocationsBefore) / double(State.iterations() * NumMessages);
    State.SetItemsProcessed(State.iterations() * NumMessages);
}
BENCHMARK(BM_BlockAloneOfMessages)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// A message of several pages typed to the end of its first, waiting for its click (no mode on).
void BM_WaitingForAClick(benchmark::State& State)
{
    FBenchGame Game;
    GBlockSize = LineAPage;
    ABenchMessageScene* Scene = Game.Push({Texts()[0]});
    GBlockSize = OnePage;
    auto* Message = Cast<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(
        Scene->DialogueEngineComponent->GetCurrentEvent());
    UQuelvanDialogueMsgTextBlock* Block = Message ? Message->GetDialogueMsgTextBlock() : nullptr;
    if (!Block || Block->GetNumPage() < 2)
    {
        State.SkipWithError("no message of several pages");
        return;
    }
    for (int32 I = 0; I < 1000 && !Block->IsDialogueMsgPageEnd(); ++I)
    {
        FEngineLoop::Tick(FrameSeconds);
    }
    // A few frames more: the page end has been reported and the wait-click indicator shown.
    for (int32 I = 0; I < 5; ++I)
    {
        FEngineLoop::Tick(FrameSeconds);
    }
    const bool bWaiting = Block->IsDialogueMsgPageEnd() && !Block->IsDialogueMsgCompleted();
    int64 Allocations = 0;
    int64 FullFrameAllocations = 0;
    for (auto _ : State)
    {
        int64 Before = GetNumAllocations();
        Game.World->Tick(LEVELTICK_All, FrameSeconds);
        FTickableGameObject::TickAll(FrameSeconds);
        Allocations += GetNumAllocations() - Before;
        Before = GetNumAllocations();
        FEngineLoop::Tick(FrameSeconds);
        FullFrameAllocations += GetNumAllocations() - Before;
    }
    if (!bWaiting || Message->IsFinished() || Block->GetCurrentPageIndex() != 0)
    {
        State.SkipWithError("the message did not wait at its first page's end");
    }
    State.counters["allocs_per_frame"] = double(Allocations) / double(State.iterations());
    State.counters["allocs_per_full_frame"] = double(FullFrameAllocations) / double(State.iterations());
}
BENCHMARK(BM_WaitingForAClick);
} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> Args(argv, argv + argc);
    static char Interleave[] = "--benchmark_enable_random_interleaving=true";
    if (std::none_of(Args.begin(), Args.end(),
                     [](const char* Arg)
                     { return std::strncmp(Arg, "--benchmark_enable_random_interleaving", 38) == 0; }))
    {
        Args.push_back(Interleave);
    }
    int ArgCount = int(Args.size());
    FRatioReporter Reporter;
    if (!RunBenchmarks(ArgCount, Args.data(), Reporter))
    {
        return 1;
    }
    const double Dialogue = Reporter.Median("BM_SkipDialogueOfMessages/repeats:7");
    const double Alone = Reporter.Median("BM_BlockAloneOfMessages/repeats:7");
    if (Dialogue > 0 && Alone > 0)
    {
        std::printf("\nskipped message, dialogue over the block alone: %.2f (should stay at 2 or below)\n",
                    Dialogue / Alone);
    }
    return 0;
}
