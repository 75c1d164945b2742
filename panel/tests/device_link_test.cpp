// The device link against the machine: the events it reports as the device comes and goes,
// and its mixer-state operations with and without a device.
#include <gtest/gtest.h>

#include <dbt.h>
#include <hidsdi.h>

#include <cstring>
#include <algorithm>
#include <vector>

#include "panel/link/device_link.h"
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
        static_cast<DeviceLink*>(context)->events.push_back({code, devices != nullptr ? devices->deviceCount() : -1});
    }

    PanelDeviceLink link;
    std::vector<Event> events;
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

TEST_F(DeviceLink, ARateTheCoreDoesNotTakeIsReportedAsFalse) {
    start();
    ASSERT_TRUE(link.setSampleRate(96000));
    EXPECT_EQ(link.getSampleRate(), 96000);
    EXPECT_FALSE(link.setSampleRate(50000));  // not a device rate: the core puts its default instead
    EXPECT_EQ(link.getSampleRate(), 48000);
}

}  // namespace
}  // namespace pellor::panel
