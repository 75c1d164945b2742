// The engine's steps shared between its files; not for the rest of the driver.
#pragma once

#include "USBCoreDrv/shared_memory/ring_access.h"
#include "USBCoreDrv/engine/stream_engine.h"

namespace core {

// The packet-frame FIFO: measured frames per microframe, in capture order.
void PushPacketFrames(StreamEngine* engine, ULONG frames);  // dropped when full
bool PopPacketFrames(StreamEngine* engine, ULONG* frames);

// Streams (iso_streams.cpp).
NTSTATUS StartUsbStreams(StreamEngine* engine);
void StopUsbStream(StreamEngine* engine, UsbStream* stream);
void SignalAsioPeriod(StreamEngine* engine, ULONG frames);

// Data path (sample_path.cpp, capture_delivery.cpp, playback_mix.cpp), under the direction's lock.
void UnpackCapture(StreamEngine* engine, IsoTransfer* transfer);
void PackPlayback(StreamEngine* engine, IsoTransfer* transfer);
void DeliverCapturePeriod(StreamEngine* engine, const int32_t* period);
void MixPlaybackPeriod(StreamEngine* engine);
// A playback channel's period from the endpoint's ring (whole or nothing) or the ASIO ring
// (what it has); the rings advance when the mix ends.
ChannelSpans TakeFromClientRing(pellor::ClientRing* ring, ULONG channel, ULONG period_frames);
ChannelSpans TakeFromAsioRing(StreamEngine* engine, ULONG channel, ULONG period_frames);

// Puts a ring of the endpoint driver back to empty and sets its reset flag, which tells the
// endpoint driver so.
void ResetClientRing(pellor::ClientRing* ring);
// Clears the capture fill and playback position and zeroes both period rings, each under its
// direction's lock.
void ResetPeriodPositions(StreamEngine* engine);
void ZeroMeters(StreamEngine* engine);

}  // namespace core
