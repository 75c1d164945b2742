// The latencies the driver reports against the round trip a host measures through a loopback
// cable, to the frame: at every rate, period and USB buffer count; after the host stops and
// starts, after a new driver object, after rate changes; with controlled concurrency over many
// seeds; and after the host's thread fell a period behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/device/pellor_p3.h"
#include "tests/asio-host/measurements.h"
#include "tests/asio_host_fixture.h"

namespace {

struct Schedule {
    uint32_t rate;
    int32_t period;
    uint32_t usbBuffers;
};

std::string ScheduleName(const Schedule& s) {
    return std::to_string(s.rate) + "Hz_" + std::to_string(s.period) + "frames_" + std::to_string(s.usbBuffers) + "buffers";
}

// A host at `period` frames measures the round trip through a cable from output 1 to input 2,
// clicks spaced far enough that each comes back before the next.
asio_tool::RoundTrip Measure(asio_tool::AsioMachine& machine, asio_tool::HostSession& host) {
    std::string error;
    const asio_tool::RoundTrip trip = asio_tool::measureRoundTrip(machine, host, &error);
    EXPECT_GE(trip.measured, 0) << error;
    EXPECT_TRUE(trip.consistent) << "every click came back after the same time";
    return trip;
}

void ExpectReportedIsMeasured(const Schedule& s, const asio_tool::RoundTrip& trip, const char* when) {
    const int64_t reported = trip.reportedInput + trip.reportedOutput;
    EXPECT_EQ(trip.measured, reported) << ScheduleName(s) << " " << when << ": input " << trip.reportedInput << " + output "
                                       << trip.reportedOutput;
    EXPECT_EQ(trip.firstInput + trip.firstOutput, reported) << "the figures after createBuffers are the running ones";
}

class AsioLatency : public asio_test::AsioHostTest, public ::testing::WithParamInterface<Schedule> {
protected:
    std::unique_ptr<asio_tool::HostSession> OpenAt(int32_t period) {
        asio_tool::HostOptions options;
        options.bufferFrames = period;
        return OpenHost(options);
    }
};

// Hosts shift every recording by input + output latency: it must be the round trip a cable
// measures, to the frame.
TEST_P(AsioLatency, ReportedLatenciesAddUpToTheMeasuredRoundTrip) {
    const Schedule s = GetParam();
    ASSERT_TRUE(asio_tool::setCoreSchedule(s.rate, s.usbBuffers));
    auto host = OpenAt(s.period);
    ExpectReportedIsMeasured(s, Measure(machine(), *host), "first start");
}

std::vector<Schedule> EverySchedule() {
    std::vector<Schedule> table;
    for (uint32_t rate : {44100u, 48000u, 88200u, 96000u, 176400u, 192000u})
        for (int32_t period : {32, 64, 128, 256, 512, 1024, 2048})
            for (uint32_t buffers = 2; buffers <= 9; ++buffers) table.push_back({rate, period, buffers});
    return table;
}

INSTANTIATE_TEST_SUITE_P(Schedules, AsioLatency, ::testing::ValuesIn(EverySchedule()),
                         [](const auto& test) { return ScheduleName(test.param); });

// The streams run on while hosts come and go: the same host stopping and starting, a new driver
// object, a rate changed and changed back by the panel (which restarts the streams), each at
// another point of the streams' periods. The round trip stays the reported one every time.
TEST_F(AsioLatency, RestartsReinitsAndRateChangesKeepTheRoundTripReported) {
    const Schedule s{44100, 64, 3};
    ASSERT_TRUE(asio_tool::setCoreSchedule(s.rate, s.usbBuffers));
    auto host = OpenAt(s.period);
    const asio_tool::RoundTrip first = Measure(machine(), *host);
    ExpectReportedIsMeasured(s, first, "first start");
    machine().runFor(7);
    ExpectReportedIsMeasured(s, Measure(machine(), *host), "after stop and start");
    host->close();
    machine().runFor(13);
    host = OpenAt(s.period);
    ExpectReportedIsMeasured(s, Measure(machine(), *host), "after a new driver object");
    host->close();
    ASSERT_TRUE(asio_tool::setCoreSchedule(192000, s.usbBuffers));
    host = OpenAt(s.period);
    ExpectReportedIsMeasured({192000, s.period, s.usbBuffers}, Measure(machine(), *host), "at the new rate");
    host->close();
    ASSERT_TRUE(asio_tool::setCoreSchedule(s.rate, s.usbBuffers));
    machine().runFor(5);
    host = OpenAt(s.period);
    const asio_tool::RoundTrip back = Measure(machine(), *host);
    ExpectReportedIsMeasured(s, back, "after the rate came back");
    EXPECT_EQ(back.measured, first.measured);
    EXPECT_EQ(host->events().resyncRequests.load(), 0u) << "a host on time is never asked to resync";
    host->close();
    // A new USB buffer count restarts the streams without a new rate, so they start at another
    // phase of the clock's 44/45-frame milliseconds: the figure may not move by a frame.
    for (const uint32_t buffers : {5u, 3u}) {
        machine().runFor(3);
        ASSERT_TRUE(asio_tool::setCoreSchedule(s.rate, buffers));
        host = OpenAt(s.period);
        const asio_tool::RoundTrip trip = Measure(machine(), *host);
        ExpectReportedIsMeasured({s.rate, s.period, buffers}, trip, "after the USB buffers changed");
        if (buffers == s.usbBuffers) {
            EXPECT_EQ(trip.measured, first.measured);
        }
        host->close();
    }
}

// With controlled concurrency the completions, the host's thread and the control paths
// interleave at every synchronisation point: where the schedule left timing to chance, the
// round trip would move by a period with the seed.
struct ConcurrentCase {
    Schedule schedule;
    unsigned processors;
    uint64_t seed;
};

class AsioLatencyConcurrent : public ::testing::TestWithParam<ConcurrentCase> {};

TEST_P(AsioLatencyConcurrent, TheRoundTripIsTheReportedOneForEverySeed) {
    const ConcurrentCase c = GetParam();
    SCOPED_TRACE("replay with seed " + std::to_string(c.seed) + " on " + std::to_string(c.processors) + " processors");
    asio_tool::AsioMachine machine(asio_tool::MachineSetup{c.seed, false, "", "", c.processors});
    win32::UserProcess process("asio host");
    win32::UserProcess::Scope scope(process);
    ASSERT_TRUE(asio_tool::setCoreSchedule(c.schedule.rate, c.schedule.usbBuffers));
    asio_tool::HostOptions options;
    options.bufferFrames = c.schedule.period;
    asio_tool::HostSession host(options);
    asio_host::AsioDriverEntry entry;
    ASSERT_TRUE(asio_tool::findDriver("", &entry));
    std::string error;
    ASSERT_TRUE(host.open(entry, &error) && host.init(&error)) << error;
    machine.runFor(static_cast<int64_t>(c.seed % 11));  // the host starts at another point of the periods
    ExpectReportedIsMeasured(c.schedule, Measure(machine, host), "with concurrency");
    EXPECT_EQ(host.events().resyncRequests.load(), 0u);
    host.close();
}

std::vector<ConcurrentCase> ConcurrentRows() {
    std::vector<ConcurrentCase> rows;
    for (const Schedule& s : {Schedule{48000, 32, 4}, Schedule{44100, 32, 2}, Schedule{192000, 32, 4}, Schedule{176400, 64, 9},
                              Schedule{96000, 256, 3}})
        for (unsigned processors : {2u, 4u})
            for (uint64_t seed = 1; seed <= 20; ++seed) rows.push_back({s, processors, seed});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Seeds, AsioLatencyConcurrent, ::testing::ValuesIn(ConcurrentRows()), [](const auto& test) {
    return ScheduleName(test.param.schedule) + "_" + std::to_string(test.param.processors) + "cpus_seed" +
           std::to_string(test.param.seed);
});

// A host whose callback once takes a period longer than the period: the driver passes over the
// period it cannot catch up with on both sides and asks the host to resync, and the clicks that
// follow come back after the reported round trip, not a period later.
class AsioStalledHost : public asio_test::AsioHostTest, public ::testing::WithParamInterface<Schedule> {};

TEST_P(AsioStalledHost, ARealignedHostMeasuresTheReportedRoundTripAgain) {
    const Schedule s = GetParam();
    ASSERT_TRUE(asio_tool::setCoreSchedule(s.rate, s.usbBuffers));
    asio_tool::HostOptions options;
    options.bufferFrames = s.period;
    auto host = OpenHost(options);
    machine().withDevice([](pellor::device::PellorP3& device) { device.plugCable(0, 1); });
    constexpr int32_t kClick = 0x7FFFFF00;
    const int64_t spacing = std::max<int64_t>(16384, 8 * s.period);  // longer than any round trip
    const int64_t stall_at = 2 * spacing + spacing / 2;
    const auto stall_ms = static_cast<DWORD>((2 * int64_t{s.period} * 1000 + s.rate - 1) / s.rate);  // two periods, rounded up
    struct Trips {
        int64_t sent = -1;  // the last click written
        bool back = true;   // it came back
        bool stalled = false;
        std::vector<std::pair<int64_t, bool>> trips;  // frames, whether after the stall
    };
    auto state = std::make_shared<Trips>();
    std::string error;
    ASSERT_TRUE(host->start(
        [&, state](const asio_tool::Period& p) {
            for (int32_t i = 0; i < p.frames && !state->back; ++i) {
                if (p.inputs[1][i] != 0 && p.position + i >= state->sent) {
                    state->trips.push_back({p.position + i - state->sent, state->stalled});
                    state->back = true;
                }
            }
            std::fill(p.outputs[0], p.outputs[0] + p.frames, 0);
            const int64_t click = (p.position + p.frames - 1) / spacing * spacing;  // a click every `spacing` frames
            if (click > 0 && click >= p.position && click > state->sent) {
                p.outputs[0][click - p.position] = kClick;
                state->sent = click;
                state->back = false;  // a click lost in the stall is given up for the next
            }
            if (!state->stalled && p.position >= stall_at) {
                state->stalled = true;
                Sleep(stall_ms);
            }
        },
        &error))
        << error;
    const int64_t frames = 8 * spacing;
    machine().runFor(frames * 1000 / s.rate + 200);
    AsioLong input = 0, output = 0;
    host->driver()->getLatencies(&input, &output);
    host->stop();
    machine().withDevice([](pellor::device::PellorP3& device) { device.unplugCable(); });

    EXPECT_GE(host->events().resyncRequests.load(), 1u) << "the host was asked to resync";
    size_t after = 0;
    for (const auto& [trip, after_stall] : state->trips) {
        if (after_stall) ++after;
        EXPECT_EQ(trip, input + output) << (after_stall ? "after" : "before") << " the stall";
    }
    EXPECT_GE(after, 3u) << "clicks came back after the stall";
}

INSTANTIATE_TEST_SUITE_P(Schedules, AsioStalledHost,
                         ::testing::Values(Schedule{48000, 256, 4}, Schedule{48000, 32, 2}, Schedule{44100, 128, 3},
                                           Schedule{192000, 64, 4}),
                         [](const auto& test) { return ScheduleName(test.param); });

}  // namespace
