#include "USBCoreDrv/control/core_link.h"

#include <cstring>

#include "USBCoreDrv/core/core_log.h"

namespace core {

using namespace pellor;

namespace {

void InterfaceReference(void* context) { InterlockedIncrement(&static_cast<FdoExtension*>(context)->interfaceUseCount); }
void InterfaceDereference(void* context) { InterlockedDecrement(&static_cast<FdoExtension*>(context)->interfaceUseCount); }

// Channels 2b .. 2b + count - 1 of the endpoint client, each switched.
void SwitchEndpointChannels(StreamEngine* engine, const CoreMessage& m, bool run) {
    for (uint32_t i = 0; i < m.count; ++i) SwitchChannel(engine, CLIENT_ENDPOINT, m.a, 2 * m.b + i, run);
}

void SetFormat(CoreObject* core, CoreMessage* m) {
    StreamEngine* engine = core->engine;
    auto* result = reinterpret_cast<uint32_t*>(&m->q);
    if (engine == nullptr) {
        *result = static_cast<uint32_t>(STATUS_INVALID_DEVICE_STATE);
        return;
    }
    uint32_t width_selector = static_cast<uint32_t>(m->p >> 32);
    if (AnyChannelOn(engine)) {
        if (m->b != core->status->sampleRate) {
            core->status->rateChangeRefused = 1;
            *result = static_cast<uint32_t>(STATUS_INVALID_DEVICE_REQUEST);
            return;
        }
    } else {
        SetSampleRate(engine, m->b, width_selector == 3);
    }
    *result = static_cast<uint32_t>(STATUS_SUCCESS);  // both directions always run 3-byte samples
}

void SetChannelRing(StreamEngine* engine, const CoreMessage& m) {
    if (m.a >= kDirectionCount) return;
    for (uint32_t i = 0; i < m.count; ++i) {
        uint32_t channel = 2 * m.b + i;
        if (channel >= kChannelsPerClient) return;
        __atomic_store_n(&engine->clientRings[m.a][channel], reinterpret_cast<ClientRing*>(m.p), __ATOMIC_RELEASE);
    }
}

void RegisterPositionCallback(CoreObject* core, const CoreMessage& m) {
    if (m.a >= kDirectionCount || m.c >= kPositionCallbacks) return;
    PositionCallback& entry = core->positionCallbacks[m.a][m.c];
    entry.accumulator = m.b;
    entry.period = m.b;
    entry.tag = m.p;
    entry.function = reinterpret_cast<void (*)(ULONG, void*, ULONG)>(m.q);
    entry.context = reinterpret_cast<void*>(m.r);
}

}  // namespace

void FillCoreLink(FdoExtension* fdo, ULONG child_index, CoreLinkInterface* link) {
    link->Size = sizeof(CoreLinkInterface);
    link->Version = 1;
    link->Context = fdo;
    link->InterfaceReference = InterfaceReference;
    link->InterfaceDereference = InterfaceDereference;
    link->MessageDisPatch = MessageDisPatch;
    link->coreObject = fdo->core;
    link->childIndex = child_index;
    link->startRate = fdo->startRate;
    link->ready = 1;
    InterfaceReference(fdo);
}

void MessageDisPatch(void* core_object, uint32_t type, CoreMessage* m) {
    auto* core = static_cast<CoreObject*>(core_object);
    StreamEngine* engine = core->engine;
    switch (type) {
    case MSG_REGISTER_NOTIFY:
        if (m->a < 2 && m->b < 16 && m->c < 16) core->notifications[m->a][m->b][m->c] = {m->q != 0, m->p, m->q};
        return;
    case MSG_SET_STREAM_TAG:
        if (m->a < 16) {
            std::memcpy(&core->streamTags[m->a][0], &m->c, sizeof(uint64_t));  // the u64 at 0x08: c and count
            core->streamTags[m->a][1] = m->p;
        }
        return;
    case MSG_NOP:
        return;
    case MSG_START_CHANNELS:
        if (engine != nullptr) SwitchEndpointChannels(engine, *m, true);
        return;
    case MSG_STOP_CHANNELS:
        if (engine == nullptr) return;
        if (m->a == 4) ResetPeriods(engine, false);
        else SwitchEndpointChannels(engine, *m, false);
        return;
    case MSG_SET_FORMAT:
        SetFormat(core, m);
        return;
    case MSG_GET_FORMAT:
        m->count = engine != nullptr ? core->status->sampleRate : 0;
        m->c = 0;
        m->b = 0;
        return;
    case MSG_GET_BUFFER_FRAMES:
        m->a = core->status == nullptr ? kBufferFramesDefault : engine != nullptr ? core->status->bufferFrames : 0;
        return;
    case MSG_GET_ZERO:
        m->c = 0;
        return;
    case MSG_GET_CHANNEL_COUNTS:
        m->a = kUsbChannels;
        m->b = kUsbChannels;
        return;
    case MSG_GET_CONTAINER_BITS:
        m->a = 32;
        m->b = 32;
        return;
    case MSG_TAKE_FRESH_FLAG:
        m->a = core->fresh;
        core->fresh = FALSE;
        return;
    case MSG_SET_SAMPLE_RATE:
        if (engine != nullptr) SetSampleRate(engine, m->a, m->b != 0);  // b: force a restart
        return;
    case MSG_SET_CHANNEL_RING:
        if (engine != nullptr) SetChannelRing(engine, *m);
        return;
    case MSG_REGISTER_POSITION_CALLBACK:
        RegisterPositionCallback(core, *m);
        return;
    default:
        CORE_LOG("No address in MessageDisPatch %i\n", static_cast<int>(type));
        return;
    }
}

}  // namespace core
