// A client of the endpoint's kind for the demo: attaches four-channel rings to the core through
// the core link, plays a sine on every output and counts what it records.
#pragma once

#include <vector>

#include "USBCoreDrv/core/core_object.h"
#include "platform/machine/scheduler.h"

namespace demo {

class StreamingClient {
public:
    StreamingClient(core::CoreObject* core, double frequency_hz, double amplitude);
    ~StreamingClient();  // stop()
    void start();
    void stop();
    uint64_t framesRecorded() const { return recorded_; }
    int32_t recordedPeak(uint32_t channel) const { return peak_[channel]; }  // 24-bit

private:
    void loop();

    core::CoreObject* core_;
    double frequency_hz_;
    double amplitude_;
    std::vector<int32_t> storage_[2];
    pellor::ClientRing rings_[2];
    uint64_t played_ = 0;
    uint64_t recorded_ = 0;
    int32_t peak_[4] = {};
    bool running_ = false;
    machine::ThreadHandle thread_;
};

}  // namespace demo
