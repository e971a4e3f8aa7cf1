/*
 * Drops the callback and leaves notifier_ null; the QSocketNotifier include lets unique_ptr's
 * deleter compile.
 */
#include "termination_signals.h"

#include <QSocketNotifier>

namespace startup {

TerminationSignals::TerminationSignals(std::function<void()>) {}

TerminationSignals::~TerminationSignals() = default;

}  // namespace startup
