// The whole segment build of a 2,000-character message with about 50 elements, beside pugixml parsing
// the same text in the same run, so the figure that matters is the ratio between the two.
#include "QuelvanDialogueMsgTextBlock.h"
#include "xml/XmlFile.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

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

void BM_SegmentBuild(benchmark::State& State)
{
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = NewObject<UQuelvanDialogueMsgTextBlock>();
    FQuelvanDialogueSegmentInfoStyle Whisper;
    Whisper.StyleName = FName("Whisper");
    Whisper.FontSize = {18};
    Block->SegmentStyleList = {Whisper};
    Block->Text = FText::FromString(Message());
    for (auto _ : State)
    {
        Block->BuildSegmentInfoList();
        benchmark::DoNotOptimize(Block->GetSegmentInfoList().data());
    }
    State.counters["chars"] = double(Message().Len());
    State.counters["segments"] = double(Block->GetSegmentInfoList().size());
}
BENCHMARK(BM_SegmentBuild);

void BM_PugixmlParse(benchmark::State& State)
{
    const std::string Wrapped = "<text>" + Message().ToUtf8() + "</text>";
    for (auto _ : State)
    {
        pugi::xml_document Doc;
        benchmark::DoNotOptimize(Doc.load_buffer(Wrapped.data(), Wrapped.size()));
    }
}
BENCHMARK(BM_PugixmlParse);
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
BENCHMARK(BM_XmlOnly);
} // namespace
