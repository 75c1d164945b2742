// The panel's first steps as a program of the machine, through the Win32 calls and the device
// access library only. Kept apart from the demo's machine-side code, which sees kernel headers.
#pragma once

namespace demo {

// Finds and opens the core, reads what its status block shows, reads and changes the settings,
// and shows how bad requests are refused.
void TalkAsThePanel();

}  // namespace demo
