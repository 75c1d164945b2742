// The panel's first steps as a program of the machine, through the Win32 calls and the device
// access library only, in the calling thread's process. Kept apart from the demo's machine-side
// code, which sees kernel headers.
#pragma once

#include "shared/mixer_state.h"

namespace demo {

// Finds and opens the core, reads what its status block shows, reads and changes the settings,
// and shows how bad requests are refused.
void TalkAsThePanel();

// The core's settings record as the panel reads and writes it; false when the core cannot be
// reached or refuses.
bool ReadMixerState(pellor::MixerState* state);
bool WriteMixerState(const pellor::MixerState& state);

}  // namespace demo
