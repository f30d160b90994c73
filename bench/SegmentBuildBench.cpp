// The whole segment build of a 2,000-character message with about 50 elements, beside pugixml parsing
// the same text in the same run, so the figure that matters is the ratio between the two, printed at the
// end (from the fastest and from the median repetition when repeated), with the allocations of a build.
#include "AllocationCounter.h"
#include "QuelvanDialogueMsgTextBlock.h"
#include "RatioReporter.h"
#include "xml/XmlFile.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <chrono>
#include <cstdio>

namespace
{
FString MakeMessage()
{
    FString Text;
    int32 Elements = 0;
    while (Text.Len() < 1900)
    {
        Text += FString("The lantern flickered as the caravan crossed the dunes; ");
        Text += FString("<text color='#FFCC00' speed='0.02'>golden sand</text> drifted, ");
        Text += FString("<text style='Whisper' ruby.text='かぜ'>wind &amp; dust</text>");
        Text += FString(" <a href='?topic=dunes&amp;id=7'><text>dunes</text></a><br/>");
        Elements += 5;
    }
    Text += FString("<p/>");
    benchmark::DoNotOptimize(Elements);
    return Text;
}

const FString& Message()
{
    static const FString M = MakeMessage();
    return M;
}

// A block with the message and the style it names, built once.
TObjectPtr<UQuelvanDialogueMsgTextBlock> MakeBlock()
{
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = NewObject<UQuelvanDialogueMsgTextBlock>();
    FQuelvanDialogueSegmentInfoStyle Whisper;
    Whisper.StyleName = FName("Whisper");
    Whisper.FontSize = {18};
    Block->SegmentStyleList = {Whisper};
    Block->Text = FText::FromString(Message());
    Block->BuildSegmentInfoList();
    return Block;
}

void BM_SegmentBuild(benchmark::State& State)
{
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = MakeBlock();
    const int64 Before = GetNumAllocations();
    int64 Builds = 0;
    for (auto _ : State)
    {
        Block->BuildSegmentInfoList();
        benchmark::DoNotOptimize(Block->GetSegmentInfoList().data());
        ++Builds;
    }
    State.counters["allocs_per_build"] = double(GetNumAllocations() - Before) / double(Builds);
    State.counters["chars"] = double(Message().Len());
    State.counters["segments"] = double(Block->GetSegmentInfoList().size());
}
BENCHMARK(BM_SegmentBuild)->ComputeStatistics("min", FastestRepetition);

void BM_PugixmlParse(benchmark::State& State)
{
    const std::string Wrapped = "<text>" + Message().ToUtf8() + "</text>";
    for (auto _ : State)
    {
        pugi::xml_document Doc;
        benchmark::DoNotOptimize(Doc.load_buffer(Wrapped.data(), Wrapped.size()));
    }
}
BENCHMARK(BM_PugixmlParse)->ComputeStatistics("min", FastestRepetition);
// Both in turn, each timed on its own, so that whatever else the machine runs weighs on both alike: the
// ratio of the two sums is the figure least disturbed by other work.
void BM_SegmentBuildOverPugixml(benchmark::State& State)
{
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = MakeBlock();
    const std::string Wrapped = "<text>" + Message().ToUtf8() + "</text>";
    using FClock = std::chrono::steady_clock;
    FClock::duration Build{};
    FClock::duration Pugi{};
    for (auto _ : State)
    {
        const FClock::time_point Start = FClock::now();
        Block->BuildSegmentInfoList();
        benchmark::DoNotOptimize(Block->GetSegmentInfoList().data());
        const FClock::time_point Middle = FClock::now();
        {
            pugi::xml_document Doc;
            benchmark::DoNotOptimize(Doc.load_buffer(Wrapped.data(), Wrapped.size()));
        }
        Pugi += FClock::now() - Middle;
        Build += Middle - Start;
    }
    State.counters["ratio"] = double(Build.count()) / double(Pugi.count());
}
BENCHMARK(BM_SegmentBuildOverPugixml)->ComputeStatistics("min", FastestRepetition);
} // namespace

namespace
{
// The parse alone, to show how the build divides between parsing and making segments.
void BM_XmlOnly(benchmark::State& State)
{
    const FString Wrapped = FString("<text>") + Message() + FString("</text>");
    for (auto _ : State)
    {
        FXmlFile Xml(Wrapped, EConstructMethod::ConstructFromBuffer);
        benchmark::DoNotOptimize(Xml.GetRootNode());
    }
}
BENCHMARK(BM_XmlOnly)->ComputeStatistics("min", FastestRepetition);
} // namespace

int main(int argc, char** argv)
{
    FRatioReporter Reporter;
    if (!RunBenchmarks(argc, argv, Reporter))
    {
        return 1;
    }
    const double MinBuild = Reporter.Min("BM_SegmentBuild");
    const double MinPugi = Reporter.Min("BM_PugixmlParse");
    const double MedBuild = Reporter.Median("BM_SegmentBuild");
    const double MedPugi = Reporter.Median("BM_PugixmlParse");
    if (MinBuild > 0 && MinPugi > 0 && MedBuild > 0 && MedPugi > 0)
    {
        std::printf("\nsegments / pugixml (fastest, median): %.2f  %.2f, %.1f allocations a build\n",
                    MinBuild / MinPugi, MedBuild / MedPugi,
                    Reporter.Counter("BM_SegmentBuild", "allocs_per_build"));
    }
    if (const double InTurn = Reporter.Counter("BM_SegmentBuildOverPugixml", "ratio"); InTurn > 0)
    {
        std::printf("segments / pugixml timed in turn in the same iterations (median): %.2f\n", InTurn);
    }
    return 0;
}
