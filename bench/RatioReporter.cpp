// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace kerbloom::bench {
namespace {

// A console reporter that also keeps each benchmark's adjusted real time by name, for the ratios
// to look up.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Only iteration runs are kept, so aggregates such as mean or median never overwrite them.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

} // namespace

int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios)
{
    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    int failed = 0;
    for (const Ratio& r : ratios) {
        const auto n = reporter.seconds.find(r.numerator);
        const auto d = reporter.seconds.find(r.denominator);
        // A ratio whose benchmark did not run, for example one left out by a filter, is neither
        // printed nor counted as failed.
        if (n == reporter.seconds.end() || d == reporter.seconds.end())
            continue;
        // The times are in each benchmark's own unit, so both benchmarks of a ratio need the same
        // Unit.
        const double ratio = n->second / d->second;
        const bool met = r.atMost ? ratio <= r.goal : ratio >= r.goal;
        failed += met ? 0 : 1;
        std::printf("ratio %-60s %8.3f  (goal %s %.2f: %s)\n", r.label.c_str(), ratio, r.atMost ? "<=" : ">=", r.goal,
                    met ? "met" : "NOT met");
    }
    // A single unmet goal makes the exit code 1.
    return failed == 0 ? 0 : 1;
}

} // namespace kerbloom::bench
