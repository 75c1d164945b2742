// Applying a new MixerState: stream settings, routes and the saved copy.
#pragma once

#include "USBCoreDrv/engine/stream_engine.h"

namespace core {

void GetMixerState(const StreamEngine* engine, pellor::MixerState* out);
// Takes the new record as the current one after fixing what it may not hold; ends by saving.
[[nodiscard]] NTSTATUS ApplyMixerState(StreamEngine* engine, const pellor::MixerState& incoming);

}  // namespace core
