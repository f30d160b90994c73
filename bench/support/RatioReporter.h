#pragma once

// A console reporter that keeps each benchmark's time per iteration (the median and the fastest repetition
// when repeated, else its one run as both) and its counters, so that a benchmark's main can print the
// ratios of benchmarks measured in the same run after the table.
#include "core/Log.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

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
                // With only the aggregates reported, the counters come from the median.
                if (R.aggregate_name == "median")
                {
                    for (const auto& [Counter, Value] : R.counters)
                    {
                        Counters[Name][Counter] = double(Value);
                    }
                }
            }
            else if (R.run_type == Run::RT_Iteration)
            {
                for (const auto& [Counter, Value] : R.counters)
                {
                    Counters[Name][Counter] = double(Value);
                }
                if (!Repeated[Name])
                {
                    Medians[Name] = Mins[Name] = R.GetAdjustedRealTime();
                }
            }
        }
        ConsoleReporter::ReportRuns(Runs);
    }
    double Median(const std::string& Name) const { return Find(Medians, Name); }
    double Min(const std::string& Name) const { return Find(Mins, Name); }
    double Counter(const std::string& Name, const std::string& Counter) const
    {
        const auto Found = Counters.find(Name);
        return Found == Counters.end() ? 0.0 : Find(Found->second, Counter);
    }

private:
    static double Find(const std::map<std::string, double>& Values, const std::string& Name)
    {
        const auto Found = Values.find(Name);
        return Found == Values.end() ? 0.0 : Found->second;
    }
    std::map<std::string, double> Medians;
    std::map<std::string, double> Mins;
    std::map<std::string, bool> Repeated;
    std::map<std::string, std::map<std::string, double>> Counters;
};

// The statistic "min" for repeated runs: the repetition least disturbed by other work on the machine.
inline double FastestRepetition(const std::vector<double>& Values)
{
    return Values.empty() ? 0.0 : *std::min_element(Values.begin(), Values.end());
}

// Runs the benchmarks of the program named on its command line with the reporter; false when the command
// line has arguments the library does not know.
inline bool RunBenchmarks(int argc, char** argv, FRatioReporter& Reporter)
{
    FLog::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return false;
    }
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return true;
}
