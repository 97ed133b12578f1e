#pragma once
// A Google Benchmark reporter that keeps the console table and remembers each benchmark's real
// time per iteration, so a benchmark's main can print its figures and ratio at the end.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class BenchRecorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    // Nanoseconds per iteration of the named benchmark; 0 when it did not run.
    double Get(const std::string& name) const {
        auto it = nanoseconds.find(name);
        return it == nanoseconds.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> nanoseconds;
};
