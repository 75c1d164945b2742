// The endpoint driver on the machine with the core driver: the six endpoint pairs installed in
// order and published per endpoint, the control interface raising the format-change event, and
// removal leaving nothing behind.
#include <bit>

#include "USBCoreDrv/tests/machine_fixture.h"
#include "WaveRTDrv/adapter_common.h"
#include "WaveRTDrv/device_context.h"
#include "WaveRTDrv/driver.h"
#include "WaveRTDrv/endpoint_descriptors.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/io_manager.h"
#include "platform/nt/object.h"
#include "platform/nt/pnp_manager.h"
#include "platform/portcls/ks_client.h"
#include "shared/control_message.h"
#include "shared/core_codes.h"
#include "shared/core_link.h"

namespace wavert::test {
namespace {

class EndpointMachineTest : public core::MachineFixture {
protected:
    EndpointMachineTest() {
        machine().installDriver(pellor::kChildHardwareId, "Pellorp3WdmRt", DriverEntry);
        machine().plug();
    }
    std::vector<std::u16string> filterNames() {
        std::vector<std::u16string> names;
        for (const auto& f : pcl::RegisteredFilters()) names.push_back(f.name);
        return names;
    }
    NTSTATUS sendEndpointMessage(uint32_t group, uint32_t command, ULONG bytes = 128) {
        nt::Process app("panel");
        nt::ProcessScope in_app(app);
        auto paths = nt::EnabledInterfaces(std::bit_cast<GUID>(pellor::kEndpointControlGuid));
        EXPECT_EQ(paths.size(), 1u);
        HANDLE handle;
        NTSTATUS status = nt::OpenInterface(paths.at(0), GENERIC_READ | GENERIC_WRITE, &handle);
        EXPECT_EQ(status, STATUS_SUCCESS);
        auto* message = new pellor::ControlMessage(pellor::ControlMessage::make(group, command));
        ULONG_PTR information = 99;
        status = nt::DeviceIoControl(handle, pellor::IOCTL_ENDPOINT_MESSAGE, reinterpret_cast<uint64_t>(message), bytes,
                                     reinterpret_cast<uint64_t>(message), bytes, &information);
        EXPECT_EQ(information, 0u);
        delete message;
        nt::CloseHandle(handle);
        return status;
    }
};

TEST_F(EndpointMachineTest, SixPairsAreInstalledCaptureFirstHighestIndexFirst) {
    EXPECT_EQ(filterNames(), (std::vector<std::u16string>{
                                 u"TopologyMic3", u"WaveMic3", u"TopologyMic2", u"WaveMic2", u"TopologyMic1", u"WaveMic1",
                                 u"TopologySpeaker3", u"WaveSpeaker3", u"TopologySpeaker2", u"WaveSpeaker2",
                                 u"TopologySpeaker1", u"WaveSpeaker1"}));
    EXPECT_TRUE(logged("[Zarv Pellor p3][WaveRT Built version"));
}

TEST_F(EndpointMachineTest, EachEndpointIsPublishedWithItsOwnCategoryAndName) {
    for (ULONG i = 0; i < 3; ++i) {
        std::u16string index(1, static_cast<char16_t>(u'1' + i));
        for (bool render : {true, false}) {
            DEVICE_OBJECT* device = pcl::RegisteredFilters().at(0).device;
            std::unique_ptr<pcl::KsFilter> filter;
            ASSERT_EQ(pcl::KsFilter::Open({device, (render ? u"TopologySpeaker" : u"TopologyMic") + index}, &filter), STATUS_SUCCESS);
            const EndpointIdentity& expected = (render ? kRenderIdentities : kCaptureIdentities)[i];
            const pcl::PinInfo& outside = filter->pins().at(render ? kRenderOutsidePin : kCaptureOutsidePin);
            EXPECT_EQ(outside.category, *expected.category) << render << i;
            EXPECT_EQ(outside.name, expected.name) << render << i;
        }
    }
    EXPECT_EQ(*kRenderIdentities[0].category, KSNODETYPE_SPEAKER);
}

TEST_F(EndpointMachineTest, RateNoticesRaiseTheFormatChangeOnEveryFilterOnlyForCommands15And16) {
    std::vector<std::unique_ptr<pcl::KsFilter>> filters;
    std::vector<std::unique_ptr<KEVENT>> events;
    for (const auto& id : pcl::RegisteredFilters()) {
        std::unique_ptr<pcl::KsFilter> filter;
        ASSERT_EQ(pcl::KsFilter::Open(id, &filter), STATUS_SUCCESS);
        if (!filter->waveRt()) continue;
        for (ULONG pin = 0; pin < 2; ++pin) {
            events.push_back(std::make_unique<KEVENT>());
            KeInitializeEvent(events.back().get(), NotificationEvent, FALSE);
            KSEVENTDATA* entry;
            ASSERT_EQ(filter->enableEvent(KSEVENTSETID_PinCapsChange, KSEVENT_PINCAPS_FORMATCHANGE, pin, events.back().get(), &entry), STATUS_SUCCESS);
        }
        filters.push_back(std::move(filter));
    }
    ASSERT_EQ(events.size(), 12u);  // six wave filters, two pins each
    auto signalled = [&] {
        int n = 0;
        for (auto& e : events) n += KeReadStateEvent(e.get()) != 0;
        for (auto& e : events) KeClearEvent(e.get());
        return n;
    };
    EXPECT_EQ(sendEndpointMessage(pellor::GROUP_ASIO, 16), STATUS_SUCCESS);
    EXPECT_EQ(sendEndpointMessage(pellor::GROUP_GENERAL, 14), STATUS_SUCCESS);
    EXPECT_EQ(signalled(), 0);
    EXPECT_EQ(sendEndpointMessage(pellor::GROUP_GENERAL, 16), STATUS_SUCCESS);
    EXPECT_EQ(signalled(), 12);
    EXPECT_EQ(sendEndpointMessage(pellor::GROUP_GENERAL, 15), STATUS_SUCCESS);
    EXPECT_EQ(signalled(), 12);
    EXPECT_EQ(sendEndpointMessage(pellor::GROUP_GENERAL, 16, 64), STATUS_INVALID_PARAMETER);
    EXPECT_EQ(signalled(), 0);
}

// After a surprise removal the pin stays open until its client closes it, as on Windows: every
// request still reaches the driver's stream, which answers without the core (whose link is
// gone), the filter answers STATUS_DEVICE_REMOVED, and the device's removal (and the driver's
// unload, with the verifier's pool check) waits for the last handle's close.
TEST_F(EndpointMachineTest, APinKeptOpenAcrossSurpriseRemovalIsAnsweredUntilItsClientClosesIt) {
    DEVICE_OBJECT* device = pcl::RegisteredFilters().at(0).device;
    std::unique_ptr<pcl::KsFilter> filter;
    ASSERT_EQ(pcl::KsFilter::Open({device, u"WaveSpeaker1"}, &filter), STATUS_SUCCESS);
    KSDATAFORMAT_WAVEFORMATEXTENSIBLE format{};
    ULONG written = 0;
    KSDATARANGE any = {sizeof(KSDATARANGE), 0, 0, 0, KSDATAFORMAT_TYPE_AUDIO, KSDATAFORMAT_SUBTYPE_PCM,
                       KSDATAFORMAT_SPECIFIER_WAVEFORMATEX};
    ASSERT_EQ(filter->intersect(0, &any, &format, sizeof format, &written), STATUS_SUCCESS);
    std::unique_ptr<pcl::KsPin> pin;
    ASSERT_EQ(filter->createPin(0, &format.DataFormat, &pin), STATUS_SUCCESS);
    uint8_t* buffer;
    ULONG bytes;
    ASSERT_EQ(pin->allocateBuffer(7680, 2, &buffer, &bytes), STATUS_SUCCESS);
    KEVENT event;
    KeInitializeEvent(&event, SynchronizationEvent, FALSE);
    ASSERT_EQ(pin->registerNotification(&event), STATUS_SUCCESS);
    ASSERT_EQ(pin->writePacket(0, 0), STATUS_SUCCESS);
    ASSERT_EQ(pin->setState(KSSTATE_RUN), STATUS_SUCCESS);
    machine().scheduler().runFor(machine::Milliseconds(50));

    machine().unplug();
    EXPECT_TRUE(pcl::RegisteredFilters().empty());
    EXPECT_FALSE(logged("Zarv Pellor p3 WDM MME [DriverUnload]"));  // the open files hold the removal
    // The client goes on asking at odd times while the stream has no device behind it.
    for (int round = 0; round < 20; ++round) {
        KSAUDIO_POSITION position;
        ULONG count;
        KSAUDIO_PRESENTATION_POSITION presented;
        pin->position(&position);
        pin->packetCount(&count);
        pin->presentationPosition(&presented);
        EXPECT_FALSE(NT_SUCCESS(pin->writePacket(static_cast<ULONG>(1 + round), 0))) << round;
        machine().scheduler().runFor(machine::Milliseconds(3 + round % 7));
    }
    ULONG value_bytes = sizeof format;
    EXPECT_EQ(filter->pinProperty(KSPROPERTY_TYPE_GET, KSPROPSETID_Pin, KSPROPERTY_PIN_DATAFLOW, 0, &format, &value_bytes),
              STATUS_DEVICE_REMOVED);
    EXPECT_EQ(value_bytes, 0u);
    EXPECT_TRUE(NT_SUCCESS(pin->setState(KSSTATE_STOP)));  // stopping always succeeds
    EXPECT_EQ(pin->unregisterNotification(&event), STATUS_SUCCESS);
    pin.reset();
    EXPECT_FALSE(logged("Zarv Pellor p3 WDM MME [DriverUnload]"));  // the filter is still open
    filter.reset();
    machine().scheduler().runFor(machine::Milliseconds(10));
    EXPECT_TRUE(logged("Zarv Pellor p3 WDM MME [DriverUnload]"));  // the verifier checks its pool here
}

// Pin creation honours the pin factories' instance counts: the streaming pin once per filter
// and once over every instance of the filter, the bridge pin never; a closed pin frees its
// count.
TEST_F(EndpointMachineTest, PinsAreCreatedOnlyWithinTheirFactoriesInstanceCounts) {
    DEVICE_OBJECT* device = pcl::RegisteredFilters().at(0).device;
    std::unique_ptr<pcl::KsFilter> first, second;
    ASSERT_EQ(pcl::KsFilter::Open({device, u"WaveSpeaker1"}, &first), STATUS_SUCCESS);
    ASSERT_EQ(pcl::KsFilter::Open({device, u"WaveSpeaker1"}, &second), STATUS_SUCCESS);
    KSDATAFORMAT_WAVEFORMATEXTENSIBLE format{};
    ULONG written = 0;
    KSDATARANGE any = {sizeof(KSDATARANGE), 0, 0, 0, KSDATAFORMAT_TYPE_AUDIO, KSDATAFORMAT_SUBTYPE_PCM,
                       KSDATAFORMAT_SPECIFIER_WAVEFORMATEX};
    ASSERT_EQ(first->intersect(0, &any, &format, sizeof format, &written), STATUS_SUCCESS);
    std::unique_ptr<pcl::KsPin> pin, refused;
    ASSERT_EQ(first->createPin(0, &format.DataFormat, &pin), STATUS_SUCCESS);
    EXPECT_EQ(first->createPin(0, &format.DataFormat, &refused), STATUS_INSUFFICIENT_RESOURCES);   // per filter
    EXPECT_EQ(second->createPin(0, &format.DataFormat, &refused), STATUS_INSUFFICIENT_RESOURCES);  // global
    KSDATAFORMAT analog = {sizeof(KSDATAFORMAT), 0, 0, 0, KSDATAFORMAT_TYPE_AUDIO, KSDATAFORMAT_SUBTYPE_ANALOG,
                           KSDATAFORMAT_SPECIFIER_NONE};
    EXPECT_NE(first->createPin(1, &analog, &refused), STATUS_SUCCESS);  // the bridge pin
    EXPECT_EQ(refused, nullptr);
    pin.reset();
    EXPECT_EQ(second->createPin(0, &format.DataFormat, &pin), STATUS_SUCCESS);
}

// The endpoint driver takes the core link's reference at start and gives it back at stop, so a
// rebalance of the endpoint device (query-stop, stop, start) leaves the core as it was: once
// the endpoint device is disabled, the core accepts query-remove (it refuses while its child
// holds the link, so a reference kept across a stop would block it for good).
TEST_F(EndpointMachineTest, AStopStartCycleOfTheEndpointLeavesTheCoreAcceptingQueryRemove) {
    DEVICE_OBJECT* child = nullptr;
    for (const nt::DeviceNodeInfo& node : nt::PnpDeviceTree())
        for (const std::string& id : node.hardwareIds)
            if (id == pellor::kChildHardwareId) child = node.pdo;
    ASSERT_NE(child, nullptr);
    for (int cycle = 0; cycle < 2; ++cycle) {
        ASSERT_EQ(nt::PnpRebalanceDevice(child), STATUS_SUCCESS) << "cycle " << cycle;
        EXPECT_EQ(filterNames().size(), 12u) << "cycle " << cycle;
    }
    EXPECT_EQ(nt::PnpDisableDevice(machine().devicePdo()), STATUS_UNSUCCESSFUL);  // the child holds the link
    ASSERT_EQ(nt::PnpDisableDevice(child), STATUS_SUCCESS);
    EXPECT_TRUE(pcl::RegisteredFilters().empty());
    EXPECT_TRUE(logged("Zarv Pellor p3 WDM MME [DriverUnload]"));
    EXPECT_EQ(nt::PnpDisableDevice(machine().devicePdo()), STATUS_SUCCESS);
    EXPECT_EQ(nt::PnpEnableDevice(machine().devicePdo()), STATUS_SUCCESS);
    EXPECT_EQ(filterNames().size(), 12u);
}

// The port-class library turns the system's sleep and wake into device power requests, so the
// adapter's power-state change runs: D3 on sleep, D0 after the stack below is back; and the
// control interface opens, answers and closes without the library ever seeing its file.
TEST_F(EndpointMachineTest, SleepAndWakeReachTheAdapterAndTheControlInterfaceClosesCleanly) {
    DEVICE_OBJECT* device = pcl::RegisteredFilters().at(0).device;
    ASSERT_NE(AdapterCommonSlot(device), nullptr);
    EXPECT_EQ(AdapterCommonSlot(device)->powerState(), PowerDeviceD0);
    machine().sleep();
    EXPECT_EQ(AdapterCommonSlot(device)->powerState(), PowerDeviceD3);
    machine().resume();
    EXPECT_EQ(AdapterCommonSlot(device)->powerState(), PowerDeviceD0);
    EXPECT_EQ(sendEndpointMessage(pellor::GROUP_GENERAL, 16), STATUS_SUCCESS);  // a close the library never saw fails the run
}

}  // namespace
}  // namespace wavert::test
