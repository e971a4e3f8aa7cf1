/*
 * Parses a text table of boards into records, passing over empty lines, lines that begin with #
 * and the first line after those, which holds the column names. A line that does not parse throws,
 * so the caller gets the whole table or nothing.
 */
#include "korf_instances.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::vector<KorfInstance> ReadKorfInstances(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error(path + ": cannot be opened");
    }
    std::vector<KorfInstance> instances;
    std::string line;
    bool columnNamesRead = false;
    // Skipped lines are counted too, so the number in an error is the line's place in the file.
    for (int32_t lineNumber = 1; std::getline(file, line); ++lineNumber) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (!columnNamesRead) {
            columnNamesRead = true;
            continue;
        }
        // The number, the length, the cells as published, the cells in this game's goal.
        std::istringstream fields(line);
        KorfInstance instance;
        // Read only to move the stream on to the cells that are kept.
        ReadingCells published{};
        fields >> instance.Number >> instance.Optimal;
        for (int32_t& cell : published) {
            fields >> cell;
        }
        for (int32_t& cell : instance.Cells) {
            fields >> cell;
        }
        // A failed extraction makes the later ones fail too, so one check covers the whole line.
        if (!fields) {
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": not an instance");
        }
        instances.push_back(instance);
    }
    return instances;
}

std::string KorfInstancesPath() {
    return KVADRELKA_KORF_INSTANCES;
}
