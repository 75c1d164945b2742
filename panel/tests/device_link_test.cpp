// The device link against the machine: the events it reports as the device comes and goes,
// and its mixer-state operations with and without a device.
#include <gtest/gtest.h>

#include <dbt.h>
#include <hidsdi.h>

#include <cstring>
#include <algorithm>
#include <vector>

#include "panel/link/device_link.h"
#include "panel/tests/endpoint_notice_monitor.h"
#include "panel/tests/panel_machine_fixture.h"

namespace pellor::panel {
namespace {

struct Event {
    int code;
    int devicesOpen;  // in the set handed to the callback, at the time of the call
    bool operator==(const Event&) const = default;
};

class DeviceLink : public testing::PanelMachineTest {
protected:
    explicit DeviceLink(bool plugged = true) : PanelMachineTest(plugged) {}
    ~DeviceLink() override { link.stopDeviceLink(); }

    void start() { link.startDeviceLink(&DeviceLink::Record, this); }
    static void Record(void* context, CoreDeviceSet* devices, int code) {
        auto* self = static_cast<DeviceLink*>(context);
        self->events.push_back({code, devices != nullptr ? devices->deviceCount() : -1});
        self->statusAtEvent.push_back(self->link.statusAttached());
    }

    PanelDeviceLink link;
    std::vector<Event> events;
    std::vector<bool> statusAtEvent;  // whether the status block was mapped during each event
};

class DeviceLinkUnplugged : public DeviceLink {
protected:
    DeviceLinkUnplugged() : DeviceLink(false) {}
};

TEST_F(DeviceLinkUnplugged, StartWithoutDeviceReportsStartupOnceThenTheArrival) {
    start();
    settle();
    EXPECT_EQ(events, (std::vector<Event>{{DEVICE_STARTUP, 0}}));
    EXPECT_EQ(link.currentDevices(), nullptr);
    EXPECT_EQ(link.getInputLoop(), -1);
    EXPECT_EQ(link.getAttenuation(0), 0);
    EXPECT_EQ(link.getSampleRate(), 0);
    EXPECT_FALSE(link.getOutputMute());
    EXPECT_FALSE(link.setSampleRate(44100));
    EXPECT_EQ(link.setInputLoop(1), 0);

    host->act("plug");
    settle();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], (Event{DEVICE_ARRIVED, 1}));
    ASSERT_NE(link.currentDevices(), nullptr);
    EXPECT_EQ(link.getSampleRate(), 48000);
}

// The status block is mapped before an arrival is reported, so the panel can bind its meters
// then, and released only after a removal was reported, so they are unbound first. Its
// figures are the device's: the rate, the routing flag and the meter bytes.
TEST_F(DeviceLinkUnplugged, TheStatusBlockIsMappedFromTheArrivalToAfterTheRemoval) {
    const auto expectNoStatus = [&](const char* when) {
        EXPECT_FALSE(link.statusAttached()) << when;
        EXPECT_EQ(link.currentSampleRate(), 0u) << when;
        EXPECT_FALSE(link.routingActive()) << when;
        for (int channel = 0; channel < 4; ++channel) {
            EXPECT_EQ(link.inputMeterSource(channel), nullptr) << when;
            EXPECT_EQ(link.outputMeterSource(channel), nullptr) << when;
        }
    };
    start();
    settle();
    expectNoStatus("without a device");

    host->device().setInputGenerator(0, device::InputGenerator::sine(997.0, 1.0));
    host->act("plug");
    settle();
    ASSERT_EQ(statusAtEvent, (std::vector<bool>{false, true}));
    ASSERT_TRUE(link.statusAttached());
    EXPECT_EQ(link.currentSampleRate(), 48000u);
    ASSERT_TRUE(link.setSampleRate(96000));
    EXPECT_EQ(link.currentSampleRate(), 96000u);

    EXPECT_FALSE(link.routingActive());
    MixerState routing{};
    routing.routes[3][0] = {1, 0, 2, 0, 1, 0, 0};  // input 1 -> ASIO recording 2
    routing.routes[2][1].captureRouted = 1;
    link.writeRouting(routing);
    settle();
    EXPECT_TRUE(link.routingActive());
    link.writeRouting(MixerState{});
    settle();
    EXPECT_FALSE(link.routingActive());

    for (int channel = 0; channel < 4; ++channel) {
        ASSERT_NE(link.inputMeterSource(channel), nullptr);
        ASSERT_NE(link.outputMeterSource(channel), nullptr);
    }
    EXPECT_EQ(link.inputMeterSource(4), nullptr);
    EXPECT_EQ(link.outputMeterSource(-1), nullptr);
    settle(machine::Milliseconds(100));
    EXPECT_GE(*link.inputMeterSource(0), 120) << "the meters are not turned on";
    EXPECT_LT(*link.inputMeterSource(1), 120);

    host->act("unplug");
    settle();
    EXPECT_EQ(statusAtEvent, (std::vector<bool>{false, true, true}));
    expectNoStatus("unplugged");
    host->act("plug");
    settle();
    EXPECT_TRUE(link.statusAttached());
}

TEST_F(DeviceLink, RemovalIsReportedBeforeTheHandlesCloseAndTheNextArrivalEnumeratesAgain) {
    start();
    EXPECT_EQ(events, (std::vector<Event>{{DEVICE_ARRIVED, 1}}));
    host->act("unplug");
    settle();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], (Event{DEVICE_REMOVED, 1}));  // the handle is still open in the callback
    ASSERT_NE(link.currentDevices(), nullptr);         // the empty set stays
    EXPECT_EQ(link.currentDevices()->deviceCount(), 0);

    host->act("plug");
    settle();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2], (Event{DEVICE_ARRIVED, 1}));
    EXPECT_EQ(link.getSampleRate(), 48000);
}

TEST_F(DeviceLink, NoticesOfAnotherInterfaceClassOrWithoutRecordChangeNothing) {
    start();
    events.clear();
    DEV_BROADCAST_DEVICEINTERFACE other{};
    other.dbcc_size = sizeof other;
    other.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    HidD_GetHidGuid(&other.dbcc_classguid);
    for (WPARAM event : {DBT_DEVICEARRIVAL, DBT_DEVICEREMOVECOMPLETE}) {
        PostMessage(link.listenerWindow(), WM_DEVICECHANGE, event, reinterpret_cast<LPARAM>(&other));
        PostMessage(link.listenerWindow(), WM_DEVICECHANGE, event, 0);
    }
    settle();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(link.currentDevices()->deviceCount(), 1);
}

TEST_F(DeviceLink, ResumeFromSleepIsReported) {
    start();
    events.clear();
    host->act("sleep");
    host->act("resume");
    settle(machine::Milliseconds(200));
    EXPECT_NE(std::find(events.begin(), events.end(), Event{DEVICE_RESUMED, 1}), events.end());
}

TEST_F(DeviceLink, SettersChangeOneFieldOfTheDevicesState) {
    start();
    MixerState before{};
    ASSERT_TRUE(link.readWholeState(before));
    EXPECT_TRUE(link.setAttenuation(1, 27.0));
    EXPECT_TRUE(link.setOutputMute(true));
    EXPECT_EQ(link.setInputLoop(0), 1);
    EXPECT_TRUE(link.setUsbBufferCount(6));
    MixerState routing{};
    routing.mirrorPair3 = 1;
    routing.routes[3][0] = {1, 0, 2, 0, 1, 0, 0};
    routing.routes[2][1].captureRouted = 1;
    routing.sampleRate = 96000;  // not a routing field: ignored
    link.writeRouting(routing);

    MixerState after{};
    ASSERT_TRUE(link.readWholeState(after));
    MixerState expected = before;
    expected.outputAttenuation[1] = 27;
    expected.outputMute[0] = 1;
    expected.inputLoop = 0;
    expected.usbBufferCount = 6;
    expected.mirrorPair3 = 1;
    expected.routes[3][0] = routing.routes[3][0];
    expected.routes[2][1] = routing.routes[2][1];
    EXPECT_EQ(0, std::memcmp(&after, &expected, sizeof after));
    EXPECT_EQ(link.getAttenuation(1), 27);
    EXPECT_TRUE(link.getOutputMute());
    EXPECT_EQ(link.getInputLoop(), 0);
}

// The endpoint driver hears "changing" before every attempt and "changed" only after a rate the
// core now runs at: a refused rate must not make it renegotiate its streams for a rate that
// never came.
TEST_F(DeviceLink, ARefusedRateIsReportedAsFalseAndSendsNoChangedNotice) {
    using Notice = testing::EndpointNoticeMonitor::Notice;
    constexpr uint32_t kChanging = testing::EndpointNoticeMonitor::kRateChanging;
    constexpr uint32_t kChanged = testing::EndpointNoticeMonitor::kRateChanged;
    struct Case {
        const char* what;
        uint32_t rate;
        bool deviceStalls;  // the device stalls every control request, its rate requests included
        bool taken;
        uint32_t readBack;
    };
    const Case cases[] = {
        {"a device rate", 96000, false, true, 96000},
        {"the device refuses the rate", 88200, true, false, 96000},
        {"not a device rate: the core puts its default", 50000, false, false, 48000},
        {"the default again", 48000, false, true, 48000},
    };
    start();
    testing::EndpointNoticeMonitor monitor;
    for (const Case& c : cases) {
        const uint32_t before = static_cast<uint32_t>(link.getSampleRate());
        host->device().faults().failControlRequests(c.deviceStalls ? 1000 : 0);
        EXPECT_EQ(link.setSampleRate(c.rate), c.taken) << c.what;
        host->device().faults().failControlRequests(0);
        settle();
        EXPECT_EQ(link.getSampleRate(), c.readBack) << c.what;
        std::vector<Notice> expected{{kChanging, c.rate, before}};
        if (c.taken) expected.push_back({kChanged, c.rate, 0});
        EXPECT_EQ(monitor.take(), expected) << c.what;
    }
}

}  // namespace
}  // namespace pellor::panel
