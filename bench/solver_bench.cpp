#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <exception>
#include <string>

#include "korf_instances.h"
#include "pattern_heuristic.h"
#include "solver.h"

// Korf's hundred boards solved one after another on one thread: each length against the published
// one, the positions expanded and the time, then the whole. Run bench/solver_bench in the build
// folder, or give it another file of the same columns. Times are wall-clock; the processor time
// the program used is given beside them, as on shared cores the wall clock also counts the time
// other programs had the core.

namespace {

// Wall-clock and processor seconds since it was made.
class Stopwatch {
public:
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    }
    double ProcessorSeconds() const {
        return static_cast<double>(std::clock() - processorStart_) / CLOCKS_PER_SEC;
    }

private:
    std::chrono::steady_clock::time_point wallStart_ = std::chrono::steady_clock::now();
    std::clock_t processorStart_ = std::clock();
};

int Run(const std::string& path) {
    const auto instances = ReadKorfInstances(path);
    const std::atomic<bool> never{false};

    const Stopwatch build;
    const auto heuristic = PatternHeuristic::Build(never);
    const double buildSeconds = build.Seconds();
    const double buildProcessorSeconds = build.ProcessorSeconds();

    int32_t optimal = 0;
    uint64_t nodes = 0;
    double totalSeconds = 0;
    double slowestSeconds = 0;
    double totalProcessorSeconds = 0;
    double slowestProcessorSeconds = 0;
    std::printf("%-4s %7s %9s %12s %9s %9s\n", "no.", "length", "published", "expanded", "seconds",
                "processor");
    for (const KorfInstance& instance : instances) {
        const Stopwatch solve;
        const ShortestWay way = FindShortestWay(*heuristic, instance.Cells, never);
        const double seconds = solve.Seconds();
        const double processorSeconds = solve.ProcessorSeconds();
        totalSeconds += seconds;
        slowestSeconds = std::max(slowestSeconds, seconds);
        totalProcessorSeconds += processorSeconds;
        slowestProcessorSeconds = std::max(slowestProcessorSeconds, processorSeconds);
        nodes += way.ExpandedNodes;
        const bool solved = way.Outcome == WayOutcome::Found;
        optimal += solved && way.Length() == instance.Optimal ? 1 : 0;
        std::printf("%-4d %7d %9d %12llu %9.3f %9.3f%s\n", instance.Number,
                    solved ? way.Length() : -1, instance.Optimal,
                    static_cast<unsigned long long>(way.ExpandedNodes), seconds, processorSeconds,
                    solved ? "" : ("  refused: " + way.Refusal).c_str());
    }
    std::printf("processor time: total %.2f s, slowest %.3f s, tables built in %.2f s\n",
                totalProcessorSeconds, slowestProcessorSeconds, buildProcessorSeconds);
    const auto count = static_cast<double>(std::max<std::size_t>(instances.size(), 1));
    std::printf(
        "korf100: %d/%zu optimal, total %.2f s, slowest %.3f s, nodes per instance %.0f, tables "
        "%.1f MB built or loaded in %.2f s\n",
        optimal, instances.size(), totalSeconds, slowestSeconds, static_cast<double>(nodes) / count,
        static_cast<double>(heuristic->SizeBytes()) / 1e6, buildSeconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc > 1 ? argv[1] : KorfInstancesPath());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "solver_bench: %s\n", error.what());
        return 1;
    }
}
