#include "platform/audioengine/engine_stream.h"

#include "platform/audioengine/format_negotiation.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/pnp_notify.h"

namespace audioengine {

namespace {
constexpr uint32_t kPacketsPerBuffer = 2;
// Room for a render lead of one period plus the driver's FIFO (engine_stream.h).
constexpr uint32_t kPollingPeriodsPerBuffer = 8;
constexpr int64_t kHundredNsPerMs = 10000;
// A packet-mode stream whose notifications stop waits this many periods at a time.
constexpr int64_t kSilentPeriodsPerWait = 20;
}  // namespace

EngineStream::EngineStream(const Endpoint& endpoint, const StreamOptions& options, AudioSource* source, AudioSink* sink)
    : endpoint_(endpoint), options_(options), source_(source), sink_(sink) {
    KeInitializeEvent(&stopEvent_, NotificationEvent, FALSE);
    KeInitializeEvent(&removedEvent_, NotificationEvent, FALSE);
    KeInitializeEvent(&formatEvent_, SynchronizationEvent, FALSE);
    KeInitializeEvent(&packetEvent_, SynchronizationEvent, FALSE);
}

NTSTATUS EngineStream::OpenRender(const Endpoint& endpoint, const StreamOptions& options, AudioSource& source,
                                  std::unique_ptr<EngineStream>* stream) {
    if (endpoint.direction != Direction::Render) return STATUS_INVALID_PARAMETER;
    return Open(std::unique_ptr<EngineStream>(new EngineStream(endpoint, options, &source, nullptr)), stream);
}

NTSTATUS EngineStream::OpenCapture(const Endpoint& endpoint, const StreamOptions& options, AudioSink& sink,
                                   std::unique_ptr<EngineStream>* stream) {
    if (endpoint.direction != Direction::Capture) return STATUS_INVALID_PARAMETER;
    return Open(std::unique_ptr<EngineStream>(new EngineStream(endpoint, options, nullptr, &sink)), stream);
}

NTSTATUS EngineStream::Open(std::unique_ptr<EngineStream> created, std::unique_ptr<EngineStream>* stream) {
    EngineStream& s = *created;
    if (s.options_.periodMs == 0 || (s.options_.containerBits != 16 && s.options_.containerBits != 32))
        return STATUS_INVALID_PARAMETER;
    // Registered before the filter opens, so a removal cannot slip between the two.
    GUID audio = KSCATEGORY_AUDIO;
    NTSTATUS status = IoRegisterPlugPlayNotification(EventCategoryDeviceInterfaceChange, 0, &audio, nullptr,
                                                     &EngineStream::InterfaceChanged, &s, &s.removalNotification_);
    if (NT_SUCCESS(status)) status = pcl::KsFilter::Open(s.endpoint_.wave, &s.filter_);
    KSEVENTDATA* entry;
    if (NT_SUCCESS(status))
        status = s.filter_->enableEvent(KSEVENTSETID_PinCapsChange, KSEVENT_PINCAPS_FORMATCHANGE,
                                        s.endpoint_.streamingPin, &s.formatEvent_, &entry);
    if (NT_SUCCESS(status)) status = s.begin();
    if (!NT_SUCCESS(status)) return status;
    s.thread_ = machine::Scheduler::current().spawn("audioengine " + s.endpoint_.name, [&s] { s.run(); });
    *stream = std::move(created);
    return STATUS_SUCCESS;
}

EngineStream::~EngineStream() {
    stop();
    if (removalNotification_ != nullptr) IoUnregisterPlugPlayNotificationEx(removalNotification_);
}

// Runs in the thread that disabled the interface, inside the device's Plug and Play request:
// it only wakes the stream's thread.
NTSTATUS EngineStream::InterfaceChanged(PVOID notification, PVOID stream) {
    const auto* change = static_cast<const DEVICE_INTERFACE_CHANGE_NOTIFICATION*>(notification);
    auto* s = static_cast<EngineStream*>(stream);
    if (change->Event == GUID_DEVICE_INTERFACE_REMOVAL &&
        nt::NarrowString(*change->SymbolicLinkName) == s->endpoint_.wave.interfacePath)
        KeSetEvent(&s->removedEvent_, IO_NO_INCREMENT, FALSE);
    return STATUS_SUCCESS;
}

void EngineStream::deviceGone() {
    end();
    filter_.reset();  // the last handle: the device's removal may go on
    std::lock_guard lock(reportLock_);
    report_.error = STATUS_DEVICE_REMOVED;
}

void EngineStream::stop() {
    if (!thread_) return;
    KeSetEvent(&stopEvent_, IO_NO_INCREMENT, FALSE);
    machine::Scheduler::current().join(thread_);
    thread_ = {};
}

StreamReport EngineStream::report() const {
    std::lock_guard lock(reportLock_);
    return report_;
}

NTSTATUS EngineStream::begin() {
    KSDATAFORMAT_WAVEFORMATEXTENSIBLE format;
    NTSTATUS status = NegotiateFormat(*filter_, endpoint_.streamingPin, options_.containerBits, &format);
    if (NT_SUCCESS(status)) status = filter_->createPin(endpoint_.streamingPin, &format.DataFormat, &pin_);
    if (!NT_SUCCESS(status)) return status;

    format_ = FormatOf(format);
    periodFrames_ = format_.rateHz * options_.periodMs / 1000;
    bool packet_mode = options_.mode == StreamMode::Packet;
    packets_ = packet_mode ? kPacketsPerBuffer : 0;
    ULONG requested = periodFrames_ * format_.frameBytes() * (packet_mode ? kPacketsPerBuffer : kPollingPeriodsPerBuffer);
    ULONG actual = 0;
    status = pin_->allocateBuffer(requested, packets_, &buffer_, &actual);
    if (NT_SUCCESS(status) && actual != requested) status = STATUS_UNSUCCESSFUL;  // the periods must fit exactly
    if (NT_SUCCESS(status) && packet_mode) status = pin_->registerNotification(&packetEvent_);
    if (!NT_SUCCESS(status)) {
        end();
        return status;
    }
    bufferBytes_ = actual;
    if (NT_SUCCESS(status) && !packet_mode) status = setRenderLead();
    if (!NT_SUCCESS(status)) {
        end();
        return status;
    }
    samples_.resize(size_t{periodFrames_} * kPollingPeriodsPerBuffer * format_.channels);
    nextPacket_ = 0;
    appBytes_ = driverBytes_ = lastOffsetBytes_ = 0;
    if (source_ != nullptr) source_->start(format_);
    if (sink_ != nullptr) sink_->start(format_);
    {
        std::lock_guard lock(reportLock_);
        report_.formats.push_back(format_);
    }
    status = prefill();
    if (NT_SUCCESS(status)) status = pin_->setState(KSSTATE_RUN);
    nextPollTime_ = KeQueryInterruptTime();
    if (NT_SUCCESS(status) && !packet_mode) status = service();  // the first poll moves the first block
    if (!NT_SUCCESS(status)) end();
    return status;
}

void EngineStream::end() {
    if (pin_ == nullptr) return;
    pin_->setState(KSSTATE_STOP);
    pin_.reset();  // unregisters the notification and frees the buffer
    buffer_ = nullptr;
}

void EngineStream::run() {
    // The system's audio engine serves its streams at real-time priority where the system grants
    // it, and carries on without it otherwise.
    machine::Scheduler::current().requestRealTime(true);
    for (;;) {
        PVOID objects[] = {&stopEvent_, &removedEvent_, &formatEvent_, &packetEvent_};
        bool polling = packets_ == 0;
        LARGE_INTEGER timeout;
        if (polling) {
            nextPollTime_ += uint64_t{options_.periodMs} * kHundredNsPerMs;
            timeout.QuadPart = static_cast<LONGLONG>(nextPollTime_);  // absolute
        } else {
            timeout.QuadPart = -kSilentPeriodsPerWait * options_.periodMs * kHundredNsPerMs;
        }
        ULONG count = pin_ != nullptr && !polling ? 4 : 3;
        NTSTATUS wait = KeWaitForMultipleObjects(count, objects, WaitAny, Executive, KernelMode, FALSE,
                                                 pin_ != nullptr ? &timeout : nullptr, nullptr);
        if (wait == STATUS_WAIT_0) break;
        if (wait == STATUS_WAIT_0 + 1) {
            deviceGone();
            return;
        }
        NTSTATUS status = STATUS_SUCCESS;
        if (wait == STATUS_WAIT_0 + 2) {
            end();
            status = begin();
        } else if (pin_ != nullptr && (polling || wait == STATUS_WAIT_0 + 3)) {
            status = service();
        }
        if (!NT_SUCCESS(status)) {
            end();
            std::lock_guard lock(reportLock_);
            report_.error = status;
        }
    }
    end();
}

// Polling render keeps written ahead of the position one period plus the FIFO the driver
// reports: between two of the engine's writes the driver moves at most what the device played
// in that period plus what its FIFO holds.
NTSTATUS EngineStream::setRenderLead() {
    leadBytes_ = 0;
    if (source_ == nullptr) return STATUS_SUCCESS;
    KSRTAUDIO_HWLATENCY latency{};
    NTSTATUS status = pin_->hwLatency(&latency);
    if (!NT_SUCCESS(status)) return status;
    const uint32_t frame = format_.frameBytes();
    const uint64_t lead = uint64_t{periodFrames_} * frame + (latency.FifoSize + frame - 1) / frame * frame;
    if (lead > bufferBytes_) return STATUS_BUFFER_TOO_SMALL;
    leadBytes_ = lead;
    return STATUS_SUCCESS;
}

// Real clients wake a little late and ask for positions and packet counts whenever they like
// (meters, clocks, a UI); the driver must keep its packets and positions right regardless.
// The choices come from the machine's seeded generator, so a seed replays them. Polling mode
// has positions only, and keeps its periods on time.
void EngineStream::irregularQueries() {
    machine::Scheduler& scheduler = machine::Scheduler::current();
    for (uint64_t n = scheduler.random() % 3; n > 0; --n) {
        KSAUDIO_POSITION position;
        KSAUDIO_PRESENTATION_POSITION presented;
        ULONG count;
        switch (scheduler.random() % (source_ != nullptr && packets_ != 0 ? 3 : 1)) {
        case 0: pin_->position(&position); break;
        case 1: pin_->packetCount(&count); break;
        default: pin_->presentationPosition(&presented); break;
        }
    }
}

NTSTATUS EngineStream::service() {
    bool render = source_ != nullptr;
    machine::Scheduler& scheduler = machine::Scheduler::current();
    if (packets_ != 0 && scheduler.random() % 2 == 0) scheduler.sleepFor(machine::Milliseconds(1));
    irregularQueries();
    NTSTATUS status;
    if (packets_ != 0) status = render ? renderPacket() : capturePacket();
    else status = render ? renderPolling() : capturePolling();
    if (NT_SUCCESS(status)) irregularQueries();
    return status;
}

}  // namespace audioengine
