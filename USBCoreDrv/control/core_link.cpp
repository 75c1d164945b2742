#include "USBCoreDrv/control/core_link.h"

#include <utility>

#include "USBCoreDrv/core/core_log.h"

namespace core {

using namespace pellor;

namespace {

// A holder's reference counts while the link is open; once the child's removal closed it, what
// was held has been given back and a holder's late release (a port-class driver may release
// the interface only after its device's removal has reached the child) changes nothing.
void ChangeUseCount(FdoExtension* fdo, LONG change) {
    KIRQL irql;
    KeAcquireSpinLock(&fdo->linkLock, &irql);
    if (!fdo->linkClosed) fdo->interfaceUseCount += change;
    KeReleaseSpinLock(&fdo->linkLock, irql);
}

void InterfaceReference(void* context) { ChangeUseCount(static_cast<FdoExtension*>(context), 1); }
void InterfaceDereference(void* context) { ChangeUseCount(static_cast<FdoExtension*>(context), -1); }

// Channels 2b .. 2b + count - 1 of the endpoint client, each switched; a range that does not fit
// is ignored whole.
void SwitchEndpointChannels(StreamEngine* engine, const link::ChannelRange& m, bool run) {
    if (m.firstChannel() + m.count() > kChannelsPerClient) return;
    for (uint32_t i = 0; i < m.count(); ++i)
        SwitchChannel(engine, CLIENT_ENDPOINT, m.direction(), static_cast<ULONG>(m.firstChannel() + i), run);
}

// While any channel runs only the running rate is accepted; otherwise the rate is set and its
// outcome reported (a rate outside the table or one the device refused is a failure).
void SetFormat(CoreObject* core, CoreMessage* message) {
    link::FormatRequest m(*message);
    StreamEngine* engine = core->engine;
    if (engine == nullptr) {
        m.setResult(STATUS_INVALID_DEVICE_STATE);
        return;
    }
    if (AnyChannelOn(engine)) {
        if (m.rate() != engine->sampleRate) {
            core->status->rateChangeRefused = 1;
            m.setResult(STATUS_INVALID_DEVICE_REQUEST);
            return;
        }
        m.setResult(STATUS_SUCCESS);  // both directions always run 3-byte samples
        return;
    }
    m.setResult(SetSampleRate(engine, m.rate(), m.widthSelector() == 3));
}

// The whole range is checked, and the ring's header, before any channel changes.
void SetChannelRing(StreamEngine* engine, const link::ChannelRange& m) {
    if (m.direction() >= kDirectionCount || m.firstChannel() + m.count() > kChannelsPerClient) return;
    auto* ring = reinterpret_cast<ClientRing*>(m.ring());
    if (ring != nullptr && ring->channels == 0) return;
    for (uint32_t i = 0; i < m.count(); ++i)
        StoreShared(engine->clientRings[m.direction()][m.firstChannel() + i], ring);
}

// The entry changes under the direction's lock, which the completion that calls it holds.
void RegisterPositionCallback(CoreObject* core, const link::PositionRegistration& m) {
    if (m.direction() >= kDirectionCount || m.entry() >= kPositionCallbacks) return;
    StreamEngine* engine = core->engine;
    KSPIN_LOCK* lock = m.direction() == DIR_CAPTURE ? &engine->captureLock : &engine->playbackLock;
    KIRQL irql;
    KeAcquireSpinLock(lock, &irql);
    PositionCallback& entry = core->positionCallbacks[m.direction()][m.entry()];
    entry.accumulator = m.periodFrames();
    entry.period = m.periodFrames();
    entry.tag = m.tag();
    entry.function = reinterpret_cast<void (*)(ULONG, void*, ULONG)>(m.function());
    entry.context = reinterpret_cast<void*>(m.context());
    KeReleaseSpinLock(lock, irql);
}

// The queries: the endpoint driver asks them from its position and packet queries, which port
// class may call at DISPATCH_LEVEL, and from its control paths while a rate change may be under
// way. They are answered from what the control paths publish (the engine is the core object's
// for its whole life), never waiting for the control lock. False for any other message.
bool AnswerQuery(CoreObject* core, uint32_t type, CoreMessage* m) {
    const StreamEngine* engine = core->engine;
    switch (type) {
    case MSG_NOP:
        return true;
    case MSG_GET_FORMAT:
        link::FormatReply(*m).set(engine != nullptr ? LoadShared(engine->sampleRate) : 0);
        return true;
    case MSG_GET_BUFFER_FRAMES:
        link::ValueReply(*m).set(engine != nullptr ? LoadShared(engine->periodFrames) : 0);
        return true;
    case MSG_GET_ZERO:
        link::ValueReply(*m).setZero();
        return true;
    case MSG_GET_CHANNEL_COUNTS:
        link::ValueReply(*m).setPair(kUsbChannels, kUsbChannels);
        return true;
    case MSG_GET_CONTAINER_BITS:
        link::ValueReply(*m).setPair(32, 32);
        return true;
    default:
        return false;
    }
}

// Every other message is a control path: PASSIVE_LEVEL, under the control lock, which serialises
// it with user-mode commands and Plug and Play (the endpoint driver never sends one from inside
// one of the core's own control paths).
void ControlPathMessage(CoreObject* core, uint32_t type, CoreMessage* m) {
    PAGED_CODE();
    ControlLockScope control(&core->fdo->controlLock);
    StreamEngine* engine = core->engine;
    switch (type) {
    case MSG_REGISTER_NOTIFY: {
        link::NotifyRegistration r(*m);
        if (r.group() < 2 && r.stream() < 16 && r.index() < 16)
            core->notifications[r.group()][r.stream()][r.index()] = {r.context() != 0, r.function(), r.context()};
        return;
    }
    case MSG_SET_STREAM_TAG: {
        link::StreamTag tag(*m);
        if (tag.index() < 16) {
            core->streamTags[tag.index()][0] = tag.first();
            core->streamTags[tag.index()][1] = tag.second();
        }
        return;
    }
    case MSG_START_CHANNELS:
        if (engine != nullptr) SwitchEndpointChannels(engine, link::ChannelRange(*m), true);
        return;
    case MSG_STOP_CHANNELS:
        if (engine == nullptr) return;
        if (link::ChannelRange(*m).direction() == link::ChannelRange::kResetPeriods) ResetPeriods(engine, false);
        else SwitchEndpointChannels(engine, link::ChannelRange(*m), false);
        return;
    case MSG_SET_FORMAT:
        SetFormat(core, m);
        return;
    case MSG_TAKE_FRESH_FLAG:
        link::ValueReply(*m).set(std::exchange(core->fresh, BOOLEAN{FALSE}));
        return;
    case MSG_SET_SAMPLE_RATE:
        // The message has no result field: a rate that failed leaves the one that runs, which
        // MSG_GET_FORMAT reports.
        if (engine != nullptr)
            LogIfFailed(SetSampleRate(engine, link::RateRequest(*m).rate(), link::RateRequest(*m).force()), "SetSampleRate");
        return;
    case MSG_SET_CHANNEL_RING:
        if (engine != nullptr) SetChannelRing(engine, link::ChannelRange(*m));
        return;
    case MSG_REGISTER_POSITION_CALLBACK:
        if (engine != nullptr) RegisterPositionCallback(core, link::PositionRegistration(*m));
        return;
    default:
        CORE_LOG("No address in MessageDisPatch %i\n", static_cast<int>(type));
        return;
    }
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
    KIRQL irql;
    KeAcquireSpinLock(&fdo->linkLock, &irql);
    fdo->linkClosed = FALSE;  // the child is (again) in use
    fdo->interfaceUseCount += 1;
    KeReleaseSpinLock(&fdo->linkLock, irql);
}

void CloseCoreLink(FdoExtension* fdo) {
    KIRQL irql;
    KeAcquireSpinLock(&fdo->linkLock, &irql);
    fdo->linkClosed = TRUE;
    fdo->interfaceUseCount = 0;
    KeReleaseSpinLock(&fdo->linkLock, irql);
}

bool CoreLinkHeld(FdoExtension* fdo) {
    KIRQL irql;
    KeAcquireSpinLock(&fdo->linkLock, &irql);
    bool held = fdo->interfaceUseCount > 0;
    KeReleaseSpinLock(&fdo->linkLock, irql);
    return held;
}

void MessageDisPatch(void* core_object, uint32_t type, CoreMessage* m) {
    auto* core = static_cast<CoreObject*>(core_object);
    if (!AnswerQuery(core, type, m)) ControlPathMessage(core, type, m);
}

}  // namespace core
