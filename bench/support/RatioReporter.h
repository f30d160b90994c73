#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report, keeping each benchmark's time per iteration (the median when repeated), so that a
// program can print the ratios of benchmarks measured in the same run after the table.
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
    // 0 for a benchmark that did not run.
    double Time(const char* Name) const
    {
        const auto Found = Times.find(Name);
        return Found == Times.end() ? 0.0 : Found->second;
    }

private:
    std::map<std::string, double> Times;
    std::map<std::string, bool> Medians;
};

// Runs the benchmarks the command line selects, reporting through Reporter; false (with a message) for an
// argument it does not know.
inline bool RunBenchmarks(int argc, char** argv, FRatioReporter& Reporter)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return false;
    }
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return true;
}
