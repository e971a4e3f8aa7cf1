#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "korf_instances.h"
#include "pattern_heuristic.h"
#include "solver.h"

// Korf's hundred boards solved one after another on one thread: each length against the published
// one, the positions expanded and the time, then the whole. Run bench/solver_bench in the build
// folder, or give it another file of the same columns.

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

int Run(const std::string& path) {
    const auto instances = ReadKorfInstances(path);
    const std::atomic<bool> never{false};

    const auto buildStart = Clock::now();
    const auto heuristic = PatternHeuristic::Build(never);
    const double buildSeconds = SecondsSince(buildStart);

    int32_t optimal = 0;
    uint64_t nodes = 0;
    double totalSeconds = 0;
    double slowestSeconds = 0;
    std::printf("%-4s %7s %9s %12s %9s\n", "no.", "length", "published", "expanded", "seconds");
    for (const KorfInstance& instance : instances) {
        const auto start = Clock::now();
        const Solution solution = Solve(*heuristic, instance.Cells, never);
        const double seconds = SecondsSince(start);
        totalSeconds += seconds;
        slowestSeconds = std::max(slowestSeconds, seconds);
        nodes += solution.ExpandedNodes;
        const bool solved = solution.Outcome == SolveOutcome::Solved;
        optimal += solved && solution.Length() == instance.Optimal ? 1 : 0;
        std::printf("%-4d %7d %9d %12llu %9.3f%s\n", instance.Number,
                    solved ? solution.Length() : -1, instance.Optimal,
                    static_cast<unsigned long long>(solution.ExpandedNodes), seconds,
                    solved ? "" : ("  refused: " + solution.Refusal).c_str());
    }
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
