// The frame cost of a finished message that stays on screen: the block no longer ticks, so a frame is the
// layout pass over its widgets (and the frame's other phases). It is measured for a 2,000- and a
// 20,000-character message beside a canvas with as many plain widgets on the same viewport, in the same
// run, with the allocations made per frame. The figures that matter: the ratio to the plain canvas (a
// measurement per widget would make it large) and allocations per frame (should be 0).
#include "AllocationCounter.h"
#include "BenchMessages.h"
#include "QuelvanDialogueMsgTextBlock.h"
#include "RatioReporter.h"

#include "EngineLoop.h"
#include "ui/Viewport.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace
{
constexpr float FrameTime = 1.f / 60.f;

// A viewport with one root; its frames run until the root is laid out and idle.
struct FScreen
{
    explicit FScreen(UWidget* Root)
    {
        Viewport = NewObject<UGameViewportClient>();
        Viewport->SetViewportSize(FVector2D(1200.f, 1.0e7f));
        Viewport->AddViewportWidgetContent(Root);
    }
    ~FScreen() { Viewport->RemoveAllViewportWidgets(); }
    TObjectPtr<UGameViewportClient> Viewport;
};

// Frames of an idle screen: time per frame, allocations per frame and the widgets laid out.
void RunIdleFrames(benchmark::State& State, int32 Widgets)
{
    const int64 Before = GetNumAllocations();
    int64 Frames = 0;
    for (auto _ : State)
    {
        FEngineLoop::Tick(FrameTime);
        ++Frames;
    }
    State.counters["allocs_per_frame"] = double(GetNumAllocations() - Before) / double(Frames);
    State.counters["widgets"] = double(Widgets);
    State.counters["ns_per_widget"] =
        benchmark::Counter(double(Frames) * double(Widgets > 0 ? Widgets : 1),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A typed message shown to its end: the block has stopped ticking.
void BM_IdleFinishedMessage(benchmark::State& State)
{
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = NewObject<UQuelvanDialogueMsgTextBlock>();
    Block->bIsDialogueMsgText = true;
    Block->Text = FText::FromString(MakeTypedMessage(int32(State.range(0))));
    FScreen Screen(Block);
    FEngineLoop::Tick(FrameTime);
    FEngineLoop::Tick(FrameTime);
    Block->SkipDialogue();
    for (int32 I = 0; I < 10 && Block->IsTickable(); ++I)
    {
        FEngineLoop::Tick(FrameTime);
    }
    if (Block->IsTickable() || !Block->IsDialogueMsgCompleted())
    {
        State.SkipWithError("the message did not finish");
        return;
    }
    FEngineLoop::Tick(FrameTime);
    RunIdleFrames(State, Block->GetChildrenCount());
}
BENCHMARK(BM_IdleFinishedMessage)->Arg(2000)->Arg(20000)->Unit(benchmark::kNanosecond);

// The same number of plain widgets on a canvas on the same kind of screen.
void BM_IdlePlainCanvas(benchmark::State& State)
{
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Sizer = NewObject<UQuelvanDialogueMsgTextBlock>();
    Sizer->SetCachedGeometry(FGeometry(FVector2D(), FVector2D(1200.f, 1.0e7f)));
    Sizer->Text = FText::FromString(MakeTypedMessage(int32(State.range(0))));
    Sizer->RebuildDialogue();
    const int32 Widgets = Sizer->GetChildrenCount();
    Sizer = nullptr;
    CollectGarbage();

    TObjectPtr<UCanvasPanel> Canvas = NewObject<UCanvasPanel>();
    for (int32 I = 0; I < Widgets; ++I)
    {
        UCanvasPanelSlot* Slot = Canvas->AddChildToCanvas(NewObject<UWidget>());
        Slot->SetAutoSize(true);
        Slot->SetPosition(FVector2D(float(I % 40) * 30.f, float(I / 40) * 40.f));
    }
    FScreen Screen(Canvas);
    FEngineLoop::Tick(FrameTime);
    RunIdleFrames(State, Widgets);
}
BENCHMARK(BM_IdlePlainCanvas)->Arg(2000)->Arg(20000)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv)
{
    FRatioReporter Reporter;
    if (!RunBenchmarks(argc, argv, Reporter))
    {
        return 1;
    }

    for (const char* Chars : {"2000", "20000"})
    {
        const std::string Message = std::string("BM_IdleFinishedMessage/") + Chars;
        const double Block = Reporter.Median(Message);
        const double Plain = Reporter.Median(std::string("BM_IdlePlainCanvas/") + Chars);
        if (Block > 0 && Plain > 0)
        {
            std::printf("\nidle finished message / plain canvas of as many widgets, %s chars: %.2f, "
                        "%.2f allocations a frame\n",
                        Chars, Block / Plain, Reporter.Counter(Message, "allocs_per_frame"));
        }
    }
    return 0;
}
