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
// event loop of the context's thread. It crosses under the finder's own mutex, and the event that
// wakes that thread carries nothing: Qt's queue locks out of ThreadSanitizer's sight, which would
// take a result carried in it for a data race.
class WayFinder {
public:
    using Found = std::function<void(const ShortestWay& way)>;

    // `context`, which outlives this, receives what is found in its thread, through `found`.
    WayFinder(QObject* context, Found found);
    // Cancels what runs and waits for the thread, which stops within milliseconds.
    ~WayFinder();
    WayFinder(const WayFinder&) = delete;
    WayFinder& operator=(const WayFinder&) = delete;

    // Starts looking for the board's shortest way in place of any search under way; what it finds
    // comes, unless Cancel or another search comes first.
    void Find(const Board& board);
    // The same for a board one move off the way found before, which the search starts from.
    void FindAfterDetour(const ShortestWay& before, const Board& after);
    // The search under way is dropped: its result never comes.
    void Cancel();
    // A search was started and has neither come back nor been cancelled.
    bool Searching() const { return searching_; }

    // While one lives, no search starts: tests see what the player sees while the way is looked
    // for, however fast the search would be.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

private:
    using Search =
        std::function<ShortestWay(const PatternHeuristic& tables, const std::atomic<bool>& cancel)>;
    using CancelFlag = std::shared_ptr<std::atomic<bool>>;
    struct Job {
        Search search;
        CancelFlag cancelled;
    };
    struct Result {
        ShortestWay way;
        CancelFlag cancelled;
    };
    class Waker;

    void Start(Search search);
    void Work();
    bool AwaitRelease();
    // On the context's thread, woken by the worker: hands on the last result unless cancelled.
    void Deliver();

    // A child of the context, so in its thread; its end drops a wake-up not yet delivered.
    std::unique_ptr<Waker> waker_;
    Found found_;
    CancelFlag cancelled_;  // the search last started
    bool searching_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> next_;
    // Only the last result counts: the one before it was cancelled by the search after it.
    std::optional<Result> result_;
    // Only the program's end stops the tables' build: a new game wants the same tables.
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};
