#pragma once
// SummaryReporter: the console report of a benchmark run, keeping each benchmark's real time per
// iteration and its counters so that the run can close with a summary of ratios (figures measured in one
// run hold on any machine, where absolute times do not). With repetitions, the median is kept.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    /// Plain counters after the times (as the stock report prints them), coloured on a terminal.
    SummaryReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    struct Result {
        double realTime = 0.0;  // in the benchmark's time unit
        std::string unit;
        std::map<std::string, double> counters;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !median) continue;
            const std::string name = r.run_name.function_name;
            if (!median && medians_.count(name)) continue;
            if (median) medians_[name] = true;
            Result& out = results_[name];
            out.realTime = r.GetAdjustedRealTime();
            out.unit = benchmark::GetTimeUnitString(r.time_unit);
            out.counters.clear();
            for (const auto& [key, c] : r.counters)
                out.counters[key] = c.value;
        }
    }

    /// The result of the benchmark named `name`, or nullptr when it did not run.
    const Result* Find(const std::string& name) const {
        const auto it = results_.find(name);
        return it == results_.end() ? nullptr : &it->second;
    }

  private:
    std::map<std::string, Result> results_;
    std::map<std::string, bool> medians_;
};

/// Runs the benchmarks named on the command line with `reporter`, then `summary`.
template <typename Summary>
int RunWithSummary(int argc, char** argv, Summary&& summary) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    summary(static_cast<const SummaryReporter&>(reporter));
    std::fflush(stdout);
    return 0;
}

}  // namespace bench
