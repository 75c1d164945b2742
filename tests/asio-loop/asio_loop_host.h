// An ASIO-style host process on the machine, talking to the core as the ASIO driver does,
// through the device access library and the Win32 calls only: it maps the status block,
// registers its period event, allocates the shared block, lays out mono rings for capture and
// playback channels 1/2, routes hardware input 1 onto its capture channel 1 (RouteMESH), and
// on every period event copies what it captured to its outputs. Optionally it first sets the
// period (frames) and the USB buffer count.
#pragma once

#include <cstdint>
#include <memory>

#include "shared/shared_status.h"

namespace tools {

struct AsioLoopStats {
    uint64_t periods = 0;         // period events seen
    uint64_t framesLooped = 0;    // frames copied from capture to playback
};

struct AsioLoopSettings {
    uint32_t periodFrames = 0;    // 0: keep the device's
    uint32_t usbBuffers = 0;      // 0: keep the device's
};

class AsioLoopHost {
public:
    AsioLoopHost();
    ~AsioLoopHost();  // stop()

    // Opens the core and sets everything up; false (with nothing left behind) when it cannot.
    bool start(AsioLoopSettings settings = {});
    void stop();

    const AsioLoopStats& stats() const;
    const pellor::SharedStatus* status() const;

private:
    struct Impl;  // the Win32 side, kept out of this header so kernel-side code may include it
    std::unique_ptr<Impl> impl_;
};

}  // namespace tools
