// A device that never answers a control request cannot hold the drivers: the core gives a
// request up after 500 ms and sends no more in that control path, so the start or rate change
// fails within 500 ms, the next command finds the core free, the endpoints' position queries are answered without delay all the while
// (port class asks some of them at DISPATCH_LEVEL), and the device can still be unplugged, also
// while a request is stuck.
#include <gtest/gtest.h>

#include <bit>
#include <memory>

#include "platform/audioengine/engine_stream.h"
#include "platform/audioengine/endpoints.h"
#include "platform/audioengine/generators.h"
#include "platform/audioengine/stream_format.h"
#include "platform/machine/testing/seed.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/io_manager.h"
#include "platform/nt/object.h"
#include "platform/nt/pnp_manager.h"
#include "platform/pc/machine.h"
#include "platform/portcls/ks_client.h"
#include "shared/control_message.h"
#include "shared/core_codes.h"
#include "system/pellor_system.h"

namespace {

using namespace pellor;
using machine::Milliseconds;
using machine::TimeNs;

// The bound the core driver states for a control path on a device that does not answer: one
// request's time-out.
constexpr TimeNs kRequestBound = Milliseconds(500);
constexpr TimeNs kSlack = Milliseconds(20);  // the requests that are answered, bus frames

class UnansweredControl : public ::testing::Test {
protected:
    explicit UnansweredControl(bool endpoint_driver = true)
        : seed_(machine::testing::Seed(1)),
          system_(SystemOptions{seed_, false, "", 1, endpoint_driver, [this](const std::string& text) {
                                    ADD_FAILURE() << "verifier (seed " << seed_ << "): " << text;
                                }}) {}
    ~UnansweredControl() override { system_.unplug(); }

    machine::Scheduler& scheduler() { return system_.scheduler(); }
    device::PellorP3& device() { return system_.device(); }
    void run(int64_t ms) { system_.runFor(Milliseconds(ms)); }

    // One command from a program of its own, as the panel sends it: its status and how long it took.
    struct Sent {
        NTSTATUS status = STATUS_PENDING;
        TimeNs took = 0;
    };
    static void SetRate(uint32_t rate_hz, Sent* sent) {
        nt::Process panel("panel");
        nt::ProcessScope in_panel(panel);
        auto paths = nt::EnabledInterfaces(std::bit_cast<GUID>(kCoreInterfaceGuid));
        ASSERT_EQ(paths.size(), 1u);
        HANDLE handle;
        ASSERT_EQ(nt::OpenInterface(paths.at(0), GENERIC_READ | GENERIC_WRITE, &handle), STATUS_SUCCESS);
        auto message = std::make_unique<ControlMessage>(ControlMessage::make(GROUP_ASIO, ASIO_SET_SAMPLE_RATE));
        message->setU32(msg::kAsioRate, rate_hz);
        ULONG_PTR information = 0;
        const TimeNs start = machine::Scheduler::current().now();
        sent->status = nt::DeviceIoControl(handle, IOCTL_CORE_MESSAGE, reinterpret_cast<uint64_t>(message.get()),
                                           sizeof *message, reinterpret_cast<uint64_t>(message.get()), sizeof *message,
                                           &information);
        sent->took = machine::Scheduler::current().now() - start;
        nt::CloseHandle(handle);
    }
    // The rate change on a machine thread, `first` ms after it starts (the machine runs meanwhile).
    Sent changeRate(uint32_t rate_hz, int64_t run_ms, const std::function<void()>& meanwhile = nullptr) {
        Sent sent;
        machine::ThreadHandle panel = scheduler().spawn("panel", [&] { SetRate(rate_hz, &sent); });
        if (meanwhile) meanwhile();
        run(run_ms);
        scheduler().join(panel);
        return sent;
    }

    uint64_t seed_;
    PellorSystem system_;
};

// Position queries on a pin of its own, once a millisecond, as the audio engine's position
// polling asks them: how many were answered and the longest one took.
class PositionProbe {
public:
    explicit PositionProbe(machine::Scheduler& scheduler, const audioengine::Endpoint& endpoint) : scheduler_(scheduler) {
        EXPECT_EQ(pcl::KsFilter::Open(endpoint.wave, &filter_), STATUS_SUCCESS);
        const auto format = audioengine::MakeFormat({48000, 2, 32, 24});
        EXPECT_EQ(filter_->createPin(endpoint.streamingPin, &format.DataFormat, &pin_), STATUS_SUCCESS);
        thread_ = scheduler.spawn("probe", [this] {
            while (!stop_) {
                KSAUDIO_POSITION position;
                const TimeNs start = scheduler_.now();
                if (pin_->position(&position) == STATUS_SUCCESS) ++answered_;
                longest_ = std::max(longest_, scheduler_.now() - start);
                scheduler_.sleepFor(Milliseconds(1));
            }
        });
    }
    ~PositionProbe() { finish(); }
    void finish() {
        stop_ = true;
        if (thread_) scheduler_.join(thread_);
        pin_.reset();
        filter_.reset();
    }
    uint64_t answered() const { return answered_; }
    TimeNs longest() const { return longest_; }

private:
    machine::Scheduler& scheduler_;
    std::unique_ptr<pcl::KsFilter> filter_;
    std::unique_ptr<pcl::KsPin> pin_;
    machine::ThreadHandle thread_;
    bool stop_ = false;
    uint64_t answered_ = 0;
    TimeNs longest_ = 0;
};

// A rate change while an endpoint streams, first on a device that never answers control
// requests, then on one that answers again; position queries are probed on another endpoint
// throughout.
TEST_F(UnansweredControl, ARateChangeFailsWithinItsBoundWhilePositionQueriesAreAnsweredThenTheCoreCarriesOn) {
    system_.plug();
    run(50);
    const std::vector<audioengine::Endpoint> endpoints = audioengine::FindEndpoints();
    ASSERT_EQ(endpoints.size(), 6u);
    audioengine::RampSource ramp(0);
    std::unique_ptr<audioengine::EngineStream> render;
    ASSERT_EQ(audioengine::EngineStream::OpenRender(endpoints.front(), {audioengine::StreamMode::Polling, 32, 10}, ramp,
                                                    &render),
              STATUS_SUCCESS);
    run(100);
    PositionProbe probe(scheduler(), endpoints.back());
    run(20);

    device().faults().neverAnswerControl();
    const uint64_t answered_before = probe.answered();
    const Sent stuck = changeRate(96000, 1000);
    EXPECT_FALSE(NT_SUCCESS(stuck.status)) << std::hex << stuck.status;
    EXPECT_GE(stuck.took, kRequestBound);
    EXPECT_LE(stuck.took, kRequestBound + kSlack);
    // Answered all along, at once: no query waited for the rate change.
    EXPECT_GE(probe.answered() - answered_before, 1000u * 9 / 10);
    EXPECT_EQ(probe.longest(), 0);
    EXPECT_EQ(device().sampleRateHz(), 48000u);

    device().faults().answerControlAgain();
    const Sent answered = changeRate(96000, 200);
    EXPECT_EQ(answered.status, STATUS_SUCCESS);
    EXPECT_LE(answered.took, Milliseconds(100));
    EXPECT_EQ(device().sampleRateHz(), 96000u);
    probe.finish();
    render->stop();
    EXPECT_EQ(probe.longest(), 0);
}

// Unplugging ends a request the device never answers at once: the rate change that waited for
// it fails, and the device goes.
TEST_F(UnansweredControl, UnpluggingEndsAStuckRequestAndTheDeviceGoes) {
    system_.plug();
    run(50);
    device().faults().neverAnswerControl();
    const Sent sent = changeRate(96000, 300, [&] {
        run(100);
        system_.unplug();
    });
    EXPECT_FALSE(NT_SUCCESS(sent.status));
    EXPECT_LT(sent.took, kRequestBound);
    EXPECT_EQ(system_.machine().devicePdo(), nullptr);
}

class UnansweredStart : public UnansweredControl {
protected:
    UnansweredStart() : UnansweredControl(false) {}
};

// A start on a device that never answers: the first descriptor read is given up after its bound
// (it is not tried again), the start fails, no interface appears; the device can be unplugged.
TEST_F(UnansweredStart, AStartFailsWithinOneRequestsBoundAndTheDeviceCanBeUnplugged) {
    system_.plug();
    run(50);
    ASSERT_EQ(nt::EnabledInterfaces(std::bit_cast<GUID>(kCoreInterfaceGuid)).size(), 1u);
    ASSERT_EQ(nt::PnpDisableDevice(system_.machine().devicePdo()), STATUS_SUCCESS);
    device().faults().neverAnswerControl();
    const TimeNs start = scheduler().now();
    EXPECT_FALSE(NT_SUCCESS(nt::PnpEnableDevice(system_.machine().devicePdo())));
    const TimeNs took = scheduler().now() - start;
    EXPECT_GE(took, kRequestBound);
    EXPECT_LE(took, kRequestBound + kSlack);
    EXPECT_TRUE(nt::EnabledInterfaces(std::bit_cast<GUID>(kCoreInterfaceGuid)).empty());
    EXPECT_TRUE(system_.logged("unanswered after 500 ms"));

    device().faults().answerControlAgain();
    EXPECT_EQ(nt::PnpEnableDevice(system_.machine().devicePdo()), STATUS_SUCCESS);
    EXPECT_EQ(nt::EnabledInterfaces(std::bit_cast<GUID>(kCoreInterfaceGuid)).size(), 1u);
    system_.unplug();
    EXPECT_EQ(system_.machine().devicePdo(), nullptr);
}

}  // namespace
