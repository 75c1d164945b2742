// Persistence of the device's MixerState as one binary value of its driver key.
#pragma once

#include "platform/nt/io.h"
#include "shared/mixer_state.h"

namespace core {

struct CoreObject;

// Reads the stored record over `state` (which holds the defaults): a missing or unreadable
// value leaves them, a longer one than the record is refused (STATUS_BUFFER_TOO_SMALL), a
// shorter one replaces only its first bytes. Never fails the start; the result is logged.
[[nodiscard]] NTSTATUS LoadMixerState(CoreObject* core, pellor::MixerState* state);
// Writes the record; failures are logged and returned.
[[nodiscard]] NTSTATUS SaveMixerState(CoreObject* core, const pellor::MixerState& state);

}  // namespace core
