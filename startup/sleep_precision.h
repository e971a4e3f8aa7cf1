#pragma once

namespace startup {

// Animations pause a millisecond per step. Left as the system has them, sleeps overshoot: by the
// Linux kernel's default slack of 50 µs, a twentieth of every slide, and by Windows' default
// timer period of 15.6 ms, many times each step. Asks the system for sleeps to the millisecond,
// for as long as the program runs.
void AskForMillisecondSleeps();

}  // namespace startup
