// Persistence of the device's MixerState in its driver key.
#pragma once

#include "platform/nt/io.h"
#include "shared/mixer_state.h"

namespace core {

struct CoreObject;

// Writes the record as the device's settings value; failures are logged and returned.
NTSTATUS SaveMixerState(CoreObject* core, const pellor::MixerState& state);

}  // namespace core
