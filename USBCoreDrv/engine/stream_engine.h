// The per-device streaming engine: two isochronous streams that run without a break while the
// device is started, the schedule that sizes playback packets from what capture measured, the
// two period rings between the 1 ms USB rhythm and the clients' period, and the control
// operations that commands and child messages call.
#pragma once

#include <atomic>

#include "USBCoreDrv/device/usb_requests.h"
#include "platform/usb/urb.h"
#include "shared/mixer_state.h"
#include "shared/rings.h"
#include "shared/shared_status.h"

namespace core {

struct CoreObject;
struct SampleBlocks;
struct StreamEngine;

inline constexpr ULONG kPacketsPerTransfer = 8;       // one per 125 us microframe
inline constexpr ULONG kCaptureSlotBytes = 312;       // 26 frames, the largest packet taken
inline constexpr ULONG kTransferBytes = kPacketsPerTransfer * kCaptureSlotBytes;  // 2,496
inline constexpr ULONG kCaptureTransfers = 10;        // capture keeps ten in flight
inline constexpr ULONG kMaxTransfers = kCaptureTransfers;  // playback keeps at most kUsbBufferCountMax
static_assert(pellor::kUsbBufferCountMax <= kMaxTransfers);
inline constexpr ULONG kPacketFrameFifoEntries = 128;
inline constexpr ULONG kPeriodBytesPerFrame = 16;     // four 32-bit samples
inline constexpr UCHAR kCaptureInterface = 2;
inline constexpr UCHAR kPlaybackInterface = 3;
inline constexpr UCHAR kStreamingAlternate = 2;       // four channels of 3-byte samples
inline constexpr ULONG kPipesPerInterface = 4;

// One transfer slot: its IRP and URB, reused for every round trip of the slot.
struct IsoTransfer {
    ULONG slot;
    IRP* irp;
    URB* urb;
    UCHAR* buffer;
    ULONG length;      // bytes of a playback transfer
    ULONG frames;      // frames in this transfer
    ULONG nextFrames;  // frames planned for the following playback transfer
    ULONG packetOffsets[kPacketsPerTransfer];
    struct UsbStream* stream;
};

// One running direction.
struct UsbStream {
    StreamEngine* engine;
    ULONG direction;
    LONG outstanding;  // transfers owned by the USB stack: interlocked, control reads it with LoadShared
    KEVENT idle;       // signalled by the completion that retires the last transfer
    USBD_PIPE_INFORMATION pipe;
    IsoTransfer* transfers[kMaxTransfers];
    ULONG transferCount;
};

// The pipes an interface has at its selected alternate setting.
struct InterfacePipes {
    ULONG count;
    USBD_PIPE_INFORMATION pipes[kPipesPerInterface];
};

// A ring of whole periods: the ClientRing layout over a buffer of its own.
struct PeriodRing {
    pellor::ClientRing ring;  // element = one period
    UCHAR* storage;
    ULONG storageBytes;
};

inline constexpr ULONG kMaxPacketFrames = kCaptureSlotBytes / pellor::kUsbBytesPerFrame;  // 26
inline constexpr ULONG kNoAsioMix = 0xFFFFFFFF;  // asioFirstMix before the ASIO client's first period

// Who touches the engine, and what guards each field:
//  - control paths (user-mode commands, child messages, start, stop, removal, resume) at
//    PASSIVE_LEVEL, one at a time under the FDO's control lock ("control" below);
//  - the capture completion routine at DISPATCH_LEVEL under captureLock;
//  - the playback completion routine at DISPATCH_LEVEL under playbackLock.
// A control path changes what a completion reads only while the streams are stopped, under that
// direction's spin lock, or with one release store the completion reads with an acquire load
// (LoadShared/StoreShared below: channel masks, ring pointers, flags).
struct StreamEngine {
    // Fixed from creation to destruction.
    CoreObject* core;
    DEVICE_OBJECT* lowerDevice;    // top of the USB stack below the core
    DevicePipe devicePipe;         // the same stack for control requests, with the control lock's latch
    pellor::SharedStatus* status;  // published values for user mode, which can write it: never read back
    UCHAR* transferBlock;
    UCHAR* transferBuffers[pellor::kDirectionCount][kMaxTransfers];
    KSPIN_LOCK captureLock;
    KSPIN_LOCK playbackLock;
    const SampleBlocks* blocks;  // the data path's loops, chosen for this processor

    // Control; the data path reads them while streams run, so they change only while the
    // streams are stopped (ConfigureEngine) or, for the mixer, under both spin locks.
    pellor::MixerState mixer;      // the current settings record
    // Also read by the endpoint driver's queries without the control lock (LoadShared), at up
    // to DISPATCH_LEVEL: control writes them with StoreShared.
    ULONG sampleRate;              // Hz, always a kSampleRateTable entry
    ULONG periodFrames;            // frames per period, kBufferFramesMin..kBufferFramesMax
    InterfacePipes interfacePipes[kPlaybackInterface + 1];  // by interface number
    // Written by control only (StoreShared); the completions of either direction read them
    // (AnyStreamLive) while the other direction starts or stops.
    UsbStream* captureStream;
    UsbStream* playbackStream;
    IRP* irps[pellor::kDirectionCount][kMaxTransfers];
    BOOLEAN streaming;
    BOOLEAN stopGuard;         // a stop of this engine is under way
    BOOLEAN levelsNeedResend;  // a level request failed; all are sent at the next apply
    uint32_t asioPendingRead[pellor::kChannelsPerClient];  // playback completion: frames taken this period

    // Control writes, completions read: LoadShared/StoreShared only.
    ULONG channelMask[pellor::kClientCount][pellor::kDirectionCount];  // bit n: channel n on
    // The endpoint driver's rings per direction and channel (clients 0 and 1 share them).
    pellor::ClientRing* clientRings[pellor::kDirectionCount][pellor::kChannelsPerClient];
    // The ASIO driver's rings, kernel addresses inside the shared block, whose bounds every use
    // of a ring is checked against (user mode writes the headers at any time). The block is
    // set before a ring is published and cleared after every ring is detached and both spin
    // locks were passed.
    pellor::SharedRing* asioRings[pellor::kDirectionCount][pellor::kChannelsPerClient];
    uint8_t* asioBlock;
    uint64_t asioBlockBytes;
    BOOLEAN stopping;       // streams are going: completions retire their transfers
    BOOLEAN captureAlive;   // cleared by the capture completion that retires the last transfer
    BOOLEAN playbackAlive;  // cleared by the playback completion that retires the last transfer

    // Routing: a FIFO of entries per bus [client][channel]. Capture completion writes, playback
    // reads; control resets them while no channel of the bus runs.
    int32_t* routeBuses;
    uint8_t busWriteIndex[pellor::kClientCount][pellor::kChannelsPerClient];
    uint8_t busReadIndex[pellor::kClientCount][pellor::kChannelsPerClient];

    // Schedule. The packet-frame FIFO is single-producer (capture) single-consumer (playback),
    // its indices published with release stores; the rest is under playbackLock.
    ULONG nominalFrames;     // sampleRate / 8000
    ULONG nominalRemainder;  // sampleRate mod 8000
    ULONG nominalAccumulator;
    pellor::ClientRing packetFrameFifo;  // frames per microframe measured on capture
    ULONG packetFrameStorage[kPacketFrameFifoEntries];
    ULONG plannedPacketFrames[kPacketsPerTransfer];  // each at most kMaxPacketFrames
    ULONG plannedTransferFrames;
    ULONG playbackEventFrames;
    ULONG playbackPeriodFrames;
    ULONG periodsThisTransfer;
    LONG mixDebt;  // frames

    // Data path, each under its direction's spin lock (control takes the lock to reset them).
    PeriodRing capturePeriods;     // captureLock
    ULONG captureFill;             // captureLock: frames written into the capture period being filled
    BOOLEAN captureStarting;       // captureLock: the stream's first capture transfer is still to come
    ULONG captureEventFrames;      // captureLock
    BOOLEAN capturePeriodReady;    // captureLock
    // Frames of the capture stream, from the next period delivered on, that each of the
    // endpoint's capture channels is owed: what the core already held (the period being filled,
    // periods not yet delivered) when the channel started while the streams ran, converted
    // before its start for whoever ran then. Its ring skips them or gets silence for them
    // (capture_delivery.cpp).
    ULONG captureHeldAtStart[pellor::kChannelsPerClient];  // captureLock
    PeriodRing playbackPeriods;    // playbackLock
    ULONG playbackPos;             // playbackLock: frames sent from the playback period being read
    BOOLEAN playbackPeriodNeeded;  // playbackLock

    // The periods of both streams, numbered from the stream's start and never shifted while it
    // runs, so that a capture period and a mix a fixed count later always lie the same frames
    // apart (shared/asio_schedule.h).
    ULONG capturePeriodsDelivered;  // captureLock
    ULONG periodsMixed;             // playbackLock
    // The capture stream is squared with the DAC once, after the packet `captureSquarePacket`
    // (microframes since the stream's first packet): the frames it holds then are made
    // `captureSquareFrames`, so that the frame the ADC converted the DAC's start level before
    // the DAC's first frame is frame 0 whatever the clock's phase or the ADC's backlog was when
    // the stream began.
    ULONG captureSquarePacket;   // set by ConfigureEngine
    ULONG captureSquareFrames;   // set by ConfigureEngine
    ULONG capturePackets;        // captureLock: packets unpacked since the stream started
    ULONG captureStreamFrames;   // captureLock: frames put into the capture stream since then
    BOOLEAN captureSquared;      // captureLock
    ULONG captureSquareExcess;   // captureLock: frames beyond the squared count still to drop
    // The bus frames the streams' first transfers ran in: the DAC starts in the playback one,
    // which the core sends after the capture one and may fall a frame later.
    ULONG captureFirstFrame;     // captureLock
    ULONG playbackFirstFrame;    // playback writes, capture reads (LoadShared/StoreShared), once known
    BOOLEAN playbackFirstKnown;  // the same
    BOOLEAN playbackStarting;    // playbackLock: the stream's first completion is still to come
    // The ASIO client's output is held back to the mix `asioPeriodsAhead` after the first capture
    // period it receives. Control asks for a new start by counting asioStartRequests up; the
    // capture completion that delivers the next period to the client sees it and publishes the
    // first mix that reads the client's playback rings (ULONG max: none yet).
    ULONG asioPeriodsAhead;     // set by ConfigureEngine
    ULONG asioStartRequests;    // control writes, capture reads (LoadShared/StoreShared)
    ULONG asioStartsSeen;       // captureLock
    ULONG asioFirstMix;         // capture and control write, playback reads (LoadShared/StoreShared)
    // Frames each ASIO playback ring fell short of a period since the first mix: skipped from
    // what the driver queues next, so a late period costs its frames but moves nothing after it.
    uint32_t asioOwed[pellor::kChannelsPerClient];  // playbackLock
    ULONG asioOwedSince;                             // playbackLock: the first mix they count from
};

// The lock-free fields above: a release store publishes what was written before it, an
// acquire load sees it.
template <typename T>
T LoadShared(const T& field) {
    return std::atomic_ref<T>(const_cast<T&>(field)).load(std::memory_order_acquire);
}
template <typename T>
void StoreShared(T& field, T value) {
    std::atomic_ref<T>(field).store(value, std::memory_order_release);
}
// Whether a USB stream of either direction runs, as the data path sees it.
inline bool AnyStreamLive(const StreamEngine* engine) {
    return LoadShared(engine->captureStream) != nullptr || LoadShared(engine->playbackStream) != nullptr;
}
inline ULONG ChannelMaskOf(const StreamEngine* engine, ULONG client, ULONG direction) {
    return LoadShared(engine->channelMask[client][direction]);
}
inline pellor::ClientRing* ClientRingOf(const StreamEngine* engine, ULONG direction, ULONG channel) {
    return LoadShared(engine->clientRings[direction][channel]);
}
inline pellor::SharedRing* AsioRingOf(const StreamEngine* engine, ULONG direction, ULONG channel) {
    return LoadShared(engine->asioRings[direction][channel]);
}

[[nodiscard]] NTSTATUS CreateStreamEngine(CoreObject* core, StreamEngine** engine);
// Stops the streams and frees everything the engine holds.
void DestroyStreamEngine(StreamEngine* engine);

// Derives the per-rate and per-period values, reallocates the period rings (STATUS_NO_MEMORY
// when that fails) and prefills the packet-frame FIFO.
[[nodiscard]] NTSTATUS ConfigureEngine(StreamEngine* engine);
// Frames of the next microframe at the nominal rate: 44100 Hz gives 5, 5, 6, 5, 6, …
ULONG NominalStep(StreamEngine* engine);

[[nodiscard]] NTSTATUS StartStreaming(StreamEngine* engine);
void StopStreaming(StreamEngine* engine);
// A rate outside kSampleRateTable is refused with STATUS_INVALID_PARAMETER before anything is
// sent or planned; a rate the device refused leaves the live rate and the settings as they were.
[[nodiscard]] NTSTATUS SetSampleRate(StreamEngine* engine, ULONG rate_hz, bool force);
// Sends the rate to both streaming endpoints; on success takes it as the live rate and
// re-derives the period. EVENT_RATE_CHANGED is signalled whatever the outcome.
[[nodiscard]] NTSTATUS SendDeviceRate(StreamEngine* engine, ULONG rate_hz);
[[nodiscard]] NTSTATUS SetBufferSize(StreamEngine* engine, ULONG frames);
ULONG SwitchChannel(StreamEngine* engine, ULONG client, ULONG direction, ULONG channel, bool run);
void ResetPeriods(StreamEngine* engine, bool restart);

// Whether any of channels 0-3 of the client runs in the direction (negative: either).
bool ClientHasPhysicalChannelRunning(const StreamEngine* engine, ULONG client, LONG direction);
bool AnyChannelOn(const StreamEngine* engine);
bool AnyAsioChannelOn(const StreamEngine* engine);

}  // namespace core
