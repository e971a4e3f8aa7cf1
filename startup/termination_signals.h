#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace startup {

// Brings SIGTERM and SIGINT to the event loop, where the program can end as it ends on any other
// close command: each signal calls onSignal there, never in the middle of other work. Where the
// signals cannot be brought to the event loop, it says so on standard error, and both keep the
// system's default: they end the program at once. Windows sends a windowed program no signals: it
// asks it to end through its windows, which Qt turns into close events, so there nothing is
// brought and onSignal is never called. Needs the application object; one at a time.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace startup
