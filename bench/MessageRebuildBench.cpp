// The whole rebuild of a message (segments, lines, pages, justification and widgets, then the frame's
// garbage collection of the widgets it replaced) with the FreeType measurer, beside measuring the same
// text alone, piece by piece (every word and every other character, each blank included, where the
// layout measures a blank once per character before it), in the same run, at 200, 2,000, 20,000 and
// 100,000 characters, with the markup stage alone beside them. The figures that matter are the ratios
// printed at the end: rebuild over measuring at each size (from the fastest and from the median
// repetition, when repeated), the same without the markup stage, and how the rebuild grows.
#include "AllocationCounter.h"
#include "BenchMessages.h"
#include "QuelvanDialogueMsgTextBlock.h"

#include "media/FontMeasure.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace
{
// Latin prose with styled words, a ruby word, Japanese text and line breaks.
FString MakeMessage(int32 Chars)
{
    const FString Paragraph(
        "The lantern flickered as the caravan crossed the dunes; <text color='#FFCC00'>golden sand</text> "
        "drifted over the old road, and the <text style='Whisper' ruby.text='かぜ'>wind</text> carried "
        "voices from the far side of the valley. "
        "旅人は砂漠を越えて東へ向かった。夜明けまでに町へ着くだろう。 "
        "Nobody spoke until the first lights of the town rose over the ridge.<br/>");
    return RepeatToLength(Paragraph, Chars);
}

TObjectPtr<UQuelvanDialogueMsgTextBlock> MakeBlock(int32 Chars)
{
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = NewObject<UQuelvanDialogueMsgTextBlock>();
    FQuelvanDialogueSegmentInfoStyle Whisper;
    Whisper.StyleName = FName("Whisper");
    Whisper.FontSize = {18};
    Block->SegmentStyleList = {Whisper};
    Block->SetCachedGeometry(FGeometry(FVector2D(), FVector2D(1200.f, 300.f)));
    Block->Text = FText::FromString(MakeMessage(Chars));
    return Block;
}

void BM_Rebuild(benchmark::State& State)
{
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = MakeBlock(int32(State.range(0)));
    // Warm: fonts open and glyphs cached, as in a running game.
    Block->RebuildDialogue();
    CollectGarbage();
    const int64 Before = GetNumAllocations();
    int64 Rebuilds = 0;
    for (auto _ : State)
    {
        Block->RebuildDialogue();
        CollectGarbage();
        benchmark::DoNotOptimize(Block->GetLineInfoList().data());
        ++Rebuilds;
    }
    State.counters["allocs"] = double(GetNumAllocations() - Before) / double(Rebuilds);
    size_t Blocks = 0;
    for (const FQuelvanDialogueLineInfo& Line : Block->GetLineInfoList())
    {
        Blocks += Line.DialogueBlockInfoList.size();
    }
    State.counters["chars"] = double(Block->Text.ToString().Len());
    State.counters["laid_out"] = double(Block->GetTextLength());
    State.counters["lines"] = double(Block->GetLineInfoList().size());
    State.counters["blocks"] = double(Blocks);
    State.counters["widgets"] = double(Block->GetChildrenCount());
}
// Every size, with the fastest repetition kept when repeated.
void AtEverySize(benchmark::internal::Benchmark* B)
{
    B->Arg(200)->Arg(2000)->Arg(20000)->Arg(100000)->ComputeStatistics("min", FastestRepetition);
    B->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Rebuild)->Apply(AtEverySize);

// The markup stage of the same rebuild alone, so that the share of the stages after it shows.
void BM_SegmentsOnly(benchmark::State& State)
{
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = MakeBlock(int32(State.range(0)));
    for (auto _ : State)
    {
        Block->BuildSegmentInfoList();
        benchmark::DoNotOptimize(Block->GetSegmentInfoList().data());
    }
}
BENCHMARK(BM_SegmentsOnly)->Apply(AtEverySize);

// The same measurements alone: every word (up to a delimiter) and every other character of every text
// segment, in its font, with kerning against the character before.
float MeasureSegments(const UQuelvanDialogueMsgTextBlock& Block, const FSlateFontMeasure& Measure)
{
    const auto IsDelimiter = [](TCHAR C) { return C == U' ' || C == U'\t' || C == U'\n' || C == U'\r'; };
    float Width = 0.f;
    for (const FQuelvanDialogueSegmentInfo& Seg : Block.GetSegmentInfoList())
    {
        if (Seg.SegmentType != EQuelvanDialogueSegmentType::Text)
        {
            continue;
        }
        const FString& Text = Seg.Text;
        for (int32 I = 0; I < Text.Len();)
        {
            int32 End = I + 1;
            if ((Text[I] <= 0x0222 || (Text[I] >= 0x0400 && Text[I] <= 0x0522)) && !IsDelimiter(Text[I]))
            {
                while (End < Text.Len() && !IsDelimiter(Text[End]))
                {
                    ++End;
                }
            }
            Width += Measure.Measure(Text, I, End, Seg.Font, true).X;
            I = End;
        }
    }
    return Width;
}

void BM_MeasureOnly(benchmark::State& State)
{
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = MakeBlock(int32(State.range(0)));
    Block->RebuildDialogue();
    CollectGarbage();
    const FSlateFontMeasure& Measure = *FSlateFontServices::Get().GetFontMeasureService();
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(MeasureSegments(*Block, Measure));
    }
}
BENCHMARK(BM_MeasureOnly)->Apply(AtEverySize);

// A rebuild and the measuring alone in turn, each timed on its own, so that whatever else the machine runs
// weighs on both alike: the ratio of the two sums is the figure least disturbed by other work.
void BM_RebuildOverMeasure(benchmark::State& State)
{
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = MakeBlock(int32(State.range(0)));
    Block->RebuildDialogue();
    CollectGarbage();
    const FSlateFontMeasure& Measure = *FSlateFontServices::Get().GetFontMeasureService();
    using FClock = std::chrono::steady_clock;
    FClock::duration Rebuild{};
    FClock::duration Measuring{};
    for (auto _ : State)
    {
        const FClock::time_point Start = FClock::now();
        Block->RebuildDialogue();
        CollectGarbage();
        benchmark::DoNotOptimize(Block->GetLineInfoList().data());
        const FClock::time_point Middle = FClock::now();
        benchmark::DoNotOptimize(MeasureSegments(*Block, Measure));
        Measuring += FClock::now() - Middle;
        Rebuild += Middle - Start;
    }
    State.counters["ratio"] = double(Rebuild.count()) / double(Measuring.count());
}
BENCHMARK(BM_RebuildOverMeasure)->Apply(AtEverySize);

} // namespace

int main(int argc, char** argv)
{
    FRatioReporter Reporter;
    if (!RunBenchmarks(argc, argv, Reporter))
    {
        return 1;
    }

    const char* Sizes[] = {"200", "2000", "20000", "100000"};
    std::printf("\nrebuild / measuring alone (fastest, median):\n");
    for (const char* Chars : Sizes)
    {
        const std::string Rebuild = std::string("BM_Rebuild/") + Chars;
        const std::string Measure = std::string("BM_MeasureOnly/") + Chars;
        const double MinRebuild = Reporter.Min(Rebuild);
        const double MinMeasure = Reporter.Min(Measure);
        const double MedRebuild = Reporter.Median(Rebuild);
        const double MedMeasure = Reporter.Median(Measure);
        if (MinRebuild > 0 && MinMeasure > 0 && MedRebuild > 0 && MedMeasure > 0)
        {
            std::printf("  %7s chars: %.2f  %.2f\n", Chars, MinRebuild / MinMeasure, MedRebuild / MedMeasure);
        }
    }
    std::printf("the same, timed in turn in the same iterations (median):\n");
    for (const char* Chars : Sizes)
    {
        const double InTurn = Reporter.Counter(std::string("BM_RebuildOverMeasure/") + Chars, "ratio");
        if (InTurn > 0)
        {
            std::printf("  %7s chars: %.2f\n", Chars, InTurn);
        }
    }
    std::printf("the same without the markup stage (rebuild less segments, over measuring; fastest):\n");
    for (const char* Chars : Sizes)
    {
        const double Rebuild = Reporter.Min(std::string("BM_Rebuild/") + Chars);
        const double Segments = Reporter.Min(std::string("BM_SegmentsOnly/") + Chars);
        const double Measure = Reporter.Min(std::string("BM_MeasureOnly/") + Chars);
        if (Rebuild > 0 && Segments > 0 && Measure > 0)
        {
            std::printf("  %7s chars: %.2f\n", Chars, (Rebuild - Segments) / Measure);
        }
    }
    // Linear growth makes the time per character stay put as the text grows.
    std::printf("rebuild time per character over that at 2,000 (fastest):\n");
    const double Base = Reporter.Min("BM_Rebuild/2000") / 2000.0;
    for (const char* Chars : Sizes)
    {
        const double Time = Reporter.Min(std::string("BM_Rebuild/") + Chars);
        if (Base > 0 && Time > 0)
        {
            std::printf("  %7s chars: %.2f\n", Chars, Time / std::atof(Chars) / Base);
        }
    }
    return 0;
}
