#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "board.h"
#include "solver.h"

// Looks for the shortest way home on a thread of its own, so that the clock, the banner and the
// slides never wait for it. The thread and the solver's tables are made at the first search and
// kept for the run; until then the program holds nothing of them. What is found comes back in the
// event loop of the thread that made the search.
class HintSearch {
public:
    using Found = std::function<void(const Solution& way)>;

    // `context`, which outlives this, receives the results in its thread.
    explicit HintSearch(QObject* context);
    // Cancels what runs and waits for the thread, which stops within milliseconds.
    ~HintSearch();
    HintSearch(const HintSearch&) = delete;
    HintSearch& operator=(const HintSearch&) = delete;

    // Starts looking for the board's shortest way in place of any search under way; `found` runs
    // once it is found, unless Cancel or another search came first.
    void Find(const Board& board, Found found);
    // The same for the board after a move on a board whose way was found: a move along the way
    // leaves the rest of it, any other a board one move nearer or further.
    void FindAfterMove(const Solution& before, int32_t clickedTile, const Board& after,
                       Found found);
    // The search under way is dropped: its result never comes.
    void Cancel();
    // A search was started and has neither come back nor been cancelled.
    bool Searching() const { return searching_; }

private:
    using Search =
        std::function<Solution(const PatternHeuristic& tables, const std::atomic<bool>& cancel)>;
    struct Job {
        Search search;
        Found found;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };

    void Start(Search search, Found found);
    void Work();

    QObject* context_;
    std::shared_ptr<std::atomic<bool>> cancelled_;  // the search last started
    bool searching_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> next_;
    // Only the program's end stops the tables' build: a new game wants the same tables.
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};
