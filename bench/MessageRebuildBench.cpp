// The whole rebuild of a message (segments, lines, pages, justification and widgets, then the frame's
// garbage collection of the widgets it replaced) with the FreeType measurer, beside measuring the same
// text alone, piece by piece as the layout measures it, in the same run, at 200, 2,000, 20,000 and
// 100,000 characters. The figures that matter are the ratios printed at the end: rebuild over measuring
// at each size (from the fastest and from the median repetition, when repeated), and how both grow.
#include "QuelvanDialogueMsgTextBlock.h"

#include "media/FontMeasure.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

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
    FString Text;
    while (Text.Len() + Paragraph.Len() <= Chars)
    {
        Text += Paragraph;
    }
    // Fill up to the exact length with plain words.
    while (Text.Len() < Chars)
    {
        Text += FString("a");
        if (Text.Len() < Chars)
        {
            Text += FString(" ");
        }
    }
    return Text;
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
    for (auto _ : State)
    {
        Block->RebuildDialogue();
        CollectGarbage();
        benchmark::DoNotOptimize(Block->GetLineInfoList().data());
    }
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
// The fastest repetition is the least disturbed by other work on the machine.
double Fastest(const std::vector<double>& Values)
{
    return Values.empty() ? 0.0 : *std::min_element(Values.begin(), Values.end());
}

BENCHMARK(BM_Rebuild)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(100000)
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMicrosecond);

// The same measurements alone: every word (up to a delimiter) and every other character of every text
// segment, in its font, with kerning against the character before.
void BM_MeasureOnly(benchmark::State& State)
{
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = MakeBlock(int32(State.range(0)));
    Block->RebuildDialogue();
    CollectGarbage();
    const FSlateFontMeasure& Measure = *FSlateFontServices::Get().GetFontMeasureService();
    const auto IsDelimiter = [](TCHAR C) { return C == U' ' || C == U'\t' || C == U'\n' || C == U'\r'; };
    for (auto _ : State)
    {
        float Width = 0.f;
        for (const FQuelvanDialogueSegmentInfo& Seg : Block->GetSegmentInfoList())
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
        benchmark::DoNotOptimize(Width);
    }
}
BENCHMARK(BM_MeasureOnly)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(100000)
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration to print the ratios after the table: the median and the
// fastest repetition when repeated, else the one run (as both).
class FRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& Runs) override
    {
        for (const Run& R : Runs)
        {
            if (R.error_occurred)
            {
                continue;
            }
            const std::string Name = R.run_name.str();
            if (R.run_type == Run::RT_Aggregate &&
                (R.aggregate_name == "median" || R.aggregate_name == "min"))
            {
                (R.aggregate_name == "median" ? Medians : Mins)[Name] = R.GetAdjustedRealTime();
                Repeated[Name] = true;
            }
            else if (R.run_type == Run::RT_Iteration && !Repeated[Name])
            {
                Medians[Name] = Mins[Name] = R.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(Runs);
    }
    static double Find(const std::map<std::string, double>& Times, const std::string& Name)
    {
        const auto Found = Times.find(Name);
        return Found == Times.end() ? 0.0 : Found->second;
    }
    std::map<std::string, double> Medians;
    std::map<std::string, double> Mins;
    std::map<std::string, bool> Repeated;
};
} // namespace

int main(int argc, char** argv)
{
    FLog::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    FRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();

    const char* Sizes[] = {"200", "2000", "20000", "100000"};
    std::printf("\nrebuild / measuring alone (fastest, median):\n");
    for (const char* Chars : Sizes)
    {
        const std::string Rebuild = std::string("BM_Rebuild/") + Chars;
        const std::string Measure = std::string("BM_MeasureOnly/") + Chars;
        const double MinRebuild = FRatioReporter::Find(Reporter.Mins, Rebuild);
        const double MinMeasure = FRatioReporter::Find(Reporter.Mins, Measure);
        const double MedRebuild = FRatioReporter::Find(Reporter.Medians, Rebuild);
        const double MedMeasure = FRatioReporter::Find(Reporter.Medians, Measure);
        if (MinRebuild > 0 && MinMeasure > 0 && MedRebuild > 0 && MedMeasure > 0)
        {
            std::printf("  %7s chars: %.2f  %.2f\n", Chars, MinRebuild / MinMeasure, MedRebuild / MedMeasure);
        }
    }
    // Linear growth makes the time per character stay put as the text grows.
    std::printf("rebuild time per character over that at 2,000 (fastest):\n");
    const double Base = FRatioReporter::Find(Reporter.Mins, "BM_Rebuild/2000") / 2000.0;
    for (const char* Chars : Sizes)
    {
        const double Time = FRatioReporter::Find(Reporter.Mins, std::string("BM_Rebuild/") + Chars);
        if (Base > 0 && Time > 0)
        {
            std::printf("  %7s chars: %.2f\n", Chars, Time / std::atof(Chars) / Base);
        }
    }
    return 0;
}
