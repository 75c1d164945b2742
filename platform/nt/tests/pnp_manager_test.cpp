/*
 * Runs a fake bus driver and a fake function driver under the Plug and Play manager and checks
 * which requests reach them, and in what order. The hardware is the fixture's list of names: a
 * test changes it, calls IoInvalidateDeviceRelations, waits with PnpWaitIdle and then reads
 * g_events. FakeBus turns the names into child devices, and FakeFunction sits on the "audio"
 * child, switches its interface on and off and passes requests down to the bus. The drivers talk
 * to the tests through globals, so tests cannot overlap. The last test stands apart and checks
 * that registry values persist in a file.
 */
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "platform/nt/debug.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/io_manager.h"
#include "platform/nt/object.h"
#include "platform/nt/pnp_manager.h"
#include "platform/nt/pool.h"
#include "platform/nt/registry.h"
#include "platform/nt/tests/nt_test_support.h"

namespace {

// What the drivers below saw, in order: "<driver> <minor name> <device>".
std::vector<std::string> g_events;
bool g_veto_query_remove = false;
// An empty function is skipped. One that captures a test's locals must have run, or been replaced,
// before that test returns.
std::function<void()> g_on_function_unload;  // what the function driver's unload routine does
// The fixture does not reset this; the test that reads it clears it first.
std::string g_key_at_remove;                  // the function's registry key as its REMOVE found it

const char* MinorName(UCHAR major, UCHAR minor) {
    // Power comes first because minor codes repeat between major functions: 2 is both
    // IRP_MN_SET_POWER and IRP_MN_REMOVE_DEVICE. Null means that the request is not recorded.
    if (major == IRP_MJ_POWER) return minor == IRP_MN_SET_POWER ? "set-power" : "query-power";
    switch (minor) {
    case IRP_MN_START_DEVICE: return "start";
    case IRP_MN_QUERY_REMOVE_DEVICE: return "query-remove";
    case IRP_MN_REMOVE_DEVICE: return "remove";
    case IRP_MN_CANCEL_REMOVE_DEVICE: return "cancel-remove";
    case IRP_MN_STOP_DEVICE: return "stop";
    case IRP_MN_QUERY_STOP_DEVICE: return "query-stop";
    case IRP_MN_SURPRISE_REMOVAL: return "surprise-removal";
    default: return nullptr;
    }
}

// Called on entry to a dispatch routine, while the IRP and the device still exist. Requests
// without a name, such as ID queries, leave no event. A start of the audio function device becomes
// "fn start fn-audio".
void Record(const char* who, DEVICE_OBJECT* device, IRP* irp) {
    IO_STACK_LOCATION* s = IoGetCurrentIrpStackLocation(irp);
    if (const char* name = MinorName(s->MajorFunction, s->MinorFunction))
        g_events.push_back(std::string(who) + " " + name + " " + device->Name);
}

// Returns its own argument instead of reading the IRP again, since the IRP may be gone after
// IoCompleteRequest.
NTSTATUS Complete(IRP* irp, NTSTATUS status, ULONG_PTR information = 0) {
    irp->IoStatus.Status = status;
    irp->IoStatus.Information = information;
    IoCompleteRequest(irp, IO_NO_INCREMENT);
    return status;
}

// Builds a list of zero-ended strings closed by one more zero: {"7"} takes 1 + 2 = 3 characters,
// '7', 0, 0. A reader of a single string stops at the first zero, so it serves for single IDs too.
// The pool block goes to whoever receives the IRP's Information.
WCHAR* WideMultiSz(const std::vector<std::string>& strings) {
    size_t chars = 1;
    for (const auto& s : strings) chars += s.size() + 1;
    auto* text = static_cast<WCHAR*>(ExAllocatePoolWithTag(PagedPool, chars * sizeof(WCHAR), 'dIbF'));
    WCHAR* p = text;
    for (const auto& s : strings) {
        for (char c : s) *p++ = static_cast<WCHAR>(c);
        *p++ = 0;
    }
    *p = 0;
    return text;
}

// A bus driver on a root device whose hardware is the list of child names present.
struct FakeBus {
    // The hardware list belongs to the test. The children are those reported at the last query;
    // one that has left is no longer in here.
    struct Fdo {
        DEVICE_OBJECT* lower;
        DEVICE_OBJECT* pdo;
        std::vector<std::string>* present;
        std::vector<DEVICE_OBJECT*> children;
    };
    struct Child {
        // Has to stay at offset 0: Pnp reads the first byte of an extension before it knows which
        // kind it has.
        bool isChild;  // first field of both extensions
        std::string* id;
        bool gone;     // no longer reported; deleted at its removal
    };

    static NTSTATUS AddDevice(DRIVER_OBJECT* driver, DEVICE_OBJECT* pdo) {
        DEVICE_OBJECT* fdo;
        // The flag takes the first 8 bytes and the Fdo starts after them, which keeps its pointers
        // aligned.
        IoCreateDevice(driver, sizeof(Fdo) + 8, nullptr, FILE_DEVICE_BUS_EXTENDER, 0, FALSE, &fdo);
        std::snprintf(fdo->Name, sizeof fdo->Name, "busfdo");
        // Constructed in place because it holds a vector; the removal calls the destructor by hand
        // to match.
        auto* ext = new (static_cast<char*>(fdo->DeviceExtension) + 8) Fdo{};
        *static_cast<bool*>(fdo->DeviceExtension) = false;
        ext->pdo = pdo;
        ext->lower = IoAttachDeviceToDeviceStack(fdo, pdo);
        return STATUS_SUCCESS;
    }
    // Valid just for the bus device, whose flag is false; a child's extension has another layout.
    static Fdo* FdoOf(DEVICE_OBJECT* d) { return reinterpret_cast<Fdo*>(static_cast<char*>(d->DeviceExtension) + 8); }

    static NTSTATUS Pnp(DEVICE_OBJECT* device, IRP* irp) {
        Record("bus", device, irp);
        IO_STACK_LOCATION* s = IoGetCurrentIrpStackLocation(irp);
        // One dispatch routine serves the bus device and its children, and the flag tells them
        // apart.
        if (*static_cast<bool*>(device->DeviceExtension)) return ChildPnp(device, irp);
        Fdo* fdo = FdoOf(device);
        switch (s->MinorFunction) {
        case IRP_MN_START_DEVICE:
            // Fetches the list given to PnpAddRootDevice. SyncChildren follows this pointer, so a
            // start has to come before the first relations query.
            fdo->present = static_cast<std::vector<std::string>*>(nt::PnpDeviceHardware(fdo->pdo));
            return Complete(irp, STATUS_SUCCESS);
        case IRP_MN_QUERY_DEVICE_RELATIONS: {
            if (s->Parameters.QueryDeviceRelations.Type != BusRelations) break;
            // Brings the children in line with the hardware first, so that the size, the count and
            // the entries below agree.
            SyncChildren(device, fdo);
            auto* relations = static_cast<DEVICE_RELATIONS*>(
                ExAllocatePoolWithTag(PagedPool, DeviceRelationsBytes(static_cast<ULONG>(fdo->children.size())), 'lRbF'));
            relations->Count = static_cast<ULONG>(fdo->children.size());
            for (size_t i = 0; i < fdo->children.size(); ++i) {
                relations->Objects[i] = fdo->children[i];
                // Each reported device carries a reference, which the receiver of the list has to
                // drop.
                ObReferenceObject(fdo->children[i]);
            }
            return Complete(irp, STATUS_SUCCESS, reinterpret_cast<ULONG_PTR>(relations));
        }
        case IRP_MN_REMOVE_DEVICE: {
            // Deletes the children still listed. Those that left the bus were taken off the list
            // by SyncChildren and are deleted at their own removal, so no child is deleted twice.
            for (DEVICE_OBJECT* child : fdo->children) DeleteChild(child);
            // Detaches while the extension is still alive, then destroys its contents, then the
            // device. Completing afterwards needs just the IRP.
            IoDetachDevice(fdo->lower);
            fdo->~Fdo();
            IoDeleteDevice(device);
            return Complete(irp, STATUS_SUCCESS);
        }
        default: break;
        }
        // Requests the bus does not handle keep the status they came with.
        return Complete(irp, irp->IoStatus.Status);
    }
    // First drops children whose name has left the hardware, then makes devices for new names.
    // Going from {"audio", "midi"} to {"midi"} marks audio as gone and unlists it; if audio comes
    // back it gets a new device.
    static void SyncChildren(DEVICE_OBJECT* bus, Fdo* fdo) {
        std::erase_if(fdo->children, [&](DEVICE_OBJECT* child) {
            auto* c = static_cast<Child*>(child->DeviceExtension);
            // The mark is the lasting effect of this test: ChildPnp reads it at removal to decide
            // whether to delete the device.
            c->gone = std::find(fdo->present->begin(), fdo->present->end(), *c->id) == fdo->present->end();
            return c->gone;
        });
        for (const std::string& id : *fdo->present) {
            // Names identify children, so a name listed twice still makes one device: the second
            // finds the first already added.
            bool known = std::any_of(fdo->children.begin(), fdo->children.end(), [&](DEVICE_OBJECT* child) {
                return *static_cast<Child*>(child->DeviceExtension)->id == id;
            });
            if (known) continue;
            DEVICE_OBJECT* child;
            IoCreateDevice(bus->DriverObject, sizeof(Child), nullptr, FILE_DEVICE_UNKNOWN, 0, FALSE, &child);
            std::snprintf(child->Name, sizeof child->Name, "%s", id.c_str());
            // The name is copied to the heap, so the child keeps its ID after the test has changed
            // the list.
            new (child->DeviceExtension) Child{true, new std::string(id), false};
            // Cleared once the extension is filled in and before the child is listed for
            // reporting.
            child->Flags &= ~DO_DEVICE_INITIALIZING;
            fdo->children.push_back(child);
        }
    }
    static void DeleteChild(DEVICE_OBJECT* child) {
        // Freed first, because the pointer to it lives in the extension that goes with the device.
        delete static_cast<Child*>(child->DeviceExtension)->id;
        IoDeleteDevice(child);
    }
    static NTSTATUS ChildPnp(DEVICE_OBJECT* device, IRP* irp) {
        IO_STACK_LOCATION* s = IoGetCurrentIrpStackLocation(irp);
        auto* child = static_cast<Child*>(device->DeviceExtension);
        switch (s->MinorFunction) {
        case IRP_MN_QUERY_ID:
            if (s->Parameters.QueryId.IdType == BusQueryDeviceID)
                return Complete(irp, STATUS_SUCCESS, reinterpret_cast<ULONG_PTR>(WideMultiSz({"FAKE\\" + *child->id})));
            // The more specific ID comes first. The fixture has a driver for the second alone, so
            // the manager must go on past an ID that nobody serves.
            if (s->Parameters.QueryId.IdType == BusQueryHardwareIDs)
                return Complete(irp, STATUS_SUCCESS, reinterpret_cast<ULONG_PTR>(WideMultiSz({"FAKE\\" + *child->id + "&REV_1", "FAKE\\" + *child->id})));
            // The same for every child; the full paths stay distinct because the device IDs
            // differ, as in FAKE\audio\7.
            if (s->Parameters.QueryId.IdType == BusQueryInstanceID)
                return Complete(irp, STATUS_SUCCESS, reinterpret_cast<ULONG_PTR>(WideMultiSz({"7"})));
            return Complete(irp, STATUS_NOT_SUPPORTED);
        case IRP_MN_START_DEVICE:
        case IRP_MN_QUERY_REMOVE_DEVICE:
        case IRP_MN_CANCEL_REMOVE_DEVICE:
        case IRP_MN_QUERY_STOP_DEVICE:
        case IRP_MN_STOP_DEVICE:
        case IRP_MN_SURPRISE_REMOVAL:
            return Complete(irp, STATUS_SUCCESS);
        case IRP_MN_REMOVE_DEVICE:
            // A disabled device is still on the bus, so it stays and can be enabled again. The
            // completion below does not touch the device.
            if (child->gone) DeleteChild(device);  // else it lives until the bus goes
            return Complete(irp, STATUS_SUCCESS);
        default:
            return Complete(irp, irp->IoStatus.Status);
        }
    }
    static NTSTATUS Power(DEVICE_OBJECT* device, IRP* irp) {
        Record("bus", device, irp);
        return Complete(irp, STATUS_SUCCESS);
    }
    static NTSTATUS Entry(DRIVER_OBJECT* driver, UNICODE_STRING*) {
        driver->DriverExtension->AddDevice = AddDevice;
        driver->MajorFunction[IRP_MJ_PNP] = Pnp;
        driver->MajorFunction[IRP_MJ_POWER] = Power;
        return STATUS_SUCCESS;
    }
};

// A function driver for the children: registers an interface, may veto removal.
struct FakeFunction {
    // Plain data, so it is used in place without construction.
    struct Ext {
        DEVICE_OBJECT* lower;
        UNICODE_STRING link;
    };
    static NTSTATUS AddDevice(DRIVER_OBJECT* driver, DEVICE_OBJECT* pdo) {
        DEVICE_OBJECT* fdo;
        IoCreateDevice(driver, sizeof(Ext), nullptr, FILE_DEVICE_UNKNOWN, 0, FALSE, &fdo);
        // The precision cuts a long name down to fit. The audio child gives "fn-audio", the name
        // the expected events use.
        std::snprintf(fdo->Name, sizeof fdo->Name, "fn-%.60s", pdo->Name);
        auto* ext = static_cast<Ext*>(fdo->DeviceExtension);
        ext->lower = IoAttachDeviceToDeviceStack(fdo, pdo);
        // Must equal PnpTest::kClass, by which the tests look the interface up.
        static const GUID kClass = {0x1234, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
        // Registered on the bus's device, not this one. It stays off until the start request.
        IoRegisterDeviceInterface(pdo, &kClass, nullptr, &ext->link);
        return STATUS_SUCCESS;
    }
    static NTSTATUS Pnp(DEVICE_OBJECT* device, IRP* irp) {
        Record("fn", device, irp);
        auto* ext = static_cast<Ext*>(device->DeviceExtension);
        UCHAR minor = IoGetCurrentIrpStackLocation(irp)->MinorFunction;
        // A veto ends here and is not passed down, so the bus does not see the query.
        if (minor == IRP_MN_QUERY_REMOVE_DEVICE && g_veto_query_remove) return Complete(irp, STATUS_UNSUCCESSFUL);
        if (minor == IRP_MN_START_DEVICE) IoSetDeviceInterfaceState(&ext->link, TRUE);
        // After a surprise removal the later remove switches it off again. That must cause no
        // second notice, which a test counts.
        if (minor == IRP_MN_SURPRISE_REMOVAL || minor == IRP_MN_REMOVE_DEVICE) IoSetDeviceInterfaceState(&ext->link, FALSE);
        // Read before the request goes down, since the bus may delete the device below while
        // handling it.
        if (minor == IRP_MN_REMOVE_DEVICE) g_key_at_remove = nt::DeviceRegistryPath(ext->lower, PLUGPLAY_REGKEY_DRIVER);
        IoSkipCurrentIrpStackLocation(irp);
        NTSTATUS status = IoCallDriver(ext->lower, irp);
        // The minor code was saved earlier because the IRP may be gone after the call. The bus may
        // already have deleted the device below, but such a device lasts until the detach, so the
        // order is forward, detach, then delete.
        if (minor == IRP_MN_REMOVE_DEVICE) {
            RtlFreeUnicodeString(&ext->link);
            IoDetachDevice(ext->lower);
            IoDeleteDevice(device);
        }
        return status;
    }
    static NTSTATUS Power(DEVICE_OBJECT* device, IRP* irp) {
        Record("fn", device, irp);
        IoSkipCurrentIrpStackLocation(irp);
        return PoCallDriver(static_cast<Ext*>(device->DeviceExtension)->lower, irp);
    }
    static void Unload(DRIVER_OBJECT*) {
        if (g_on_function_unload) g_on_function_unload();
    }
    static NTSTATUS Entry(DRIVER_OBJECT* driver, UNICODE_STRING*) {
        driver->DriverExtension->AddDevice = AddDevice;
        driver->DriverUnload = Unload;
        // Lets a file be opened and closed on the device, which the test of a delayed removal
        // relies on.
        for (UCHAR major : {IRP_MJ_CREATE, IRP_MJ_CLEANUP, IRP_MJ_CLOSE})
            driver->MajorFunction[major] = [](DEVICE_OBJECT*, IRP* irp) { return Complete(irp, STATUS_SUCCESS); };
        driver->MajorFunction[IRP_MJ_PNP] = Pnp;
        driver->MajorFunction[IRP_MJ_POWER] = Power;
        return STATUS_SUCCESS;
    }
};

class PnpTest : public KernelTest {
protected:
    // The order matters: the globals are reset before the manager can run a driver, and the driver
    // lookup is in place before the root device is added, as adding it starts the enumeration.
    PnpTest() {
        g_events.clear();
        g_veto_query_remove = false;
        g_on_function_unload = nullptr;
        nt::ClearMachineLog();
        nt::PnpStart();
        // Matches whole IDs. Nothing is returned for the midi child, which stays in the tree
        // without a driver.
        nt::PnpSetDriverServingHardwareId([](const std::string& id) -> std::optional<nt::DriverService> {
            if (id == "ROOT\\FAKEBUS") return nt::DriverService{"fakebus", FakeBus::Entry};
            if (id == "FAKE\\audio") return nt::DriverService{"fakefn", FakeFunction::Entry};
            return std::nullopt;
        });
        // Passes the address of the list, so later changes to it are what the bus sees at its next
        // query.
        root = nt::PnpAddRootDevice("ROOT\\FAKEBUS", &present);
    }
    // Stops the manager in the destructor body, while the hardware list the bus points to is still
    // alive.
    ~PnpTest() override { nt::PnpStop(); }

    std::vector<std::string> eventsOf(const std::string& who) {
        std::vector<std::string> mine;
        // Keeps entries that begin with the given text: "fn" takes "fn start fn-audio" and leaves
        // out those of the bus.
        for (const auto& e : g_events)
            if (e.rfind(who, 0) == 0) mine.push_back(e);
        return mine;
    }
    // Gives null when no node has the ID. The audio pointer survives a disable, but not the device
    // leaving the bus.
    DEVICE_OBJECT* pdoOf(const std::string& device_id) {
        for (const auto& node : nt::PnpDeviceTree())
            if (node.deviceId == device_id) return node.pdo;
        return nullptr;
    }
    bool logged(const std::string& fragment) {
        for (const auto& line : nt::MachineLog())
            if (line.text.find(fragment) != std::string::npos) return true;
        return false;
    }

    // Filled before the constructor body runs, so both children are there at the first
    // enumeration.
    std::vector<std::string> present{"audio", "midi"};
    DEVICE_OBJECT* root;
    static constexpr GUID kClass = {0x1234, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
};

TEST_F(PnpTest, EnumerationStartsTheBusAndItsChildrenWithTheirDrivers) {
    auto tree = nt::PnpDeviceTree();
    // The root, then audio, then midi; the indexes below rely on this order.
    ASSERT_EQ(tree.size(), 3u);
    EXPECT_EQ(tree[0].service, "fakebus");
    EXPECT_EQ(tree[1].deviceId, "FAKE\\audio");
    EXPECT_EQ(tree[1].instanceId, "7");
    EXPECT_EQ(tree[1].hardwareIds, (std::vector<std::string>{"FAKE\\audio&REV_1", "FAKE\\audio"}));
    EXPECT_EQ(tree[1].service, "fakefn");
    EXPECT_TRUE(tree[1].started);
    EXPECT_EQ(tree[2].service, "");
    EXPECT_FALSE(tree[2].started);
    EXPECT_TRUE(logged("no driver is installed for FAKE\\midi"));
    // The path joins device ID, instance and class with '#', which also replaces the backslash
    // inside the device ID.
    EXPECT_EQ(nt::EnabledInterfaces(kClass), std::vector<std::string>{"\\\\?\\FAKE#audio#7#{00001234-0001-0002-0304-05060708090A}"});
    EXPECT_EQ(eventsOf("fn"), (std::vector<std::string>{"fn start fn-audio"}));
}

TEST_F(PnpTest, ADeviceThatLeavesTheBusIsSurpriseRemovedThenRemovedAndItsDriverUnloaded) {
    std::vector<std::string> notices;
    int token = nt::AddInterfaceListener([&](const GUID&, const std::string& path, bool arrived) {
        notices.push_back((arrived ? "+" : "-") + path);
    });
    // Drops the start recorded while the fixture was set up.
    g_events.clear();
    present = {"midi"};
    // Changing the list tells nobody. This call makes the manager ask the bus again, and the wait
    // below lets that work finish before anything is checked.
    IoInvalidateDeviceRelations(root, BusRelations);
    nt::PnpWaitIdle();
    EXPECT_EQ(eventsOf("fn"), (std::vector<std::string>{"fn surprise-removal fn-audio", "fn remove fn-audio"}));
    // One notice although the driver switches the interface off twice, at the surprise removal and
    // at the remove.
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_TRUE(logged("unloading fakefn"));
    EXPECT_TRUE(nt::EnabledInterfaces(kClass).empty());
    // The root and midi are left.
    EXPECT_EQ(nt::PnpDeviceTree().size(), 2u);

    present = {"midi", "audio"};  // plugged in again: a new node, the driver loaded again
    IoInvalidateDeviceRelations(root, BusRelations);
    nt::PnpWaitIdle();
    EXPECT_EQ(nt::EnabledInterfaces(kClass).size(), 1u);
    EXPECT_EQ(notices.size(), 2u);
    // The listener captures a local of this test and so must not outlive it.
    nt::RemoveInterfaceListener(token);
}

// A removal that waited for the last file to close still finds the device's registry key, where
// a driver saves its settings at IRP_MN_REMOVE_DEVICE.
TEST_F(PnpTest, ARemovalThatWaitedForTheLastCloseStillReachesTheDevicesRegistryKey) {
    const std::string key = nt::DeviceRegistryPath(pdoOf("FAKE\\audio"), PLUGPLAY_REGKEY_DRIVER);
    // The device ID followed by the instance, under the drivers' key.
    EXPECT_EQ(key, "Machine\\Drivers\\FAKE\\audio\\7");
    HANDLE file = nullptr;
    // The open file is what holds the removal back.
    ASSERT_EQ(nt::OpenDevice(pdoOf("FAKE\\audio"), GENERIC_ALL, &file), STATUS_SUCCESS);
    g_events.clear();
    g_key_at_remove.clear();
    present = {"midi"};
    IoInvalidateDeviceRelations(root, BusRelations);
    nt::PnpWaitIdle();
    // The device has left, so the surprise removal comes at once, but the remove must wait for the
    // open file.
    EXPECT_EQ(eventsOf("fn"), std::vector<std::string>{"fn surprise-removal fn-audio"});

    // Closing the last file lets the waiting removal go on.
    EXPECT_EQ(nt::CloseHandle(file), STATUS_SUCCESS);
    nt::PnpWaitIdle();
    EXPECT_EQ(eventsOf("fn"), (std::vector<std::string>{"fn surprise-removal fn-audio", "fn remove fn-audio"}));
    EXPECT_EQ(g_key_at_remove, key);
}

// An unload routine may call what takes the manager's lock: a driver that turns an interface
// off there reaches listeners that look at the device tree. (Unloading under that lock
// deadlocked here, and ThreadSanitizer saw the lock order of the interfaces' lock and the
// manager's inverted.)
TEST_F(PnpTest, AnUnloadRoutineMayCallBackIntoTheManager) {
    size_t nodes_seen = 0;
    // Runs inside the driver's unload routine and asks the manager for its tree, so it would hang
    // if the manager's lock were held there.
    g_on_function_unload = [&] { nodes_seen = nt::PnpDeviceTree().size(); };
    present = {"midi"};
    IoInvalidateDeviceRelations(root, BusRelations);
    nt::PnpWaitIdle();
    EXPECT_TRUE(logged("unloading fakefn"));
    // Zero would mean that the routine did not run. The exact count is left open, as it depends on
    // how far the removal has got.
    EXPECT_NE(nodes_seen, 0u);  // it ran and came back
}

TEST_F(PnpTest, DisableAsksFirstAndAVetoCancelsTheRemoval) {
    // Stays valid through all the steps below, because a disabled child is still on the bus and is
    // not deleted.
    DEVICE_OBJECT* audio = pdoOf("FAKE\\audio");
    g_veto_query_remove = true;
    EXPECT_EQ(nt::PnpDisableDevice(audio), STATUS_UNSUCCESSFUL);
    // The start is still in the list because nothing cleared it. The driver that refused also gets
    // the cancel, and no remove.
    EXPECT_EQ(eventsOf("fn"), (std::vector<std::string>{"fn start fn-audio", "fn query-remove fn-audio",
                                                         "fn cancel-remove fn-audio"}));
    g_veto_query_remove = false;
    g_events.clear();
    EXPECT_EQ(nt::PnpDisableDevice(audio), STATUS_SUCCESS);
    // An orderly removal: a query in place of the surprise removal.
    EXPECT_EQ(eventsOf("fn"), (std::vector<std::string>{"fn query-remove fn-audio", "fn remove fn-audio"}));
    EXPECT_TRUE(nt::EnabledInterfaces(kClass).empty());
    // The function device was deleted at the remove, so this has to build the stack again on the
    // same bus device.
    EXPECT_EQ(nt::PnpEnableDevice(audio), STATUS_SUCCESS);
    EXPECT_EQ(nt::EnabledInterfaces(kClass).size(), 1u);
}

TEST_F(PnpTest, RebalanceStopsAndStartsAndSleepReachesChildrenFirst) {
    DEVICE_OBJECT* audio = pdoOf("FAKE\\audio");
    g_events.clear();
    EXPECT_EQ(nt::PnpRebalanceDevice(audio), STATUS_SUCCESS);
    // A rebalance stops and restarts the device without removing it, so the function device stays.
    EXPECT_EQ(eventsOf("fn"), (std::vector<std::string>{"fn query-stop fn-audio", "fn stop fn-audio", "fn start fn-audio"}));
    g_events.clear();
    nt::PnpSleep();
    nt::PnpResume();
    auto power = g_events;
    std::erase_if(power, [](const std::string& e) { return e.find("power") == std::string::npos; });
    // Going to sleep, the audio stack gets its query and set before the bus device does. Waking
    // sends just the set, to the bus first. Within the audio stack "fn" comes before "bus" because
    // the function driver passes the request down. The midi child has no driver and does not
    // appear.
    EXPECT_EQ(power, (std::vector<std::string>{
                         "fn query-power fn-audio", "bus query-power audio", "fn set-power fn-audio", "bus set-power audio",
                         "bus query-power busfdo", "bus set-power busfdo",
                         "bus set-power busfdo", "fn set-power fn-audio", "bus set-power audio"}));
}

TEST(Registry, ValuesSurviveInTheMachineFile) {
    // The process ID keeps test runs at the same time from sharing a file.
    std::string file = std::filesystem::temp_directory_path() / ("pellor-registry-" + std::to_string(getpid()));
    std::filesystem::remove(file);
    nt::RegistryAttachFile(file);
    // The length is given because the value holds a zero byte, which would otherwise cut it to one
    // byte.
    nt::RegistryWriteValue("Machine\\Drivers\\X\\1", "Setting", REG_BINARY, std::string("\x01\x00\xFF", 3));
    nt::RegistryAttachFile("");
    std::string data;
    EXPECT_FALSE(nt::RegistryReadValue("Machine\\Drivers\\X\\1", "Setting", &data, nullptr));
    // The read above must fail, so a value found after this can have come just from the file.
    nt::RegistryAttachFile(file);
    ULONG type = 0;
    ASSERT_TRUE(nt::RegistryReadValue("Machine\\Drivers\\X\\1", "Setting", &data, &type));
    EXPECT_EQ(data, std::string("\x01\x00\xFF", 3));
    EXPECT_EQ(type, REG_BINARY);
    nt::RegistryAttachFile("");
    std::filesystem::remove(file);
}

}  // namespace
