// The simulated Pellor p3: the hardware behind the USB port. It sees only bus traffic (control
// requests on endpoint 0, isochronous packets, HID reports) and the microframe clock of the bus;
// it knows nothing of the host's drivers. The host controller calls it once per 125 us
// microframe with the bus microframe number, also when no transfer is queued, so that the
// converters keep running. Tests and tools feed its analogue inputs, tap its outputs, read its
// state and counters, and throw its fault switches.
//
// Converters: in each microframe the sample clock makes some frames (sample_clock.h). For each
// frame the DAC plays one frame from its FIFO and the ADC converts one frame into its FIFO:
// recording channels 1/2 from the analogue inputs, 3/4 from the loopback of playback pair 1/2
// (HID loop 0) or 3/4 (loop 1), taken before the output levels. Microframe m is converted when
// the bus reaches microframe m + 1, so an IN packet in microframe m carries what the clock made
// up to the start of m and an OUT packet in microframe m is played from m on.
//
// Nothing is allocated per packet; there are no threads and no global state.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "platform/device/audio_frame.h"
#include "platform/device/converters.h"
#include "platform/device/descriptors.h"
#include "platform/device/faults.h"
#include "platform/device/generators.h"
#include "platform/device/hid_function.h"
#include "platform/device/loopback_cable.h"
#include "platform/device/output_levels.h"
#include "platform/device/sample_clock.h"
#include "platform/device/usb_protocol.h"

namespace pellor::device {

struct IsoInResult {
    PacketOutcome outcome = PacketOutcome::Ok;
    uint16_t bytes = 0;  // bytes the device sent (also for CrcError, whose data are corrupted)
};

enum class HidWriteResult : uint8_t {
    Accepted,
    Ignored,     // taken from the bus but not understood (HidFunction counts it)
    NoResponse,  // the device stopped answering
};

struct StreamCounters {
    FifoLoss adc_overruns;
    FifoLoss dac_underruns;
    FifoLoss dac_overruns;
    uint64_t malformed_out_packets = 0;  // longer than 312 bytes or not whole frames
};

// Receives each microframe's frames as the analogue outputs play them (after levels and mute).
// Channels 1/2 are the output jacks; 3/4 are the virtual outputs, which only feed the loopback.
using OutputTap = std::function<void(std::span<const Frame> frames)>;

class PellorP3 {
public:
    static constexpr uint32_t kAnalogueInputs = 2;  // recording channels 1 and 2

    PellorP3();

    // ---- The bus ----
    // Start of bus microframe `microframe`: converts every microframe before it not yet
    // converted. The first call sets the clock's origin; earlier microframes are ignored.
    void onMicroframe(uint64_t microframe);
    // A control transfer. `data` is the data stage (at least wLength bytes): filled for IN
    // requests, read for OUT requests.
    ControlResult control(const SetupPacket& setup, std::span<uint8_t> data);
    // One isochronous transaction in `microframe` (which also counts as onMicroframe).
    IsoInResult isoIn(uint8_t endpoint, uint64_t microframe, std::span<uint8_t> packet);
    PacketOutcome isoOut(uint8_t endpoint, uint64_t microframe, std::span<const uint8_t> packet);
    // HID reports in the host API's 65-byte form (hid_function.h).
    HidWriteResult writeHidOutputReport(std::span<const uint8_t, kHidReportBytes> report);
    bool readHidInputReport(std::span<uint8_t, kHidReportBytes> report);

    // ---- The analogue side ----
    // `input` is 0 or 1; the generator sees frame 0 at the next frame converted. Another input
    // throws std::invalid_argument.
    void setInputGenerator(uint32_t input, InputGenerator generator);
    void setOutputTap(OutputTap tap) { tap_ = std::move(tap); }
    // Patches output jack `output` to input jack `input` (0 or 1 each; else
    // std::invalid_argument), replacing any cable; the input's generator is not heard while
    // the cable is in. unplugCable() gives the input back to its generator.
    void plugCable(uint32_t output, uint32_t input);
    void unplugCable() { cable_.reset(); }

    // ---- The clock (from the next microframe on; limits in sample_clock.h) ----
    void setClockDrift(double drift_ppm) { clock_.setDrift(drift_ppm, next_microframe_); }
    void setClockJitter(uint32_t jitter_ns, uint64_t seed) {
        clock_.setJitter(jitter_ns, seed, next_microframe_);
    }

    // ---- State ----
    bool configured() const { return configured_; }
    uint8_t alternateSetting(uint8_t interface) const;
    uint32_t sampleRateHz() const { return clock_.rateHz(); }
    const OutputLevels& outputLevels() const { return levels_; }
    const HidFunction& hid() const { return hid_; }
    StreamCounters counters() const;
    size_t adcFifoFrames() const { return adc_.level(); }
    size_t dacFifoFrames() const { return dac_.level(); }
    uint64_t framesConverted() const { return frames_converted_; }
    const Descriptors& descriptors() const { return descriptors_; }

    FaultSwitches& faults() { return faults_; }

private:
    void advanceTo(uint64_t microframe);
    void convertMicroframe(uint64_t microframe);
    void setAlternateSetting(uint8_t interface, uint8_t alternate);
    void restartConverters();
    size_t dacStartLevelFrames() const;
    bool endpointActive(uint8_t endpoint) const;

    ControlResult standardRequest(const SetupPacket& setup, std::span<uint8_t> data);
    ControlResult classRequest(const SetupPacket& setup, std::span<uint8_t> data);
    ControlResult getDescriptor(const SetupPacket& setup, std::span<uint8_t> data) const;
    ControlResult sampleRateRequest(const SetupPacket& setup, std::span<uint8_t> data);
    ControlResult featureUnitRequest(const SetupPacket& setup, std::span<uint8_t> data);

    Descriptors descriptors_;
    SampleClock clock_;
    Adc adc_;
    Dac dac_;
    OutputLevels levels_;
    HidFunction hid_;
    FaultSwitches faults_;
    std::array<InputGenerator, kAnalogueInputs> generators_{};
    std::array<uint64_t, kAnalogueInputs> generator_start_frame_{};
    OutputTap tap_;
    std::optional<LoopbackCable> cable_;

    bool configured_ = false;
    std::array<uint8_t, kInterfaceCount> alternate_{};
    bool clock_started_ = false;
    uint64_t next_microframe_ = 0;  // the first microframe not yet converted
    uint64_t frames_converted_ = 0;
    uint64_t malformed_out_packets_ = 0;
};

}  // namespace pellor::device
