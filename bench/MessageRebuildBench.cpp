// The whole rebuild of a message (segments, lines, pages, justification and widgets, then the frame's
// garbage collection of the widgets it replaced) with the FreeType measurer, beside measuring the same
// text alone, piece by piece as the layout measures it, in the same run. The figures that matter are the
// ratios printed at the end: rebuild over measuring, and how both grow from 2,000 to 20,000 characters.
#include "QuelvanDialogueMsgTextBlock.h"

#include "media/FontMeasure.h"

#include <benchmark/benchmark.h>

#include <cstdio>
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
BENCHMARK(BM_Rebuild)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_MeasureOnly)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration (the median when repeated) to print the ratios after the table.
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
            if (R.run_type == Run::RT_Aggregate && R.aggregate_name == "median")
            {
                Times[Name] = R.GetAdjustedRealTime();
                Medians[Name] = true;
            }
            else if (R.run_type == Run::RT_Iteration && !Medians[Name])
            {
                Times[Name] = R.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(Runs);
    }
    double Time(const char* Name) const
    {
        const auto Found = Times.find(Name);
        return Found == Times.end() ? 0.0 : Found->second;
    }
    std::map<std::string, double> Times;
    std::map<std::string, bool> Medians;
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

    const double Rebuild2k = Reporter.Time("BM_Rebuild/2000");
    const double Rebuild20k = Reporter.Time("BM_Rebuild/20000");
    const double Measure2k = Reporter.Time("BM_MeasureOnly/2000");
    const double Measure20k = Reporter.Time("BM_MeasureOnly/20000");
    if (Rebuild2k > 0 && Rebuild20k > 0 && Measure2k > 0 && Measure20k > 0)
    {
        std::printf("\nrebuild / measuring alone:  2,000 chars %.2f   20,000 chars %.2f\n",
                    Rebuild2k / Measure2k, Rebuild20k / Measure20k);
        std::printf("growth from 2,000 to 20,000: rebuild x%.2f   measuring x%.2f\n", Rebuild20k / Rebuild2k,
                    Measure20k / Measure2k);
    }
    return 0;
}
