/*
 * Runs one search at a time on one worker thread. The owning thread puts a job into a one-place
 * slot, where it replaces a job not yet taken; the worker takes it, solves it and queues a call
 * that brings the outcome back. Owner and job share a cancel flag, which is handed to the solver
 * and also silences a call already queued.
 */
#include "hint_search.h"

#include <utility>

#include "pattern_heuristic.h"

HintSearch::HintSearch(QObject* context) : context_(context) {}

HintSearch::~HintSearch() {
    // A call still queued checks the flag raised here before it touches this object, which may be
    // gone by then.
    Cancel();
    {
        // Set under the mutex, or the worker could test its condition, miss the change and sleep
        // through the notification.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void HintSearch::Find(const Board& board, Found found) {
    Start([board](const PatternHeuristic& tables,
                  const std::atomic<bool>& cancel) { return Solve(tables, board, cancel); },
          std::move(found));
}

void HintSearch::FindAfterMove(const Solution& before, int32_t clickedTile, const Board& after,
                               Found found) {
    Start(
        [before, clickedTile, after](const PatternHeuristic& tables,
                                     const std::atomic<bool>& cancel) {
            return SolveAfterMove(tables, before, clickedTile, after, cancel);
        },
        std::move(found));
}

void HintSearch::Cancel() {
    if (cancelled_) {
        *cancelled_ = true;
    }
    searching_ = false;
}

void HintSearch::Start(Search search, Found found) {
    Cancel();
    // A new flag for each search: lowering the old one would revive the search just cancelled.
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    searching_ = true;
    {
        const std::lock_guard lock(mutex_);
        next_ = Job{std::move(search), std::move(found), cancelled_};
    }
    wake_.notify_one();
    if (!worker_.joinable()) {
        worker_ = std::thread([this] { Work(); });
    }
}

void HintSearch::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || next_; });
            if (stopping_) {
                return;
            }
            job = std::move(*next_);
            next_.reset();
        }
        const PatternHeuristic* tables = PatternHeuristic::Shared(stopping_);
        if (!tables) {
            return;
        }
        Solution way = job.search(*tables, *job.cancelled);
        if (way.Outcome == SolveOutcome::Cancelled) {
            continue;
        }
        // Whether it was cancelled meanwhile is known for certain only on the receiving thread.
        QMetaObject::invokeMethod(
            context_,
            [this, way = std::move(way), found = std::move(job.found),
             cancelled = std::move(job.cancelled)] {
                if (!*cancelled) {
                    // Cleared first, so that found may start another search without its mark being
                    // lost.
                    searching_ = false;
                    found(way);
                }
            },
            Qt::QueuedConnection);
    }
}
