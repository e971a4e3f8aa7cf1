/*
 * Runs searches on one worker thread and brings a way back in two steps: the worker stores it in a
 * slot under the mutex and posts an event, and the Waker, on the context's thread, has Deliver
 * take it out. A new search replaces a job still waiting and raises the flag of the one before it.
 * Start, Cancel and Deliver share searching_ and cancelled_ without a lock, so they must run on
 * one thread, the context's.
 */
#include "way_finder.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

#include "pattern_heuristic.h"

namespace {

// The tests' holds, for every finder.
std::mutex holdMutex;
std::condition_variable holdReleased;
// Guarded by holdMutex. A count, because holds may overlap: with two alive, the end of one leaves
// 1 and the workers keep waiting.
int holds = 0;

}  // namespace

WayFinder::Hold::Hold() {
    const std::lock_guard lock(holdMutex);
    ++holds;
}

WayFinder::Hold::~Hold() {
    {
        const std::lock_guard lock(holdMutex);
        --holds;
    }
    holdReleased.notify_all();
}

// Woken by a bare event, never read here: nothing of the result rides on Qt's queue.
class WayFinder::Waker : public QObject {
public:
    Waker(WayFinder& finder, QObject* context) : QObject(context), finder_(finder) {}

protected:
    void customEvent(QEvent*) override { finder_.Deliver(); }

private:
    WayFinder& finder_;
};

WayFinder::WayFinder(QObject* context, Found found)
    : waker_(std::make_unique<Waker>(*this, context)), found_(std::move(found)) {}

WayFinder::~WayFinder() {
    Cancel();
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    {
        // Taken, so that a worker waiting for a hold to end cannot miss the stop.
        const std::lock_guard lock(holdMutex);
    }
    holdReleased.notify_all();
    // The worker posts to waker_ and locks mutex_, so it must be over before the members are
    // destroyed.
    if (worker_.joinable()) {
        worker_.join();
    }
}

void WayFinder::Find(const Board& board) {
    Start([board](const PatternHeuristic& tables, const std::atomic<bool>& cancel) {
        return FindShortestWay(tables, board, cancel);
    });
}

void WayFinder::FindAfterDetour(const ShortestWay& before, const Board& after) {
    Start([before, after](const PatternHeuristic& tables, const std::atomic<bool>& cancel) {
        return FindShortestWayAfterDetour(tables, before, after, cancel);
    });
}

void WayFinder::Cancel() {
    if (cancelled_) {
        *cancelled_ = true;
    }
    searching_ = false;
}

void WayFinder::Start(Search search) {
    Cancel();
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    searching_ = true;
    {
        const std::lock_guard lock(mutex_);
        next_ = Job{std::move(search), cancelled_};
    }
    wake_.notify_one();
    // A worker started only now misses the notification above, but its wait finds the job already
    // there.
    if (!worker_.joinable()) {
        worker_ = std::thread([this] { Work(); });
    }
}

void WayFinder::Work() {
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
        // A job cancelled during this wait still goes on to its search, which then starts with the
        // flag raised.
        if (!AwaitRelease()) {
            return;
        }
        const PatternHeuristic* tables = PatternHeuristic::Shared(stopping_);
        if (!tables) {
            return;
        }
        ShortestWay way = job.search(*tables, *job.cancelled);
        if (way.Outcome == WayOutcome::Cancelled) {
            continue;
        }
        {
            const std::lock_guard lock(mutex_);
            result_ = Result{std::move(way), std::move(job.cancelled)};
        }
        // Posted only once the result is stored: an earlier event could find the slot empty, and
        // nothing would fetch the result afterwards.
        QCoreApplication::postEvent(waker_.get(), new QEvent(QEvent::User));
    }
}

// False when the program ends first.
bool WayFinder::AwaitRelease() {
    std::unique_lock lock(holdMutex);
    holdReleased.wait(lock, [this] { return holds == 0 || stopping_; });
    return !stopping_;
}

// Whether the search was cancelled meanwhile is known for certain only here, on the thread that
// cancels.
void WayFinder::Deliver() {
    std::optional<Result> result;
    {
        const std::lock_guard lock(mutex_);
        // Emptied as it is read: if a second result replaces the first before either event is
        // handled, the first event takes the second result and the other finds nothing.
        result = std::exchange(result_, std::nullopt);
    }
    if (result && !*result->cancelled) {
        // Cleared before found_ runs, which may start another search and set it again. The lock is
        // already released, since that search would take the same mutex.
        searching_ = false;
        found_(result->way);
    }
}
