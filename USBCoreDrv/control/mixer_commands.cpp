// GROUP_MIXER: the panel's commands.
#include "USBCoreDrv/control/control_dispatch.h"
#include "USBCoreDrv/engine/mixer_apply.h"
#include "USBCoreDrv/settings/settings.h"
#include "USBCoreDrv/shared_memory/shared_buffers.h"

namespace core {

using namespace pellor;

namespace {

// The state travels after the message in the request's buffer, whose length the dispatch
// checked (StateMessage).
MixerState& StateAfter(ControlMessage* message) { return reinterpret_cast<StateMessage*>(message)->state; }

[[nodiscard]] NTSTATUS GetState(CoreObject* core, ControlMessage* message) {
    StateAfter(message) = core->engine != nullptr ? core->engine->mixer : DefaultMixerState();
    return STATUS_SUCCESS;
}

[[nodiscard]] NTSTATUS SetState(CoreObject* core, ControlMessage* message) {
    return core->engine != nullptr ? ApplyMixerState(core->engine, StateAfter(message)) : STATUS_SUCCESS;
}

bool AnyPhysicalChannelRunning(const StreamEngine* engine) {
    // The -1 asks about both directions at once.
    for (ULONG client = 0; client < kClientCount; ++client)
        if (ClientHasPhysicalChannelRunning(engine, client, -1)) return true;
    return false;
}

[[nodiscard]] NTSTATUS SetBufferSizeCommand(CoreObject* core, const ControlMessage* message) {
    ULONG frames = message->u32(msg::kBufferFrames);
    StreamEngine* engine = core->engine;
    if (message->u32(msg::kBufferFlag) == 1 && engine != nullptr && AnyPhysicalChannelRunning(engine))
        return STATUS_INVALID_PARAMETER;
    if (frames < kBufferFramesMin) return STATUS_INVALID_PARAMETER;
    return engine != nullptr ? SetBufferSize(engine, frames) : STATUS_SUCCESS;
}

// 1 if the client runs one of channels 0-3 in the direction; for a client above 3, the number
// (index + 1) of the first client running any in either direction.
ULONG QueryStreaming(const StreamEngine* engine, ULONG client, LONG direction) {
    if (engine == nullptr) return 0;
    // The client is unsigned, so a -1 from the caller arrives as a very large number and also
    // takes this search. If client 2 is the first one running, the answer is 3, which leaves 0
    // free to mean that none is.
    if (client >= kClientCount) {
        for (ULONG c = 0; c < kClientCount; ++c)
            if (ClientHasPhysicalChannelRunning(engine, c, -1)) return c + 1;
        return 0;
    }
    return ClientHasPhysicalChannelRunning(engine, client, direction) ? 1 : 0;
}

}  // namespace

NTSTATUS HandleMixerCommand(CoreObject* core, ControlMessage* message, FILE_OBJECT* caller) {
    switch (message->command()) {
    case MIXER_GET_STATE:
        return GetState(core, message);
    case MIXER_SET_STATE:
        return SetState(core, message);
    case MIXER_MAP_STATUS:
        return MapStatus(core, STATUS_SLOT_PANEL, message, caller);
    case MIXER_SET_BUFFER_SIZE:
        return SetBufferSizeCommand(core, message);
    case MIXER_GET_BUFFER_SIZE:
        message->setU32(msg::kBufferFrames, core->engine != nullptr ? core->engine->periodFrames : kBufferFramesDefault);
        return STATUS_SUCCESS;
    case MIXER_SET_RATE_EVENT:
        return SetEventSlot(core, EVENT_RATE_CHANGED, message->u64(msg::kMixerEvent), caller);
    case MIXER_APPLY_AND_SAVE: {
        NTSTATUS status = SetState(core, message);
        // A failed save is logged there and, as every save, does not fail the command: the state runs.
        if (NT_SUCCESS(status) && core->engine != nullptr) static_cast<void>(SaveMixerState(core, core->engine->mixer));
        return status;
    }
    case MIXER_QUERY_STREAMING:
        message->setU32(msg::kQueryResult,
                        QueryStreaming(core->engine, message->u32(msg::kQueryClient), message->i32(msg::kQueryDirection)));
        return STATUS_SUCCESS;
    case MIXER_SET_REMOVAL_EVENT:
        return SetEventSlot(core, EVENT_DEVICE_REMOVED, message->u64(msg::kMixerEvent), caller);
    case MIXER_STOP_STREAMING:
        if (core->engine != nullptr) StopStreaming(core->engine);
        return STATUS_SUCCESS;
    case 6: case 8: case 17: case 18: case 19: case 20:  // accepted, no effect
        return STATUS_SUCCESS;
    default:
        return STATUS_INVALID_PARAMETER;
    }
}

}  // namespace core
