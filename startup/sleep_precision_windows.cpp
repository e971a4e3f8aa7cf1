#include "sleep_precision.h"

#include <timeapi.h>
#include <windows.h>

namespace startup {

// The period returns to the system's default when the process ends.
void AskForMillisecondSleeps() {
    timeBeginPeriod(1);
}

}  // namespace startup
