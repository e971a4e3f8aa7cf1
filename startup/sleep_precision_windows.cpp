#include "sleep_precision.h"

// windows.h first: timeapi.h uses its types without including it.
#include <windows.h>

#include <timeapi.h>

namespace startup {

// The period returns to the system's default when the process ends.
void AskForMillisecondSleeps() {
    timeBeginPeriod(1);
}

}  // namespace startup
