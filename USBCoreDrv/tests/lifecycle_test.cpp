#include <cstring>
#include <functional>

#include "USBCoreDrv/control/core_link.h"
#include "USBCoreDrv/engine/mixer_apply.h"
#include "USBCoreDrv/pnp/pnp.h"
#include "USBCoreDrv/tests/machine_fixture.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/io_manager.h"
#include "shared/control_message.h"
#include "platform/nt/irp_send.h"
#include "platform/nt/pool.h"
#include "platform/nt/registry.h"
#include "platform/usb/host_controller.h"

namespace core {
namespace {

using namespace pellor;

// The path is derived from the PDO, so this can be asked only while the device is plugged in.
std::string SettingsKey(DEVICE_OBJECT* pdo) { return nt::DeviceRegistryPath(pdo, PLUGPLAY_REGKEY_DRIVER); }

// The hub reads the device descriptor when the device arrives; faults meant for the core's own
// reads are armed when the core's AddDevice runs.
std::function<void()> g_on_add_device;

// Stands in for the driver's entry point and wraps AddDevice, so that a test can run code just
// before the core sees the device.
NTSTATUS ArmingEntry(DRIVER_OBJECT* driver, UNICODE_STRING* path) {
    NTSTATUS status = DriverEntry(driver, path);
    // Set after DriverEntry, whose own assignment would otherwise replace it. AddDevice is a plain
    // function pointer, so the lambda cannot capture anything, and the hook has to be a global.
    driver->DriverExtension->AddDevice = [](DRIVER_OBJECT* d, DEVICE_OBJECT* pdo) {
        if (g_on_add_device) g_on_add_device();
        return AddDevice(d, pdo);
    };
    return status;
}

// Queries the core link on the child as the endpoint driver does, and keeps it.
NTSTATUS QueryCoreLink(DEVICE_OBJECT* child, CoreLinkInterface* link, USHORT size, USHORT version) {
    // The request carries the GUID's address, not a copy, and a static keeps that address valid
    // whatever the request's lifetime.
    static const GUID kGuid = std::bit_cast<GUID>(kCoreInterfaceGuid);
    // Plug and Play requests start out as STATUS_NOT_SUPPORTED, and a driver that does not handle
    // one leaves that status alone. A returned STATUS_NOT_SUPPORTED thus means that nobody
    // answered.
    return nt::SendSystemIrp(child, STATUS_NOT_SUPPORTED, [&](IO_STACK_LOCATION* s) {
               s->MajorFunction = IRP_MJ_PNP;
               s->MinorFunction = IRP_MN_QUERY_INTERFACE;
               s->Parameters.QueryInterface.InterfaceType = &kGuid;
               s->Parameters.QueryInterface.Size = size;
               s->Parameters.QueryInterface.Version = version;
               s->Parameters.QueryInterface.Interface = reinterpret_cast<INTERFACE*>(link);
           })
        .Status;
}

// Adds access to the stored mixer settings to the fixture. The settings tests rely on the device
// getting the same key at every plug, so that a value written while it is out is found at the next
// start.
class LifecycleTest : public MachineFixture {
protected:
    // Plugs once to learn where the device keeps its settings, then unplugs.
    std::string learnSettingsKey() {
        // The key must be taken before the unplug, because devicePdo() is null afterwards. This
        // first start also leaves the saved defaults under the key, which a caller then
        // overwrites.
        machine().plug();
        std::string key = SettingsKey(machine().devicePdo());
        machine().unplug();
        return key;
    }
    // Reads the saved value back as a MixerState and checks that it has exactly that size. If the
    // read fails, the state stays zeroed.
    MixerState storedState(const std::string& key) {
        std::string data;
        MixerState state{};
        EXPECT_TRUE(nt::RegistryReadValue(key, "MixerPellorp3110", &data, nullptr));
        EXPECT_EQ(data.size(), sizeof state);
        // The size check above does not stop the test, so the copy is limited to the smaller size:
        // a short value leaves the rest zero and a long one cannot overrun the state.
        std::memcpy(&state, data.data(), std::min(data.size(), sizeof state));
        return state;
    }
};

TEST_F(LifecycleTest, PluggingInStartsTheCoreWithItsChildAndSavesTheDefaults) {
    machine().plug();
    FdoExtension* ext = fdo();
    // An ASSERT, since the lines below dereference the extension; the same holds for the later
    // ASSERT on ext->core.
    ASSERT_NE(ext, nullptr);
    EXPECT_EQ(ext->pnpState, PNP_STARTED);
    ASSERT_NE(ext->core, nullptr);
    EXPECT_EQ(ext->core->usb.device.idVendor, 0x5A52);
    EXPECT_EQ(ext->core->usb.manufacturer[0], u'Z');
    EXPECT_EQ(ext->startRate, 48000u);
    EXPECT_EQ(machine().device().sampleRateHz(), 48000u);
    EXPECT_TRUE(machine().device().configured());
    EXPECT_EQ(nt::EnabledInterfaces(std::bit_cast<GUID>(kCoreInterfaceGuid)).size(), 1u);

    bool child_found = false;
    for (const auto& node : nt::PnpDeviceTree()) {
        if (node.deviceId != "ZARV\\PELLORP3_01") continue;
        child_found = true;
        EXPECT_EQ(node.instanceId, "0001");
        EXPECT_EQ(node.hardwareIds, std::vector<std::string>{"ZARV\\PELLORP3_01"});
    }
    EXPECT_TRUE(child_found);
    // The fixture installs the core driver alone, so the child is enumerated but finds no driver,
    // and the log line proves that the search took place.
    EXPECT_TRUE(logged("no driver is installed for ZARV\\PELLORP3_01"));

    // Read while the device is still in, since the key comes from its PDO. The comparison covers
    // every byte of the state, so the engine's mixer and the registry copy must be identical.
    MixerState saved = storedState(SettingsKey(machine().devicePdo()));
    EXPECT_EQ(0, std::memcmp(&saved, &ext->core->engine->mixer, sizeof saved));
    EXPECT_EQ(saved.sampleRate, 48000u);

    machine().unplug();
    EXPECT_EQ(machine().devicePdo(), nullptr);
    EXPECT_TRUE(logged("DRV DriverUnload"));
    EXPECT_TRUE(nt::EnabledInterfaces(std::bit_cast<GUID>(kCoreInterfaceGuid)).empty());
}

// Each case writes a value while the device is out, plugs it in, and compares what the core
// loaded, what the device was set to and what was saved back.
TEST_F(LifecycleTest, StoredSettingsAreValidatedLoadedAndSavedBack) {
    std::string key = learnSettingsKey();
    // The first four numbers describe the stored value, the three want_ fields the settings
    // expected after the start. The defaults flag marks a value that is ignored as a whole, unlike
    // the out-of-range case, where the three bad fields fall back and the attenuation is still
    // expected to load.
    struct Case {
        const char* what;
        size_t bytes;
        uint32_t rate, frames, count;
        uint32_t want_rate, want_frames, want_count;
        bool defaults;
    };
    const Case cases[] = {
        {"out of range", 792, 22050, 4096, 12, 48000, 256, 4, false},
        {"valid", 792, 96000, 64, 3, 96000, 64, 3, false},
        {"short value keeps defaults after it", 100, 44100, 128, 9, 44100, 128, 9, false},
        {"oversized value is ignored", 800, 44100, 128, 9, 48000, 256, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MixerState stored = DefaultMixerState();
        stored.sampleRate = c.rate;
        stored.bufferFrames = c.frames;
        stored.usbBufferCount = c.count;
        stored.outputAttenuation[1] = 45;  // beyond a 100-byte value
        std::string data(reinterpret_cast<const char*>(&stored), sizeof stored);
        // Cuts the image to the case's size or pads it with 0x11 bytes: 100 keeps just the first
        // 100 bytes, while 800 makes the value larger than the core accepts.
        data.resize(c.bytes, '\x11');
        nt::RegistryWriteValue(key, "MixerPellorp3110", REG_BINARY, data);

        machine().plug();
        FdoExtension* ext = fdo();
        ASSERT_NE(ext, nullptr);
        ASSERT_EQ(ext->pnpState, PNP_STARTED);
        EXPECT_EQ(ext->core->status->sampleRate, c.want_rate);
        EXPECT_EQ(ext->core->status->bufferFrames, c.want_frames);
        EXPECT_EQ(ext->core->status->usbBufferCount, c.want_count);
        EXPECT_EQ(machine().device().sampleRateHz(), c.want_rate);
        // 0x38 is 56, so both the 792-byte and the 100-byte values are expected to deliver the
        // stored 45. Only the 800-byte case expects 0, because none of its value is used.
        bool attenuated = c.bytes > 0x38 && !c.defaults;
        EXPECT_EQ(ext->core->engine->mixer.outputAttenuation[1], attenuated ? 45u : 0u);
        // storedState also checks the size, so this shows that a short or oversized value has been
        // replaced by a full one during the start.
        MixerState saved = storedState(key);
        EXPECT_EQ(saved.sampleRate, c.want_rate);
        EXPECT_EQ(saved.bufferFrames, c.want_frames);
        machine().unplug();
    }
    // The log is not cleared between cases, so one check after the loop is enough to find the
    // message.
    EXPECT_TRUE(logged("LoadRegistry - STATUS_BUFFER_TOO_SMALL"));
}

// Two failed reads still leave the third try to succeed, while three use up all the tries and the
// start fails. The remaining cases return malformed descriptors, which must fail the start however
// often they are read.
TEST_F(LifecycleTest, DescriptorReadsAreTriedThreeTimesAndBadDescriptorsFailTheStart) {
    machine().installDriver(kPellorHardwareId, "Pellorp3DRV", ArmingEntry);
    auto& faults = machine().device().faults();
    struct Case {
        const char* what;
        std::function<void()> arm;
        bool starts;
    };
    // A configuration descriptor's header is 9 bytes long, so a total length of 8 cannot even hold
    // the header. In the last case the full read claims 0x400, or 1024, bytes, more than the
    // header announced.
    const Case cases[] = {
        {"two failed reads", [&] { faults.failDescriptorReads(2); }, true},
        {"three failed reads", [&] { faults.failDescriptorReads(3); }, false},
        {"configuration shorter than its header", [&] { faults.setDescriptorLies({.total_length = 8}); }, false},
        {"string descriptor shorter than 4 bytes", [&] { faults.setDescriptorLies({.string_length = 3}); }, false},
        {"configuration claiming more in its full read than its header said",
         [&] { faults.setDescriptorLies({.full_read_total_length = 0x400}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_on_add_device = c.arm;
        machine().plug();
        // A failed start may leave no device stack at all or one that is not started; both count
        // as not starting, and the null test must come first.
        EXPECT_EQ(fdo() != nullptr && fdo()->pnpState == PNP_STARTED, c.starts);
        machine().unplug();
        // Cleared after the unplug, so that neither leftover failures nor altered lengths reach
        // the hub's own descriptor read at the next plug.
        faults.failDescriptorReads(0);
        faults.setDescriptorLies({});
    }
    // The hook is a global that outlives this test, while the stored lambda refers to the test's
    // locals, so it must be emptied before they go.
    g_on_add_device = nullptr;
    EXPECT_TRUE(logged("failed to start"));
}

// Covers the interface's reference count: a successful query takes one reference, and while it is
// held the device can be neither disabled nor stopped.
TEST_F(LifecycleTest, TheChildAnswersItsQueriesAndAHeldLinkVetoesRemovalAndStop) {
    machine().plug();
    FdoExtension* ext = fdo();
    ASSERT_NE(ext, nullptr);
    DEVICE_OBJECT* child = ext->children[0];

    CoreLinkInterface link{};
    // A size of 40 is too small and version 0 is not offered. Neither refusal may take a
    // reference, or the device could not be removed later, so the count must still be 0.
    EXPECT_EQ(QueryCoreLink(child, &link, 40, 1), STATUS_INVALID_PARAMETER);
    EXPECT_EQ(QueryCoreLink(child, &link, 64, 0), STATUS_NOT_SUPPORTED);
    EXPECT_EQ(ext->interfaceUseCount, 0);
    ASSERT_EQ(QueryCoreLink(child, &link, 64, 1), STATUS_SUCCESS);
    EXPECT_EQ(link.Size, 64);
    EXPECT_EQ(link.childIndex, 1u);
    EXPECT_EQ(link.startRate, 48000u);
    EXPECT_EQ(link.ready, 1u);
    EXPECT_EQ(link.coreObject, ext->core);
    EXPECT_EQ(ext->interfaceUseCount, 1);

    // Taking the flag also clears it: the first message returns 1 and the second 0.
    CoreMessage fresh{};
    link.MessageDisPatch(link.coreObject, MSG_TAKE_FRESH_FLAG, &fresh);
    EXPECT_EQ(fresh.a, 1u);
    link.MessageDisPatch(link.coreObject, MSG_TAKE_FRESH_FLAG, &fresh);
    EXPECT_EQ(fresh.a, 0u);

    // The held link refuses both requests, and a refusal must leave the device running, so the
    // state has to be back at PNP_STARTED.
    EXPECT_EQ(nt::PnpDisableDevice(machine().devicePdo()), STATUS_UNSUCCESSFUL);
    EXPECT_EQ(nt::PnpRebalanceDevice(machine().devicePdo()), STATUS_UNSUCCESSFUL);
    EXPECT_EQ(ext->pnpState, PNP_STARTED);
    // Gives back the one reference from the query, after which the same rebalance goes through.
    link.InterfaceDereference(link.Context);
    EXPECT_EQ(nt::PnpRebalanceDevice(machine().devicePdo()), STATUS_SUCCESS);
    EXPECT_EQ(fdo()->pnpState, PNP_STARTED);

    IO_STATUS_BLOCK compatible = nt::SendSystemIrp(fdo()->children[0], STATUS_NOT_SUPPORTED, [](IO_STACK_LOCATION* s) {
        s->MajorFunction = IRP_MJ_PNP;
        s->MinorFunction = IRP_MN_QUERY_ID;
        s->Parameters.QueryId.IdType = BusQueryCompatibleIDs;
    });
    EXPECT_EQ(compatible.Status, STATUS_NOT_SUPPORTED);
    // Disabling removes the core's device from the stack but leaves the PDO, so fdo() is null
    // while devicePdo() can still be used to enable it again.
    EXPECT_EQ(nt::PnpDisableDevice(machine().devicePdo()), STATUS_SUCCESS);
    EXPECT_EQ(fdo(), nullptr);
    EXPECT_EQ(nt::PnpEnableDevice(machine().devicePdo()), STATUS_SUCCESS);
    EXPECT_EQ(fdo()->pnpState, PNP_STARTED);
}

// The link's queries, as the endpoint's position query sends them from DISPATCH_LEVEL: answered
// from the published rate and period without waiting; a message that changes something is a
// control path, which at DISPATCH_LEVEL is a verifier stop.
TEST_F(LifecycleTest, TheLinksQueriesAnswerAtDispatchLevelAndItsControlMessagesNeedPassiveLevel) {
    machine().plug();
    CoreLinkInterface link{};
    ASSERT_EQ(QueryCoreLink(fdo()->children[0], &link, 64, 1), STATUS_SUCCESS);
    std::vector<std::string> stops;
    nt::VerifierHandler previous = nt::SetVerifierHandler([&](const std::string& text) { stops.push_back(text); });
    struct Case {
        uint32_t type;
        CoreMessage message;
        uint32_t CoreMessage::*answer;  // null: a control path
        uint32_t expected;
    };
    const Case cases[] = {
        {MSG_GET_FORMAT, {}, &CoreMessage::count, 48000},
        {MSG_GET_BUFFER_FRAMES, {}, &CoreMessage::a, 256},
        {MSG_GET_CHANNEL_COUNTS, {}, &CoreMessage::b, 4},
        {MSG_GET_CONTAINER_BITS, {}, &CoreMessage::a, 32},
        {MSG_NOP, {}, nullptr, 0},
        {MSG_START_CHANNELS, link::ChannelRange::make(DIR_PLAYBACK, 0, 0, 0), nullptr, 0},
        {MSG_TAKE_FRESH_FLAG, {}, nullptr, 0},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.type);
        stops.clear();
        KIRQL irql;
        KeRaiseIrql(DISPATCH_LEVEL, &irql);
        link.MessageDisPatch(link.coreObject, c.type, &c.message);
        KeLowerIrql(irql);
        if (c.answer != nullptr) {
            EXPECT_EQ(c.message.*c.answer, c.expected);
        }
        const bool control = c.answer == nullptr && c.type != MSG_NOP;
        ASSERT_EQ(!stops.empty(), control);  // the pageable path first, then its lock and wait
        if (control) {
            EXPECT_NE(stops[0].find("pageable routine ControlPathMessage called at IRQL 2"), std::string::npos);
        }
    }
    nt::SetVerifierHandler(previous);
    link.InterfaceDereference(link.Context);
}

// The child's removal gives back what a holder still held, once: a holder that releases the
// link only after the removal reached the child (as a port-class driver may, from its adapter's
// destructor) changes nothing: the count neither stays held nor goes below nothing, which would
// refuse the device's removal for good or let the next holder's reference count for nothing.
TEST_F(LifecycleTest, TheChildsRemovalReleasesTheLinkOnceHoweverLateItsHolderReleasesIt) {
    machine().plug();
    DEVICE_OBJECT* child = fdo()->children[0];
    CoreLinkInterface link{};
    ASSERT_EQ(QueryCoreLink(child, &link, 64, 1), STATUS_SUCCESS);
    EXPECT_EQ(nt::PnpDisableDevice(machine().devicePdo()), STATUS_UNSUCCESSFUL);  // held
    ASSERT_EQ(nt::PnpDisableDevice(child), STATUS_SUCCESS);
    link.InterfaceDereference(link.Context);  // the holder's own release, after the removal
    link.InterfaceReference(link.Context);    // a stale copy of the closed link counts nothing either
    link.InterfaceDereference(link.Context);
    link.InterfaceDereference(link.Context);
    EXPECT_EQ(nt::PnpDisableDevice(machine().devicePdo()), STATUS_SUCCESS);
}

// The child is the bottom of its stack: what it does not handle it completes, never passing it
// to the parent's stack (whose drivers would see another device's request).
TEST_F(LifecycleTest, TheChildCompletesSystemControlAndCleanupItself) {
    machine().plug();
    struct Case {
        UCHAR major;
        NTSTATUS expected;  // from STATUS_NOT_SUPPORTED, as the I/O manager and WMI send them
    };
    for (const Case& c : {Case{IRP_MJ_SYSTEM_CONTROL, STATUS_NOT_SUPPORTED}, Case{IRP_MJ_CLEANUP, STATUS_SUCCESS}}) {
        IO_STATUS_BLOCK result = nt::SendSystemIrp(fdo()->children[0], STATUS_NOT_SUPPORTED,
                                                   [&](IO_STACK_LOCATION* s) { s->MajorFunction = c.major; });
        EXPECT_EQ(result.Status, c.expected) << "major " << int{c.major};
    }
}

// Every life the device can have, on several seeds; the verifier checks every rule and every
// unload checks for leaked pool.
class PlugAndPlayCycle : public MachineFixture, public ::testing::WithParamInterface<uint64_t> {
protected:
    // GetParam() can be used here because it is static and the parameter is set before the fixture
    // is constructed. The seed goes straight to the base, bypassing that constructor's TestSeed
    // default.
    PlugAndPlayCycle() : MachineFixture(GetParam()) {}
};

// The second round starts from whatever the first left behind, so state that outlives an unplug
// would show up there.
TEST_P(PlugAndPlayCycle, StartStopDisableSurpriseRemovalSleepAndResumeLeaveNothingBehind) {
    for (int round = 0; round < 2; ++round) {
        machine().plug();
        ASSERT_NE(fdo(), nullptr);
        ASSERT_EQ(nt::PnpRebalanceDevice(machine().devicePdo()), STATUS_SUCCESS);
        ASSERT_EQ(nt::PnpDisableDevice(machine().devicePdo()), STATUS_SUCCESS);
        ASSERT_EQ(nt::PnpEnableDevice(machine().devicePdo()), STATUS_SUCCESS);
        machine().sleep();
        machine().scheduler().runFor(machine::Milliseconds(20));
        machine().resume();
        EXPECT_EQ(fdo()->devicePowerState, PowerDeviceD0);
        EXPECT_EQ(fdo()->pnpState, PNP_STARTED);
        machine().scheduler().runFor(machine::Milliseconds(20));
        machine().unplug();
        EXPECT_EQ(fdo(), nullptr);
    }
    machine().plug();  // removed by the machine's shutdown
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlugAndPlayCycle, ::testing::Values(1, 2, 3, 0xC0FFEE));

TEST_F(LifecycleTest, RemovalWaitsForARequestInsideTheDriverAndLaterRequestsGetDeletePending) {
    machine().plug();
    nt::Process panel("Pellorp3Pan");
    HANDLE device;
    {
        nt::ProcessScope in_panel(panel);
        auto paths = nt::EnabledInterfaces(std::bit_cast<GUID>(kCoreInterfaceGuid));
        ASSERT_EQ(paths.size(), 1u);
        ASSERT_EQ(nt::OpenInterface(paths[0], GENERIC_READ | GENERIC_WRITE, &device), STATUS_SUCCESS);
    }
    auto send = [&](auto& block) {
        nt::ProcessScope in_panel(panel);
        ULONG_PTR information;
        auto address = reinterpret_cast<uint64_t>(&block);
        return nt::DeviceIoControl(device, IOCTL_CORE_MESSAGE, address, sizeof block, address, sizeof block, &information);
    };
    auto& sim = machine().scheduler();

    std::vector<std::string> order;
    NTSTATUS inside_status = STATUS_PENDING;
    NTSTATUS late_status = STATUS_PENDING;
    // Changing every output level sends eight requests to the device, each taking bus time.
    auto inside = sim.spawn("panel request", [&] {
        StateMessage block{ControlMessage::make(GROUP_MIXER, MIXER_SET_STATE), DefaultMixerState()};
        for (uint32_t& attenuation : block.state.outputAttenuation) attenuation = 12;
        inside_status = send(block);
        order.push_back("request returned");
    });
    auto late = sim.spawn("late request", [&] {
        sim.sleepFor(machine::Microseconds(300));
        ControlMessage m = ControlMessage::make(GROUP_GENERAL, GEN_IDENTIFY);
        late_status = send(m);
        order.push_back("late request answered");
    });
    sim.sleepFor(machine::Microseconds(1));
    EXPECT_EQ(nt::PnpDisableDevice(machine().devicePdo()), STATUS_SUCCESS);
    order.push_back("removed");
    sim.join(inside);
    sim.join(late);

    EXPECT_EQ(inside_status, STATUS_SUCCESS);
    EXPECT_EQ(late_status, STATUS_DELETE_PENDING);
    EXPECT_EQ(order, (std::vector<std::string>{"late request answered", "request returned", "removed"}));
    EXPECT_EQ(machine().device().outputLevels().volumeDb(1), -12);
    nt::ProcessScope in_panel(panel);
    nt::CloseHandle(device);
}

// The endpoint driver's messages, each with its effect on the core. The rows run in order on one
// device: a row sees what the rows before it left (a ring set, channels started, a rate taken).
TEST_F(LifecycleTest, CoreLinkMessagesDoWhatEachTypeSays) {
    machine().plug();
    CoreObject* core = fdo()->core;
    StreamEngine* engine = core->engine;
    auto send = [&](uint32_t type, CoreMessage m) {
        MessageDisPatch(core, type, &m);
        return m;
    };
    // A format at another rate is refused while channels run, and accepted once they stop.
    auto set_format = [&](uint32_t rate, uint32_t width_selector) {
        CoreMessage m{0, rate, 0, 0, uint64_t{width_selector} << 32, 0, 0};
        return static_cast<NTSTATUS>(static_cast<uint32_t>(send(MSG_SET_FORMAT, m).q));
    };
    ClientRing ring{};
    ring.channels = 4;

    struct Row {
        const char* type;
        std::function<void()> sendAndCheck;
    };
    const Row rows[] = {
        {"MSG_REGISTER_NOTIFY",
         [&] {
             send(MSG_REGISTER_NOTIFY, {1, 15, 3, 0, 0x1234, 0x5678, 0});
             EXPECT_EQ(core->notifications[1][15][3].enabled, 1u);
             EXPECT_EQ(core->notifications[1][15][3].function, 0x1234u);
             send(MSG_REGISTER_NOTIFY, {2, 0, 0, 0, 0x1234, 0x5678, 0});  // out of range: nothing
         }},
        {"MSG_SET_STREAM_TAG",
         [&] {
             send(MSG_SET_STREAM_TAG, {4, 0x11, 0x22, 0, 0x99, 0, 0});
             EXPECT_EQ(core->streamTags[4][1], 0x99u);
         }},
        {"MSG_GET_FORMAT",
         [&] {
             CoreMessage format = send(MSG_GET_FORMAT, {7, 7, 7, 0, 0, 0, 0});
             EXPECT_EQ(format.count, 48000u);
             EXPECT_EQ(format.b, 0u);
         }},
        {"MSG_GET_BUFFER_FRAMES", [&] { EXPECT_EQ(send(MSG_GET_BUFFER_FRAMES, {}).a, 256u); }},
        {"MSG_GET_ZERO", [&] { EXPECT_EQ(send(MSG_GET_ZERO, {0, 0, 9, 0, 0, 0, 0}).c, 0u); }},
        {"MSG_GET_CHANNEL_COUNTS",
         [&] {
             CoreMessage counts = send(MSG_GET_CHANNEL_COUNTS, {});
             EXPECT_EQ(counts.a, 4u);
             EXPECT_EQ(counts.b, 4u);
         }},
        {"MSG_GET_CONTAINER_BITS", [&] { EXPECT_EQ(send(MSG_GET_CONTAINER_BITS, {}).a, 32u); }},
        // Channels 2b .. 2b+count-1 of the endpoint; a ring serves them all.
        {"MSG_SET_CHANNEL_RING",
         [&] {
             send(MSG_SET_CHANNEL_RING, {DIR_PLAYBACK, 1, 0, 2, reinterpret_cast<uint64_t>(&ring), 0, 0});
             EXPECT_EQ(engine->clientRings[DIR_PLAYBACK][1], nullptr);
             EXPECT_EQ(engine->clientRings[DIR_PLAYBACK][2], &ring);
             EXPECT_EQ(engine->clientRings[DIR_PLAYBACK][3], &ring);
             send(MSG_SET_CHANNEL_RING, {DIR_PLAYBACK, 1, 0, 2, 0, 0, 0});
             EXPECT_EQ(engine->clientRings[DIR_PLAYBACK][2], nullptr);
         }},
        {"MSG_START_CHANNELS",
         [&] {
             send(MSG_START_CHANNELS, {DIR_CAPTURE, 1, 0, 2, 0, 0, 0});
             EXPECT_EQ(engine->channelMask[CLIENT_ENDPOINT][DIR_CAPTURE], 0b1100u);
         }},
        {"MSG_SET_FORMAT while channels run",
         [&] {
             EXPECT_EQ(set_format(48000, 0), STATUS_SUCCESS);
             EXPECT_EQ(core->status->rateChangeRefused, 0u);
             EXPECT_EQ(set_format(96000, 0), STATUS_INVALID_DEVICE_REQUEST);
             EXPECT_EQ(core->status->rateChangeRefused, 1u);
             EXPECT_EQ(machine().device().sampleRateHz(), 48000u);
         }},
        {"MSG_STOP_CHANNELS",
         [&] {
             send(MSG_STOP_CHANNELS, {DIR_CAPTURE, 1, 0, 2, 0, 0, 0});
             EXPECT_EQ(engine->channelMask[CLIENT_ENDPOINT][DIR_CAPTURE], 0u);
         }},
        {"MSG_SET_FORMAT once stopped",
         [&] {
             EXPECT_EQ(set_format(96000, 0), STATUS_SUCCESS);
             EXPECT_EQ(machine().device().sampleRateHz(), 96000u);
             uint64_t frames_before = machine().hostController().counters().transfersCancelled;
             EXPECT_EQ(set_format(96000, 3), STATUS_SUCCESS);  // both directions: streaming restarts
             EXPECT_GT(machine().hostController().counters().transfersCancelled, frames_before);
         }},
        {"MSG_REGISTER_POSITION_CALLBACK",
         [&] {
             send(MSG_REGISTER_POSITION_CALLBACK, {DIR_CAPTURE, 480, 2, 0, 0xAB, 0, 0});
             EXPECT_EQ(core->positionCallbacks[DIR_CAPTURE][2].period, 480u);
             EXPECT_EQ(core->positionCallbacks[DIR_CAPTURE][2].tag, 0xABu);
         }},
        {"an unknown type",
         [&] {
             send(7, {});
             EXPECT_TRUE(logged("No address in MessageDisPatch 7"));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        row.sendAndCheck();
    }
}

TEST_F(LifecycleTest, OutputLevelsReachTheDeviceAsVolumeOrMuteRequests) {
    machine().plug();
    StreamEngine* engine = fdo()->core->engine;
    MixerState state = engine->mixer;
    state.outputAttenuation[1] = 45;  // sent as -45 dB, bytes FF D3, to channel 2
    EXPECT_EQ(ApplyMixerState(engine, state), STATUS_SUCCESS);
    EXPECT_EQ(machine().device().outputLevels().volumeDb(2), -45);
    EXPECT_EQ(machine().device().outputLevels().volumeDb(1), 0);
    EXPECT_FALSE(machine().device().outputLevels().muted());
    state.outputAttenuation[1] = 30;
    state.outputMute[1] = 1;  // a muted output gets a mute request instead of its volume
    EXPECT_EQ(ApplyMixerState(engine, state), STATUS_SUCCESS);
    EXPECT_EQ(machine().device().outputLevels().volumeDb(2), -45);
    EXPECT_TRUE(machine().device().outputLevels().muted());
    // Attenuations no panel sends still go out as the low 16 bits of their negation.
    state.outputAttenuation[0] = 0x80000000u;  // negating it as a signed value would overflow
    state.outputAttenuation[2] = 0xFFFFFFFDu;  // -3 stored as unsigned: +3 dB, played at 0 dB
    EXPECT_EQ(ApplyMixerState(engine, state), STATUS_SUCCESS);
    EXPECT_EQ(machine().device().outputLevels().volumeDb(1), 0);
    EXPECT_EQ(machine().device().outputLevels().volumeDb(3), 3);
}

}  // namespace
}  // namespace core
