#pragma once

#include <functional>
#include <memory>

namespace startup {

// Brings the system's requests to end the program to the event loop, where the program can end as
// it ends on any other close command: each calls onRequest there, never in the middle of other
// work. On Linux they are SIGTERM and SIGINT. Where the
// signals cannot be brought to the event loop, it says so on standard error, and both keep the
// system's default: they end the program at once. Windows sends a windowed program no signals;
// its request to end comes when the session ends, as a message to the program's windows, and
// onRequest is called for it. Windows ends the process once that message has been handled, so the
// program then ends at once, with status 0. Needs the application object; one at a time.
class TerminationRequests {
public:
    explicit TerminationRequests(std::function<void()> onRequest);
    ~TerminationRequests();
    TerminationRequests(const TerminationRequests&) = delete;
    TerminationRequests& operator=(const TerminationRequests&) = delete;

private:
    // What brings the request to the event loop: a socket notifier on Linux, a filter of the
    // windows' messages on Windows.
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace startup
