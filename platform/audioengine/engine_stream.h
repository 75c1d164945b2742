// One endpoint stream of the audio engine: it negotiates a format, opens the WaveRT pin with a
// cyclic buffer in packet mode (notification events, SetWritePacket, GetReadPacket) or polling
// mode (positions), and moves an application's audio through it on a machine thread of its
// own, once per period. A format-change event on the pin stops the stream, renegotiates and
// starts it again. When the filter's interface goes (the device stopped or was unplugged) the
// stream closes its pin and filter, as the Windows engine does on that notice, so the device's
// removal can complete, and ends with STATUS_DEVICE_REMOVED. The thread blocks only on KEVENT
// waits, so it runs in simulated time.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/audioengine/application.h"
#include "platform/audioengine/endpoints.h"
#include "platform/machine/scheduler.h"

namespace audioengine {

enum class StreamMode { Packet, Polling };

struct StreamOptions {
    StreamMode mode = StreamMode::Packet;
    uint16_t containerBits = 32;  // preferred sample container: 16, or 32 with 24 valid bits
    uint32_t periodMs = 10;       // one packet, or the time between two polls
};

struct StreamReport {
    std::vector<StreamFormat> formats;  // every format the stream ran in, in order
    uint64_t frames = 0;                // moved between the application and the buffer
    uint64_t glitches = 0;              // packets missed, or buffer the engine fell behind on
    uint64_t presentedFrames = 0;       // render packet mode: the driver's presentation position
    NTSTATUS error = STATUS_SUCCESS;    // the failure that stopped streaming, if any;
                                        // STATUS_DEVICE_REMOVED once the device went
};

class EngineStream {
public:
    // Opens and runs a stream on a render endpoint with `source`, or on a capture endpoint
    // with `sink`; the application must outlive the stream. Fails with the status of the
    // negotiation or of the pin, or STATUS_INVALID_PARAMETER for the wrong direction.
    static NTSTATUS OpenRender(const Endpoint& endpoint, const StreamOptions& options, AudioSource& source,
                               std::unique_ptr<EngineStream>* stream);
    static NTSTATUS OpenCapture(const Endpoint& endpoint, const StreamOptions& options, AudioSink& sink,
                                std::unique_ptr<EngineStream>* stream);
    ~EngineStream();  // stop(), and no more removal notices
    EngineStream(const EngineStream&) = delete;
    EngineStream& operator=(const EngineStream&) = delete;

    // Stops the thread and closes the pin; the report stays readable.
    void stop();
    StreamReport report() const;

private:
    EngineStream(const Endpoint& endpoint, const StreamOptions& options, AudioSource* source, AudioSink* sink);
    static NTSTATUS Open(std::unique_ptr<EngineStream> created, std::unique_ptr<EngineStream>* stream);

    NTSTATUS begin();  // negotiate, create the pin, allocate, prefill, run
    void end();        // stop and close the pin
    void deviceGone();  // close the pin and the filter
    static NTSTATUS InterfaceChanged(PVOID notification, PVOID stream);
    void run();        // the stream's thread
    NTSTATUS service();
    void irregularQueries();  // a few position and packet queries at no fixed time
    // stream_transport.cpp: one period's work per mode and direction.
    NTSTATUS setRenderLead();  // polling: from the driver's reported FIFO
    NTSTATUS prefill();
    NTSTATUS renderPacket();
    NTSTATUS capturePacket();
    NTSTATUS renderPolling();
    NTSTATUS capturePolling();
    void renderInto(uint64_t offset_bytes, uint32_t frames);
    void captureFrom(uint64_t offset_bytes, uint32_t frames);
    void countGlitches(uint64_t glitches);

    Endpoint endpoint_;
    StreamOptions options_;
    AudioSource* source_;
    AudioSink* sink_;
    std::unique_ptr<pcl::KsFilter> filter_;  // closed by the stream's thread once the device went
    KEVENT stopEvent_;
    KEVENT removedEvent_;  // the filter's interface went
    PVOID removalNotification_ = nullptr;
    KEVENT formatEvent_;  // KSEVENT_PINCAPS_FORMATCHANGE on the host pin
    KEVENT packetEvent_;  // the buffer's notification, packet mode
    machine::ThreadHandle thread_;

    // The open pin; touched only by the thread that runs the stream.
    std::unique_ptr<pcl::KsPin> pin_;
    StreamFormat format_;
    uint8_t* buffer_ = nullptr;
    uint32_t bufferBytes_ = 0;
    uint32_t packets_ = 0;       // per buffer; 0 in polling mode
    uint32_t periodFrames_ = 0;
    uint32_t nextPacket_ = 0;    // render: the next to write; capture: the next to read
    uint64_t appBytes_ = 0;      // polling: linear buffer position of the engine's side
    uint64_t driverBytes_ = 0;   // polling: linear buffer position of the driver's side
    uint64_t lastOffsetBytes_ = 0;
    uint64_t leadBytes_ = 0;     // polling render: how far ahead of the position the engine writes
    uint64_t nextPollTime_ = 0;  // polling: machine time in 100 ns units
    std::vector<int32_t> samples_;

    mutable std::mutex reportLock_;
    StreamReport report_;
};

}  // namespace audioengine
