// The device's HID function: the analogue input stage (input select, phantom power) and the
// loopback choice, set and queried with 64-byte vendor reports. Reports are handled here in the
// form the host's HID class API uses: 65 bytes, byte 0 the report identifier (0, the function
// declares no identifiers). On the bus they travel without byte 0 on the interrupt endpoints.
//
// Output reports:
//   set state    00 11 50 sel phantom loop 00...   sel 0..3, phantom 0/1, loop 0/1 or FF (keep)
//   query state  00 00 51 00 ...                   queues one input report
// Input report (the answer to a query):
//   00 00 51 00 00 00 00 00 00 sel phantom loop 00...   (bytes 1-2 echo the query, 3-8 reserved)
// A report of any other form, or with a value out of range, is ignored whole and counted.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace pellor::device {

inline constexpr size_t kHidReportBytes = 65;  // InputReportByteLength and OutputReportByteLength
inline constexpr size_t kHidPayloadBytes = kHidReportBytes - 1;

enum class InputSelect : uint8_t { Line = 0, Microphone = 1, HighImpedance = 2, MicrophoneHighImpedance = 3 };

// Loop 0 feeds recording channels 3/4 from playback channels 1/2; loop 1 from playback 3/4.
struct InputStageState {
    InputSelect input_select = InputSelect::Line;
    bool phantom = false;
    uint8_t loop = 0;
};

class HidFunction {
public:
    static constexpr size_t kQueuedReportsMax = 8;  // the oldest report is dropped beyond this

    enum class WriteResult : uint8_t { Accepted, Ignored };

    WriteResult writeOutputReport(std::span<const uint8_t, kHidReportBytes> report);

    // Takes the oldest queued input report; false (and `report` untouched) when none is queued.
    bool readInputReport(std::span<uint8_t, kHidReportBytes> report);
    size_t pendingInputReports() const { return queued_; }

    const InputStageState& state() const { return state_; }
    uint64_t ignoredReports() const { return ignored_; }
    uint64_t droppedInputReports() const { return dropped_; }

private:
    using Report = std::array<uint8_t, kHidReportBytes>;

    bool applySetState(std::span<const uint8_t, kHidReportBytes> report);
    void queueStateReport();

    InputStageState state_;
    std::array<Report, kQueuedReportsMax> queue_{};
    size_t head_ = 0;  // oldest report
    size_t queued_ = 0;
    uint64_t ignored_ = 0;
    uint64_t dropped_ = 0;
};

}  // namespace pellor::device
