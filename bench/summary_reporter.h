#pragma once
// SummaryReporter: the report of a benchmark run, keeping each benchmark's real time per iteration and its
// counters so that the run can close with a summary of ratios (figures measured in one run hold on any
// machine, where absolute times do not). With repetitions, the median is kept. What it shows goes through
// the library's own reporter for the run's flags (`--benchmark_format=json` prints JSON only): the summary
// then goes to stderr, so that stdout stays the format tools read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class SummaryReporter : public benchmark::BenchmarkReporter {
  public:
    /// Shows the runs through `display`, the library's reporter for the flags (it outlives this one).
    explicit SummaryReporter(benchmark::BenchmarkReporter& display) : display_(display) {}

    struct Result {
        double realTime = 0.0;  // in the benchmark's time unit
        std::string unit;
        std::map<std::string, double> counters;
    };

    bool ReportContext(const Context& context) override { return display_.ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        display_.ReportRuns(runs);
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

    void Finalize() override { display_.Finalize(); }

    /// The result of the benchmark named `name`, or nullptr when it did not run.
    const Result* Find(const std::string& name) const {
        const auto it = results_.find(name);
        return it == results_.end() ? nullptr : &it->second;
    }

  private:
    benchmark::BenchmarkReporter& display_;
    std::map<std::string, Result> results_;
    std::map<std::string, bool> medians_;
};

/// Runs the benchmarks named on the command line, then `summary(reporter, out)`: `out` is stdout under the
/// console format, else stderr.
template <typename Summary>
int RunWithSummary(int argc, char** argv, Summary&& summary) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The library keeps the reporter it makes for the flags.
    benchmark::BenchmarkReporter* display = benchmark::CreateDefaultDisplayReporter();
    SummaryReporter reporter(*display);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::FILE* out = dynamic_cast<benchmark::ConsoleReporter*>(display) ? stdout : stderr;
    std::fflush(stdout);
    summary(static_cast<const SummaryReporter&>(reporter), out);
    std::fflush(out);
    return 0;
}

}  // namespace bench
