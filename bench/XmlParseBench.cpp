// Parsing a document whose elements and attributes all have names of their own, beside a document of
// the same shape and size whose elements share one name, in the same run. What matters is how the rows
// grow from 1,000 to 110,000 elements: by about the same factor for both while names are found by
// hashing (each distinct name costs one more entry and allocation, so that row stays a few times the
// other), and by the square of the size for distinct names if each one scanned every name seen so far.
#include "xml/XmlFile.h"

#include <benchmark/benchmark.h>

namespace
{
FString MakeDocument(int32 Elements, bool bDistinct)
{
    std::string Text = "<text>";
    for (int32 I = 0; I < Elements; ++I)
    {
        // Names of one length either way, so both documents are the same size.
        char Name[16];
        std::snprintf(Name, sizeof(Name), "n%07d", bDistinct ? I : 0);
        Text += std::string("<") + Name + " a" + (Name + 1) + "='v'/>";
    }
    Text += "</text>";
    return FString(Text);
}

void Parse(benchmark::State& State, bool bDistinct)
{
    const FString Document = MakeDocument(int32(State.range(0)), bDistinct);
    for (auto _ : State)
    {
        FXmlFile Xml(Document, EConstructMethod::ConstructFromBuffer);
        benchmark::DoNotOptimize(Xml.GetRootNode());
    }
    State.counters["chars"] = double(Document.Len());
}

void BM_XmlDistinctNames(benchmark::State& State)
{
    Parse(State, true);
}
BENCHMARK(BM_XmlDistinctNames)->Arg(1000)->Arg(11000)->Arg(110000)->Unit(benchmark::kMillisecond);

void BM_XmlOneName(benchmark::State& State)
{
    Parse(State, false);
}
BENCHMARK(BM_XmlOneName)->Arg(1000)->Arg(11000)->Arg(110000)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
