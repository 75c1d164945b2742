// Ctrl-C and SIGTERM for long runs: the first asks the run to stop at its next step (the tool
// then keeps what it did and says so); a second ends the program at once.
#pragma once

namespace tools {

void CatchStopSignals();
bool StopRequested();
// Asks the run to stop, as a signal would (for tests of what a tool keeps).
void RequestStop();

}  // namespace tools
