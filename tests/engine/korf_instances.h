#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "solvability.h"

// Korf's hundred random boards with their published shortest lengths (tests/data/korf100.tsv),
// read by the solver's tests and its benchmark.
struct KorfInstance {
    int32_t Number = 0;
    int32_t Optimal = 0;
    ReadingCells Cells{};  // in this game's goal
};

// The instances of the file at `path`, in its order; throws std::runtime_error naming the line
// that cannot be read.
std::vector<KorfInstance> ReadKorfInstances(const std::string& path);

// The file in the source tree.
std::string KorfInstancesPath();
