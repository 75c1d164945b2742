#include "platform/device/hid_function.h"

#include <algorithm>

namespace pellor::device {
namespace {

constexpr uint8_t kReportId = 0x00;
constexpr uint8_t kSetStateGroup = 0x11, kSetStateCommand = 0x50;      // "P"
constexpr uint8_t kQueryStateGroup = 0x00, kQueryStateCommand = 0x51;  // "Q"
constexpr uint8_t kLoopUnchanged = 0xFF;

constexpr size_t kSelectByte = 9, kPhantomByte = 10, kLoopByte = 11;

}  // namespace

HidFunction::WriteResult HidFunction::writeOutputReport(std::span<const uint8_t, kHidReportBytes> report) {
    bool accepted = false;
    if (report[0] == kReportId) {
        if (report[1] == kSetStateGroup && report[2] == kSetStateCommand) {
            accepted = applySetState(report);
        } else if (report[1] == kQueryStateGroup && report[2] == kQueryStateCommand) {
            queueStateReport();
            accepted = true;
        }
    }
    if (accepted) return WriteResult::Accepted;
    ++ignored_;
    return WriteResult::Ignored;
}

bool HidFunction::applySetState(std::span<const uint8_t, kHidReportBytes> report) {
    const uint8_t select = report[3], phantom = report[4], loop = report[5];
    if (select > 3 || phantom > 1 || (loop > 1 && loop != kLoopUnchanged)) return false;
    state_.input_select = static_cast<InputSelect>(select);
    state_.phantom = phantom == 1;
    if (loop != kLoopUnchanged) state_.loop = loop;
    return true;
}

void HidFunction::queueStateReport() {
    if (queued_ == kQueuedReportsMax) {
        head_ = (head_ + 1) % kQueuedReportsMax;
        --queued_;
        ++dropped_;
    }
    Report& report = queue_[(head_ + queued_) % kQueuedReportsMax];
    report.fill(0);
    report[0] = kReportId;
    report[1] = kQueryStateGroup;
    report[2] = kQueryStateCommand;
    report[kSelectByte] = static_cast<uint8_t>(state_.input_select);
    report[kPhantomByte] = state_.phantom ? 1 : 0;
    report[kLoopByte] = state_.loop;
    ++queued_;
}

bool HidFunction::readInputReport(std::span<uint8_t, kHidReportBytes> report) {
    if (queued_ == 0) return false;
    std::copy(queue_[head_].begin(), queue_[head_].end(), report.begin());
    head_ = (head_ + 1) % kQueuedReportsMax;
    --queued_;
    return true;
}

}  // namespace pellor::device
