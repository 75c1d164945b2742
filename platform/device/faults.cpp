#include "platform/device/faults.h"

#include <algorithm>
#include <stdexcept>

namespace pellor::device {

bool FaultSchedule::strike() {
    switch (mode_) {
    case Mode::Off:
        return false;
    case Mode::Always:
        return true;
    case Mode::Count:
        if (remaining_ == 0) return false;
        --remaining_;
        return true;
    case Mode::Random:
        return random_.chance(probability_);
    }
    return false;
}

FaultSwitches::EndpointFault* FaultSwitches::find(uint8_t endpoint) {
    for (EndpointFault& entry : packet_faults_)
        if (entry.endpoint == endpoint) return &entry;
    return nullptr;
}

void FaultSwitches::failPackets(uint8_t endpoint, PacketFault fault, FaultSchedule schedule) {
    EndpointFault* entry = find(endpoint);
    if (entry == nullptr)
        throw std::invalid_argument("packet faults: not an isochronous endpoint of the device");
    if (fault == PacketFault::EmptyPacket && (endpoint & kEndpointDirectionIn) == 0)
        throw std::invalid_argument("packet faults: an empty packet is an IN endpoint's fault");
    if (!schedule.valid())
        throw std::invalid_argument("packet faults: probability must lie within 0..1");
    entry->fault = fault;
    entry->schedule = schedule;
    scheduled_ = scheduled_ || !schedule.off();
}

void FaultSwitches::clearPacketFaults(uint8_t endpoint) {
    if (EndpointFault* entry = find(endpoint)) entry->schedule = FaultSchedule();
    scheduled_ = std::any_of(packet_faults_.begin(), packet_faults_.end(),
                             [](const EndpointFault& entry) { return !entry.schedule.off(); });
}

std::optional<PacketFault> FaultSwitches::strike(uint8_t endpoint) {
    EndpointFault* entry = find(endpoint);
    if (entry == nullptr || !entry->schedule.strike()) return std::nullopt;
    return entry->fault;
}

bool FaultSwitches::takeControlFailure(bool is_descriptor_read) {
    if (failing_requests_ > 0) {
        --failing_requests_;
        return true;
    }
    if (is_descriptor_read && failing_descriptor_reads_ > 0) {
        --failing_descriptor_reads_;
        return true;
    }
    return false;
}

}  // namespace pellor::device
