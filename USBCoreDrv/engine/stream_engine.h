// The per-device streaming engine: two isochronous streams that run without a break while the
// device is started, the schedule that sizes playback packets from what capture measured, the
// two period rings between the 1 ms USB rhythm and the clients' period, and the control
// operations that commands and child messages call.
#pragma once

#include "platform/usb/urb.h"
#include "shared/mixer_state.h"
#include "shared/rings.h"
#include "shared/shared_status.h"

namespace core {

struct CoreObject;
struct StreamEngine;

inline constexpr ULONG kPacketsPerTransfer = 8;       // one per 125 us microframe
inline constexpr ULONG kCaptureSlotBytes = 312;       // 26 frames, the largest packet taken
inline constexpr ULONG kTransferBytes = kPacketsPerTransfer * kCaptureSlotBytes;  // 2,496
inline constexpr ULONG kMaxTransfers = 10;            // capture keeps all ten in flight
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
    LONG outstanding;  // transfers owned by the USB stack
    KEVENT idle;       // signalled when outstanding falls to 0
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

struct StreamEngine {
    CoreObject* core;
    DEVICE_OBJECT* lowerDevice;    // top of the USB stack below the core
    pellor::SharedStatus* status;  // live bufferFrames, sampleRate, usbBufferCount
    pellor::MixerState mixer;      // the current settings record

    // Clients.
    ULONG channelMask[pellor::kClientCount][pellor::kDirectionCount];  // bit n: channel n on
    // The endpoint driver's rings per direction and channel (clients 0 and 1 share them).
    pellor::ClientRing* clientRings[pellor::kDirectionCount][pellor::kChannelsPerClient];
    // The ASIO driver's rings, kernel addresses inside the shared block, whose bounds every use
    // of a ring is checked against (user mode writes the headers at any time).
    pellor::SharedRing* asioRings[pellor::kDirectionCount][pellor::kChannelsPerClient];
    uint8_t* asioBlock;
    uint64_t asioBlockBytes;
    uint32_t asioPendingRead[pellor::kChannelsPerClient];  // frames taken this period, per playback ring

    // Routing: a FIFO of entries per bus [client][channel].
    int32_t* routeBuses;
    uint8_t busWriteIndex[pellor::kClientCount][pellor::kChannelsPerClient];
    uint8_t busReadIndex[pellor::kClientCount][pellor::kChannelsPerClient];

    // USB.
    InterfacePipes interfacePipes[kPlaybackInterface + 1];  // by interface number
    UsbStream* captureStream;
    UsbStream* playbackStream;
    IRP* irps[pellor::kDirectionCount][kMaxTransfers];
    UCHAR* transferBlock;
    UCHAR* transferBuffers[pellor::kDirectionCount][kMaxTransfers];

    // Schedule.
    ULONG nominalFrames;     // sampleRate / 8000
    ULONG nominalRemainder;  // sampleRate mod 8000
    ULONG nominalAccumulator;
    pellor::ClientRing packetFrameFifo;  // frames per microframe measured on capture
    ULONG packetFrameStorage[kPacketFrameFifoEntries];
    ULONG plannedPacketFrames[kPacketsPerTransfer];
    ULONG plannedTransferFrames;
    ULONG captureEventFrames;
    ULONG playbackEventFrames;
    ULONG playbackPeriodFrames;
    ULONG periodsThisTransfer;
    LONG mixDebt;  // frames

    // Data path.
    PeriodRing capturePeriods;
    PeriodRing playbackPeriods;
    ULONG captureFill;   // frames written into the capture period being filled
    ULONG playbackPos;   // frames sent from the playback period being read
    BOOLEAN capturePeriodReady;
    BOOLEAN playbackPeriodNeeded;

    // State.
    BOOLEAN streaming;
    BOOLEAN stopping;          // streams are going: completions retire their transfers
    BOOLEAN captureAlive;
    BOOLEAN playbackAlive;
    BOOLEAN stopGuard;         // a stop of this engine is under way
    BOOLEAN levelsNeedResend;  // a level request failed; all are sent at the next apply
    KSPIN_LOCK captureLock;
    KSPIN_LOCK playbackLock;
};

NTSTATUS CreateStreamEngine(CoreObject* core, StreamEngine** engine);
// Stops the streams and frees everything the engine holds.
void DestroyStreamEngine(StreamEngine* engine);

// Derives the per-rate and per-period values, reallocates the period rings (STATUS_NO_MEMORY
// when that fails) and prefills the packet-frame FIFO.
NTSTATUS ConfigureEngine(StreamEngine* engine);
// Frames of the next microframe at the nominal rate: 44100 Hz gives 5, 5, 6, 5, 6, …
ULONG NominalStep(StreamEngine* engine);

NTSTATUS StartStreaming(StreamEngine* engine);
void StopStreaming(StreamEngine* engine);
NTSTATUS SetSampleRate(StreamEngine* engine, ULONG rate_hz, bool force);
// Sends the rate to both streaming endpoints; on success takes it as the live rate and
// re-derives the period. EVENT_RATE_CHANGED is signalled whatever the outcome.
NTSTATUS SendDeviceRate(StreamEngine* engine, ULONG rate_hz);
NTSTATUS SetBufferSize(StreamEngine* engine, ULONG frames);
ULONG SwitchChannel(StreamEngine* engine, ULONG client, ULONG direction, ULONG channel, bool run);
void ResetPeriods(StreamEngine* engine, bool restart);

// Whether any of channels 0-3 of the client runs in the direction (negative: either).
bool ClientHasPhysicalChannelRunning(const StreamEngine* engine, ULONG client, LONG direction);
bool AnyChannelOn(const StreamEngine* engine);
bool AnyAsioChannelOn(const StreamEngine* engine);

}  // namespace core
