// GROUP_ASIO: the ASIO driver's commands.
#include "USBCoreDrv/control/control_dispatch.h"
#include "USBCoreDrv/shared_memory/shared_buffers.h"

namespace core {

using namespace pellor;

namespace {

// One bit for each channel of the client, from bit 0 up.
constexpr ULONG kAsioChannelBits = (1u << kChannelsPerClient) - 1;

// Switches each ASIO channel named in the mask of one direction.
void SwitchAsioChannels(StreamEngine* engine, ULONG direction, ULONG mask, bool run) {
    // Mask bits at or above kChannelsPerClient are not looked at, so a caller may pass a mask with
    // extra bits.
    for (ULONG channel = 0; channel < kChannelsPerClient; ++channel)
        if (mask & (1u << channel)) SwitchChannel(engine, CLIENT_ASIO, direction, channel, run);
}

[[nodiscard]] NTSTATUS SwitchChannelsWide(CoreObject* core, ControlMessage* message) {
    ULONG mask = message->u32(msg::kWideMask);
    bool run = message->u32(msg::kRunFlag) != 0;
    if (StreamEngine* engine = core->engine) {
        SwitchAsioChannels(engine, DIR_PLAYBACK, mask & 0xFFFF, run);
        SwitchAsioChannels(engine, DIR_CAPTURE, mask >> 16, run);
    }
    message->setU32(msg::kRunFlag, 0);
    return STATUS_SUCCESS;
}

[[nodiscard]] NTSTATUS SwitchChannels(CoreObject* core, ControlMessage* message) {
    ULONG playback = message->u32(msg::kPlaybackMask) & kAsioChannelBits;
    ULONG capture = message->u32(msg::kCaptureMask) & kAsioChannelBits;
    bool run = message->u32(msg::kRunFlag) != 0;
    if (StreamEngine* engine = core->engine) {
        SwitchAsioChannels(engine, DIR_PLAYBACK, playback, run);
        SwitchAsioChannels(engine, DIR_CAPTURE, capture, run);
        if (run) {
            StoreShared(engine->channelMask[CLIENT_ASIO][DIR_PLAYBACK], playback);
            StoreShared(engine->channelMask[CLIENT_ASIO][DIR_CAPTURE], capture);
            SignalEventSlot(core, EVENT_ASIO_PERIOD);
        }
    }
    message->setU32(msg::kRunFlag, 0);
    return STATUS_SUCCESS;
}

}  // namespace

void StopAsioClient(CoreObject* core) {
    if (StreamEngine* engine = core->engine) {
        for (ULONG direction : {DIR_PLAYBACK, DIR_CAPTURE}) {
            // The stored mask has to be read before it is zeroed, or no channel would be switched
            // off. A second call finds zero and switches nothing.
            SwitchAsioChannels(engine, direction, LoadShared(engine->channelMask[CLIENT_ASIO][direction]), false);
            StoreShared(engine->channelMask[CLIENT_ASIO][direction], ULONG{0});
        }
    }
    core->status->asioHeartbeat = 0;
}

// The commands that drive the ASIO client's channels, rings and period event: only the process
// that holds the shared block (or any, while none does) sends them.
bool DrivesAsioClient(uint32_t command) {
    return command == ASIO_SET_PERIOD_EVENT || command == ASIO_SWITCH_CHANNELS_WIDE || command == ASIO_SWITCH_CHANNELS ||
           command == ASIO_RESET_PERIODS;
}

NTSTATUS HandleAsioCommand(CoreObject* core, ControlMessage* message, FILE_OBJECT* caller) {
    StreamEngine* engine = core->engine;
    if (DrivesAsioClient(message->command()) && !CallerMayDriveAsio()) return STATUS_ACCESS_DENIED;
    switch (message->command()) {
    case ASIO_SET_PERIOD_EVENT:
        return SetEventSlot(core, EVENT_ASIO_PERIOD, message->u64(msg::kPeriodEvent), caller);
    case ASIO_SET_SAMPLE_RATE:
        return engine != nullptr ? SetSampleRate(engine, message->u32(msg::kAsioRate), true) : STATUS_SUCCESS;
    case ASIO_SWITCH_CHANNELS_WIDE:
        return SwitchChannelsWide(core, message);
    case ASIO_ALLOCATE_SHARED:
        return AsioAllocateShared(core, message, caller);
    case ASIO_SWITCH_CHANNELS:
        return SwitchChannels(core, message);
    case ASIO_RESET_PERIODS:
        if (engine != nullptr) ResetPeriods(engine, message->u32(msg::kRunFlag) != 0);
        return STATUS_SUCCESS;
    case ASIO_GET_HEARTBEAT:
        message->setU32(msg::kRunFlag,
                        engine != nullptr && AnyAsioChannelOn(engine) ? core->status->asioHeartbeat : 0);
        return STATUS_SUCCESS;
    case ASIO_READ_FLAG:
        message->setU32(msg::kRunFlag, 0);
        return STATUS_SUCCESS;
    case ASIO_MAP_STATUS:
        return MapStatus(core, STATUS_SLOT_ASIO, message, caller);
    case ASIO_SET_CHANNEL_RING:
        return AsioSetChannelRing(core, message);
    case 3: case 10:  // accepted, no effect
        return STATUS_SUCCESS;
    default:
        return STATUS_INVALID_PARAMETER;
    }
}

}  // namespace core
