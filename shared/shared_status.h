// The status block the core keeps in nonpaged memory and maps read/write into user processes.
// The core writes it from its completion routines without locking; every field is a single
// aligned 32-bit or 8-bit value so readers see each one whole.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pellor {

struct SharedStatus {
    uint32_t bufferFrames;     // current period, frames
    uint32_t reserved04;       // written 0
    uint32_t sampleRate;       // current device rate, Hz
    uint32_t usbBufferCount;   // playback transfers in flight
    uint8_t reserved10[12];
    uint32_t asioHeartbeat;    // set by the ASIO driver, counted down once per ASIO period by the core
    uint8_t outputMeters[4];   // peak of the last mixed playback period, USB outputs 0-3, 0..127
    uint8_t inputMeters[4];    // peak of the last captured period, USB inputs 0-3, 0..127
    uint32_t metersEnabled;    // copy of MixerState.metersEnabled
    uint32_t routingActive;    // 1 while any route or mirror is set
    uint32_t rateChangeRefused;  // 1 when the endpoint asked for another rate while channels ran
    uint32_t asioFrameCount;   // frames since the ASIO driver last read it
};

static_assert(sizeof(SharedStatus) == 0x38);
static_assert(offsetof(SharedStatus, bufferFrames) == 0x00);
static_assert(offsetof(SharedStatus, sampleRate) == 0x08);
static_assert(offsetof(SharedStatus, usbBufferCount) == 0x0C);
static_assert(offsetof(SharedStatus, asioHeartbeat) == 0x1C);
static_assert(offsetof(SharedStatus, outputMeters) == 0x20);
static_assert(offsetof(SharedStatus, inputMeters) == 0x24);
static_assert(offsetof(SharedStatus, metersEnabled) == 0x28);
static_assert(offsetof(SharedStatus, routingActive) == 0x2C);
static_assert(offsetof(SharedStatus, rateChangeRefused) == 0x30);
static_assert(offsetof(SharedStatus, asioFrameCount) == 0x34);

}  // namespace pellor
