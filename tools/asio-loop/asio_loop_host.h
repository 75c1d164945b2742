// An ASIO-style host process on the machine, written the way the ASIO driver talks to the core:
// it maps the status block, registers its period event, allocates the shared block, lays out
// mono rings for capture and playback channels 1/2, routes hardware input 1 onto its capture
// channel 1 (RouteMESH), and on every period event copies what it captured to its outputs.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/machine/scheduler.h"
#include "platform/nt/object.h"
#include "shared/rings.h"
#include "shared/shared_status.h"

namespace tools {

struct AsioLoopStats {
    uint64_t periods = 0;             // period events seen
    uint64_t framesLooped = 0;        // frames copied from capture to playback
    uint64_t captureShortfalls = 0;   // woken with less than a period in capture channel 1's ring
};

class AsioLoopHost {
public:
    AsioLoopHost();
    ~AsioLoopHost();  // stop()

    // Opens the core and sets everything up; false (with nothing left behind) when it cannot.
    bool start();
    void stop();

    // Called on the buffer-switch thread each time a period event wakes it, before its work.
    // Set it before start().
    void setPeriodObserver(std::function<void()> observer) { observer_ = std::move(observer); }

    const AsioLoopStats& stats() const { return stats_; }
    const pellor::SharedStatus* status() const { return status_; }

private:
    NTSTATUS send(void* message);
    void bufferSwitchThread();

    nt::Process process_{"asio host"};
    HANDLE device_ = nullptr;
    HANDLE periodEvent_ = nullptr;
    pellor::SharedStatus* status_ = nullptr;
    uint8_t* block_ = nullptr;
    pellor::SharedRing* capture_[2] = {};
    pellor::SharedRing* playback_[2] = {};
    bool running_ = false;
    machine::ThreadHandle thread_;
    std::function<void()> observer_;
    AsioLoopStats stats_;
};

}  // namespace tools
