// The per-frame cost of typing: one typing tick handles one block, so a frame of typing in a 20,000-
// character message must cost about what it costs in a 200-character one. Both are measured in the same
// run and the ratio is printed at the end, with the cost of a full rebuild plus typing a 2,000-character
// message to its end beside the rebuild alone.
#include "BenchMessages.h"
#include "QuelvanDialogueMsgTextBlock.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace
{
// A typed message on one tall page, built and ready to type.
TObjectPtr<UQuelvanDialogueMsgTextBlock> MakeTypedBlock(int32 Chars)
{
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = NewObject<UQuelvanDialogueMsgTextBlock>();
    Block->SetCachedGeometry(FGeometry(FVector2D(), FVector2D(1200.f, 1.0e7f)));
    Block->bIsDialogueMsgText = true;
    Block->Text = FText::FromString(MakeTypedMessage(Chars));
    Block->RebuildDialogue();
    CollectGarbage();
    return Block;
}

constexpr float FrameTime = 1.f / 60.f;

void BM_TypingFrame(benchmark::State& State)
{
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = MakeTypedBlock(int32(State.range(0)));
    for (auto _ : State)
    {
        Block->TypeDialogueMsgTick(FrameTime);
        if (Block->IsDialogueMsgPageEnd())
        {
            // Rewinding walks the whole message; it is not part of a frame of typing.
            State.PauseTiming();
            Block->StartDialogue();
            State.ResumeTiming();
        }
    }
    State.counters["chars"] = double(Block->GetTextLength());
    State.counters["lines"] = double(Block->GetLineInfoList().size());
}
BENCHMARK(BM_TypingFrame)->Arg(200)->Arg(20000)->Unit(benchmark::kNanosecond);

void BM_Rebuild(benchmark::State& State)
{
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = MakeTypedBlock(int32(State.range(0)));
    for (auto _ : State)
    {
        Block->RebuildDialogue();
        CollectGarbage();
    }
}
BENCHMARK(BM_Rebuild)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_RebuildAndTypeToTheEnd(benchmark::State& State)
{
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = MakeTypedBlock(int32(State.range(0)));
    int64 Frames = 0;
    for (auto _ : State)
    {
        Block->RebuildDialogue();
        while (Block->bIsStartTickDialogueMsg)
        {
            Block->TypeDialogueMsgTick(FrameTime);
            ++Frames;
        }
        CollectGarbage();
    }
    State.counters["frames"] = benchmark::Counter(double(Frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RebuildAndTypeToTheEnd)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    FRatioReporter Reporter;
    if (!RunBenchmarks(argc, argv, Reporter))
    {
        return 1;
    }

    const double Small = Reporter.Median("BM_TypingFrame/200");
    const double Large = Reporter.Median("BM_TypingFrame/20000");
    const double Rebuild = Reporter.Median("BM_Rebuild/2000");
    const double Whole = Reporter.Median("BM_RebuildAndTypeToTheEnd/2000");
    if (Small > 0 && Large > 0)
    {
        std::printf("\ntyping frame, 20,000 over 200 characters: %.2f (should stay below 1.5)\n",
                    Large / Small);
    }
    if (Rebuild > 0 && Whole > 0)
    {
        std::printf("rebuild and typing 2,000 characters to the end over the rebuild alone: %.2f\n",
                    Whole / Rebuild);
    }
    return 0;
}
