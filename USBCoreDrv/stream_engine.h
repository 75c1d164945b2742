// The per-device streaming engine: the live stream settings, the current MixerState and the
// channel masks of every client. The control operations below are what commands and child
// messages call; the isochronous streams they start and stop are driven from here.
#pragma once

#include "platform/nt/io.h"
#include "shared/mixer_state.h"
#include "shared/rings.h"
#include "shared/shared_status.h"

namespace core {

struct CoreObject;

struct StreamEngine {
    CoreObject* core;
    DEVICE_OBJECT* lowerDevice;    // top of the USB stack below the core
    pellor::SharedStatus* status;  // live bufferFrames, sampleRate, usbBufferCount
    pellor::MixerState mixer;      // the current settings record
    ULONG channelMask[pellor::kClientCount][pellor::kDirectionCount];  // bit n: channel n on
    // The endpoint driver's rings per direction and channel (clients 0 and 1 share them).
    pellor::ClientRing* clientRings[pellor::kDirectionCount][pellor::kChannelsPerClient];
    BOOLEAN streaming;
    BOOLEAN stopping;              // the device is going; completions retire their transfers
    BOOLEAN levelsNeedResend;      // a level request failed; all are sent at the next apply
};

NTSTATUS CreateStreamEngine(CoreObject* core, StreamEngine** engine);
void DestroyStreamEngine(StreamEngine* engine);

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
bool AnyAsioChannelOn(const StreamEngine* engine);

}  // namespace core
