// The per-device streaming engine: the live stream settings, the current MixerState and the
// channel masks of every client. The control operations below are what commands and child
// messages call; the isochronous streams they start and stop are driven from here.
#pragma once

#include "platform/nt/io.h"
#include "shared/mixer_state.h"
#include "shared/shared_status.h"

namespace core {

struct CoreObject;

struct StreamEngine {
    CoreObject* core;
    pellor::SharedStatus* status;  // live bufferFrames, sampleRate, usbBufferCount
    pellor::MixerState mixer;      // the current settings record
    ULONG channelMask[pellor::kClientCount][pellor::kDirectionCount];  // bit n: channel n on
    BOOLEAN streaming;
};

NTSTATUS CreateStreamEngine(CoreObject* core, StreamEngine** engine);
void DestroyStreamEngine(StreamEngine* engine);

NTSTATUS StartStreaming(StreamEngine* engine);
void StopStreaming(StreamEngine* engine);
NTSTATUS SetSampleRate(StreamEngine* engine, ULONG rate_hz, bool force);
NTSTATUS SetBufferSize(StreamEngine* engine, ULONG frames);
ULONG SwitchChannel(StreamEngine* engine, ULONG client, ULONG direction, ULONG channel, bool run);
void ResetPeriods(StreamEngine* engine, bool restart);

// Whether any of channels 0-3 of the client runs in the direction (negative: either).
bool ClientHasPhysicalChannelRunning(const StreamEngine* engine, ULONG client, LONG direction);
bool AnyAsioChannelOn(const StreamEngine* engine);

}  // namespace core
