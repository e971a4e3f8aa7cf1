/*
 * Cuts the calling thread's timer slack to 1 ns, which threads it starts later inherit.
 */
#include "sleep_precision.h"

#include <sys/prctl.h>

namespace startup {

void AskForMillisecondSleeps() {
    prctl(PR_SET_TIMERSLACK, 1UL);
}

}  // namespace startup
