// The device's clock in real time: the host controller's frame thread made to wake 10 ms late
// (as a busy machine does), with capture and playback streaming four transfers deep. The device
// keeps the machine's time, so the frames no queued transfer reached are lost at its FIFOs,
// exactly: the capture ramp skips the frames the ADC counts as overrun, the outputs play
// silence for the frames the DAC counts as underrun, whatever else the real machine's timing
// adds.
#include <atomic>

#include "platform/device/ramp.h"
#include "platform/usb/tests/iso_stream.h"

namespace usb::testing {
namespace {

class RealTimeClockTest : public ::testing::Test {
protected:
    RealTimeClockTest() {
        previous_ = nt::SetVerifierHandler([this](const std::string& text) { violations_.push_back(text); });
        nt::PnpStart();
        nt::PnpSetDriverServingHardwareId([](const std::string& id) -> std::optional<nt::DriverService> {
            if (id == kRootHubHardwareId) return nt::DriverService{"usbhub", UsbHubDriverEntry};
            return std::nullopt;
        });
        nt::PnpAddRootDevice(kRootHubHardwareId, &controller_);
        controller_.plug(device_);
        nt::PnpWaitIdle();
        for (const nt::DeviceNodeInfo& node : nt::PnpDeviceTree())
            if (node.deviceId.rfind("USB\\", 0) == 0) pdo_ = node.pdo;
        EXPECT_NE(pdo_, nullptr);
        EXPECT_EQ(SendPnp(pdo_, IRP_MN_START_DEVICE), STATUS_SUCCESS);
        std::vector<uint8_t> configuration = device_.descriptors().configuration;
        configurationHandle_ = SelectConfiguration(pdo_, configuration);
    }
    ~RealTimeClockTest() override {
        controller_.unplug();
        nt::PnpWaitIdle();
        nt::PnpStop();
        controller_.stop();
        EXPECT_EQ(violations_, std::vector<std::string>{});
        nt::SetVerifierHandler(previous_);
    }

    USBD_PIPE_HANDLE streamingPipe(UCHAR interface) {
        std::vector<uint8_t> memory(GET_SELECT_INTERFACE_REQUEST_SIZE(4));
        auto* urb = reinterpret_cast<URB*>(memory.data());
        UsbBuildSelectInterfaceRequest(urb, static_cast<USHORT>(memory.size()), configurationHandle_, interface, 2);
        EXPECT_EQ(SubmitUrb(pdo_, urb), STATUS_SUCCESS);
        return urb->UrbSelectInterface.Interface.Pipes[0].PipeHandle;
    }

    machine::RealTimeScheduler rt_{machine::testing::Seed(20240611)};
    std::vector<std::string> violations_;
    HostController controller_;
    pellor::device::PellorP3 device_;
    DEVICE_OBJECT* pdo_ = nullptr;
    USBD_CONFIGURATION_HANDLE configurationHandle_ = nullptr;

private:
    nt::VerifierHandler previous_;
};

TEST_F(RealTimeClockTest, ALateWakeUpLosesExactlyThePacketsNoTransferCarried) {
    uint64_t ramp_start = 0;  // device frames converted before the ramp's frame 0
    controller_.betweenMicroframes([&] {
        device_.setInputGenerator(0, pellor::device::InputGenerator::ramp());
        ramp_start = device_.framesConverted();
    });
    // Written on the frame thread (completions and the output tap), read once streaming ended.
    CapturedRampGaps captured;
    std::atomic<uint64_t> silent_after_sound{0};
    auto in = std::make_unique<IsoStream>(pdo_, streamingPipe(2), true, 4, 8, 312);
    in->received = [&](const std::vector<uint8_t>& buffer, const _URB_ISOCH_TRANSFER& r) { captured.feed(buffer, r); };
    PlaybackRamp played;
    auto out = std::make_unique<IsoStream>(pdo_, streamingPipe(3), false, 4, 8, 72);
    out->fill = [&](std::vector<uint8_t>& buffer) { played.fill(buffer); };
    bool sounded = false;  // frame thread only
    bool tapping = true;   // frame thread only, after the set-up
    device_.setOutputTap([&](std::span<const pellor::device::Frame> frames) {
        for (const pellor::device::Frame& f : frames) {
            if (!tapping) return;
            sounded = sounded || f[0] != 0;
            silent_after_sound += sounded && f[0] == 0;
        }
    });
    pellor::device::StreamCounters before;
    controller_.betweenMicroframes([&] { before = device_.counters(); });
    in->start();
    out->start();
    rt_.runFor(machine::Milliseconds(100));
    controller_.oversleepNextWakeForTest(machine::Milliseconds(10));
    rt_.runFor(machine::Milliseconds(100));
    pellor::device::StreamCounters after;
    controller_.betweenMicroframes([&] {
        after = device_.counters();
        // What the counters cover: losses of later frames (while the streams drain) are not.
        captured.limit = device_.framesConverted() - ramp_start;
        tapping = false;  // stopping the streams ends the sound: not an underrun to count
    });
    // The streams drain: their last transfers complete on the frame thread, none is resubmitted.
    // A loaded machine may stall the frame thread past the transfers' own 4 ms: wait up to 1 s.
    controller_.betweenMicroframes([&] { in->resubmit = out->resubmit = false; });
    int outstanding = -1;
    for (int waited_ms = 0; outstanding != 0 && waited_ms < 1000; waited_ms += 10) {
        rt_.runFor(machine::Milliseconds(10));
        controller_.betweenMicroframes([&] { outstanding = in->outstanding + out->outstanding; });
    }
    EXPECT_EQ(outstanding, 0);

    const uint64_t overrun_frames = after.adc_overruns.frames - before.adc_overruns.frames;
    const uint64_t underrun_frames = after.dac_underruns.frames - before.dac_underruns.frames;
    EXPECT_GE(after.adc_overruns.events - before.adc_overruns.events, 1u);
    EXPECT_GE(after.dac_underruns.events - before.dac_underruns.events, 1u);
    // The late wake-up alone left 8 frames of 48 without a transfer, less what the ADC FIFO kept.
    EXPECT_GE(overrun_frames, 8u * 48 - pellor::device::Adc::kFifoFrames);
    EXPECT_EQ(overrun_frames, captured.skipped.load());
    EXPECT_EQ(underrun_frames, silent_after_sound.load());
    device_.setOutputTap(nullptr);
}

}  // namespace
}  // namespace usb::testing
