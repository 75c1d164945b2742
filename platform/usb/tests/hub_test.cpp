// The root hub as a bus driver: the device's PDO follows the port, answers the Plug and Play
// requests of a USB bus driver, and goes at removal once its device has gone.
#include <algorithm>
#include <array>

#include "platform/device/descriptors.h"
#include "platform/hid/hid_class_interface.h"
#include "platform/usb/tests/usb_test_support.h"

namespace usb::testing {
namespace {

using HubTest = UsbTest;

// Reads a MULTI_SZ returned by IRP_MN_QUERY_ID and frees it.
std::vector<std::string> QueryIds(DEVICE_OBJECT* pdo, BUS_QUERY_ID_TYPE type, NTSTATUS* status) {
    // The IRP starts with STATUS_NOT_SUPPORTED and no information, so a query that nobody answers
    // comes back as that status and an empty list.
    ULONG_PTR information = 0;
    *status = SendPnp(pdo, IRP_MN_QUERY_ID, &information, STATUS_NOT_SUPPORTED, type);
    std::vector<std::string> ids;
    auto* text = reinterpret_cast<const WCHAR*>(information);
    if (!NT_SUCCESS(*status) || text == nullptr) return ids;
    // An empty string ends the list: "A\0B\0\0" gives {"A", "B"}. Single ids go through the same
    // loop, which reads on past the first terminator, so they too need the second zero.
    while (*text != u'\0') {
        std::string id;
        for (; *text != u'\0'; ++text) id += static_cast<char>(*text);
        ids.push_back(id);
        ++text;
    }
    // The loop has moved text to the end of the list, so the block is freed through the address
    // first returned.
    ExFreePool(reinterpret_cast<PVOID>(information));
    return ids;
}

// The caller sets Size and Version in caps before the call; the answer is written into the same
// structure.
NTSTATUS QueryCapabilities(DEVICE_OBJECT* pdo, DEVICE_CAPABILITIES& caps) {
    return SendIrp(pdo, STATUS_NOT_SUPPORTED, [&](IO_STACK_LOCATION* s) {
        s->MajorFunction = IRP_MJ_PNP;
        s->MinorFunction = IRP_MN_QUERY_CAPABILITIES;
        s->Parameters.DeviceCapabilities.Capabilities = &caps;
    });
}

TEST_F(HubTest, ThePortsDeviceIsEnumeratedWhileItIsPlugged) {
    EXPECT_FALSE(deviceNode().has_value());
    controller.plug(device);
    std::optional<nt::DeviceNodeInfo> node = deviceNode();
    ASSERT_TRUE(node.has_value());
    EXPECT_EQ(node->deviceId, "USB\\VID_5A52&PID_0103");
    EXPECT_EQ(node->hardwareIds, (std::vector<std::string>{"USB\\VID_5A52&PID_0103&REV_0100", "USB\\VID_5A52&PID_0103"}));
    EXPECT_EQ(node->instanceId, "1");
    // The device and, beside it, its HID function; the same PDOs while the device stays.
    std::vector<DEVICE_OBJECT*> children = busRelations();
    NTSTATUS status;
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], node->pdo);
    EXPECT_EQ(QueryIds(children[1], BusQueryHardwareIDs, &status),
              (std::vector<std::string>{"HID\\VID_5A52&PID_0103&REV_0100", "HID\\VID_5A52&PID_0103"}));
    EXPECT_EQ(QueryIds(children[1], BusQueryInstanceID, &status), std::vector<std::string>{"1"});
    // The vectors compare by pointer, so a second query must return the same PDOs in the same
    // order, not new ones for the same device.
    EXPECT_EQ(busRelations(), children);

    // Unplugged: the manager learns it from the hub, removes the node, and the PDO is deleted.
    controller.unplug();
    EXPECT_FALSE(deviceNode().has_value());
    // DeviceObject is the head of the driver's device list, and new devices are put in front. With
    // the hub's own FDO at the head, no PDO created after it is left.
    EXPECT_EQ(hubFdo->DriverObject->DeviceObject, hubFdo);
    EXPECT_TRUE(busRelations().empty());

    controller.plug(device);
    EXPECT_TRUE(deviceNode().has_value());  // a new attachment, a new PDO
}

TEST_F(HubTest, RemovingThePdoOfAPresentDeviceKeepsIt) {
    DEVICE_OBJECT* pdo = plugAndStart();
    EXPECT_EQ(SendPnp(pdo, IRP_MN_QUERY_REMOVE_DEVICE), STATUS_SUCCESS);
    EXPECT_EQ(SendPnp(pdo, IRP_MN_REMOVE_DEVICE), STATUS_SUCCESS);
    // The bus still sees the device, so the removal only stops its PDO. The next query must report
    // the same object, and it must be able to start again. The device comes first in the
    // relations, before its HID function.
    EXPECT_EQ(busRelations().at(0), pdo);
    EXPECT_EQ(SendPnp(pdo, IRP_MN_START_DEVICE), STATUS_SUCCESS);
}

TEST_F(HubTest, IdsFollowTheDeviceDescriptor) {
    DEVICE_OBJECT* pdo = plugAndStart();
    NTSTATUS status;
    EXPECT_EQ(QueryIds(pdo, BusQueryDeviceID, &status), std::vector<std::string>{"USB\\VID_5A52&PID_0103"});
    EXPECT_EQ(QueryIds(pdo, BusQueryHardwareIDs, &status),
              (std::vector<std::string>{"USB\\VID_5A52&PID_0103&REV_0100", "USB\\VID_5A52&PID_0103"}));
    EXPECT_EQ(QueryIds(pdo, BusQueryInstanceID, &status), std::vector<std::string>{"1"});
    // Each compatible id drops the last field of the one before, so they run from the most to the
    // least specific match.
    EXPECT_EQ(QueryIds(pdo, BusQueryCompatibleIDs, &status),
              (std::vector<std::string>{"USB\\DevClass_00&SubClass_00&Prot_00", "USB\\DevClass_00&SubClass_00",
                                        "USB\\DevClass_00"}));
    EXPECT_TRUE(QueryIds(pdo, BusQueryContainerID, &status).empty());
    // The empty list alone could also mean a successful query without text; the status shows that
    // the query was left unanswered.
    EXPECT_EQ(status, STATUS_NOT_SUPPORTED);
}

TEST_F(HubTest, CapabilitiesSayRemovableAndSurpriseRemovalOk) {
    DEVICE_OBJECT* pdo = plugAndStart();
    DEVICE_CAPABILITIES caps{};
    caps.Size = sizeof caps;
    caps.Version = 1;
    EXPECT_EQ(QueryCapabilities(pdo, caps), STATUS_SUCCESS);
    EXPECT_TRUE(caps.Removable);
    EXPECT_TRUE(caps.SurpriseRemovalOK);
    // DeviceState is indexed by system power state and gives the device state that goes with it:
    // D0 while the system works, D3 in hibernation.
    EXPECT_EQ(caps.DeviceState[PowerSystemWorking], PowerDeviceD0);
    EXPECT_EQ(caps.DeviceState[PowerSystemHibernate], PowerDeviceD3);

    // Version is still 1, so the short size is the only reason to refuse.
    caps.Size = 10;
    EXPECT_EQ(QueryCapabilities(pdo, caps), STATUS_UNSUCCESSFUL);
}

TEST_F(HubTest, TargetRelationIsThePdoAndOtherRequestsKeepTheirStatus) {
    DEVICE_OBJECT* pdo = plugAndStart();
    ULONG_PTR information = 0;
    EXPECT_EQ(SendPnp(pdo, IRP_MN_QUERY_DEVICE_RELATIONS, &information, STATUS_NOT_SUPPORTED, TargetDeviceRelation),
              STATUS_SUCCESS);
    auto* relations = reinterpret_cast<DEVICE_RELATIONS*>(information);
    ASSERT_NE(relations, nullptr);
    ASSERT_EQ(relations->Count, 1u);
    EXPECT_EQ(relations->Objects[0], pdo);
    // The bus driver hands over a reference on each object it reports, and the receiver drops it.
    // This comes before the free, because the pointer is read from the block being freed.
    ObDereferenceObject(relations->Objects[0]);
    ExFreePool(relations);

    EXPECT_EQ(SendPnp(pdo, IRP_MN_QUERY_DEVICE_TEXT), STATUS_NOT_SUPPORTED);
    // The query starts at STATUS_SUCCESS and must keep it. A driver that answered every unhandled
    // request with STATUS_NOT_SUPPORTED would pass the check above but fail this one.
    EXPECT_EQ(SendPnp(pdo, IRP_MN_QUERY_RESOURCES, nullptr, STATUS_SUCCESS), STATUS_SUCCESS);

    ULONG port = 0;
    EXPECT_EQ(SendIrp(pdo, STATUS_NOT_SUPPORTED, [&](IO_STACK_LOCATION* s) {
                  s->MajorFunction = IRP_MJ_INTERNAL_DEVICE_CONTROL;
                  s->Parameters.DeviceIoControl.IoControlCode = IOCTL_INTERNAL_USB_GET_PORT_STATUS;
                  s->Parameters.Others.Argument1 = &port;
              }),
              STATUS_SUCCESS);
    // port started at 0, so both bits must have been written through Argument1.
    EXPECT_EQ(port, USBD_PORT_ENABLED | USBD_PORT_CONNECTED);
}

// IOCTL_HID_GET_STRING to the HID function's PDO, as the class driver sends it: the request
// value in Type3InputBuffer, the output at UserBuffer.
NTSTATUS GetString(DEVICE_OBJECT* hid_pdo, ULONG request, void* output, ULONG output_bytes, ULONG_PTR* information) {
    IRP* irp = IoAllocateIrp(hid_pdo->StackSize, FALSE);
    irp->IoStatus = {STATUS_NOT_SUPPORTED, 0};
    irp->UserBuffer = output;
    IO_STACK_LOCATION* s = IoGetNextIrpStackLocation(irp);
    s->MajorFunction = IRP_MJ_INTERNAL_DEVICE_CONTROL;
    s->Parameters.DeviceIoControl.IoControlCode = hid::IOCTL_HID_GET_STRING;
    s->Parameters.DeviceIoControl.Type3InputBuffer = reinterpret_cast<PVOID>(static_cast<ULONG_PTR>(request));
    s->Parameters.DeviceIoControl.OutputBufferLength = output_bytes;
    IoSetCompletionRoutine(irp, [](DEVICE_OBJECT*, IRP*, PVOID) { return STATUS_MORE_PROCESSING_REQUIRED; }, nullptr, TRUE, TRUE, TRUE);
    IoCallDriver(hid_pdo, irp);
    const NTSTATUS status = irp->IoStatus.Status;
    *information = irp->IoStatus.Information;
    IoFreeIrp(irp);
    return status;
}

std::u16string Wide(const char* ascii) { return std::u16string(ascii, ascii + std::char_traits<char>::length(ascii)); }

TEST_F(HubTest, TheHidFunctionsPdoReadsTheDevicesStringsWholeOrNotAtAll) {
    plugAndStart();
    DEVICE_OBJECT* hid_pdo = nullptr;
    for (const nt::DeviceNodeInfo& node : nt::PnpDeviceTree())
        if (node.deviceId.rfind("HID\\", 0) == 0) hid_pdo = node.pdo;
    ASSERT_NE(hid_pdo, nullptr);
    constexpr ULONG kEnglish = ULONG{hid::kLanguageEnglishUs} << 16;
    const std::u16string manufacturer = Wide(pellor::device::kManufacturerName), product = Wide(pellor::device::kProductName);
    const auto exact = [](const std::u16string& text) { return static_cast<ULONG>((text.size() + 1) * sizeof(WCHAR)); };
    const struct Case {
        const char* what;
        ULONG request;
        ULONG outputBytes;
        NTSTATUS status;
        std::u16string text;  // with a success
    } cases[] = {
        {"manufacturer", kEnglish | hid::HID_STRING_ID_IMANUFACTURER, 64, STATUS_SUCCESS, manufacturer},
        {"product, exact room", kEnglish | hid::HID_STRING_ID_IPRODUCT, exact(product), STATUS_SUCCESS, product},
        {"product, any language", hid::HID_STRING_ID_IPRODUCT, 64, STATUS_SUCCESS, product},
        {"product, no room for the null", kEnglish | hid::HID_STRING_ID_IPRODUCT, exact(product) - 1, STATUS_BUFFER_TOO_SMALL, {}},
        {"product, no buffer", kEnglish | hid::HID_STRING_ID_IPRODUCT, 0, STATUS_BUFFER_TOO_SMALL, {}},
        {"serial number, which the device has not", kEnglish | hid::HID_STRING_ID_ISERIALNUMBER, 64, STATUS_INVALID_PARAMETER, {}},
        {"an unknown string ID", kEnglish | 17, 64, STATUS_INVALID_PARAMETER, {}},
        {"a string index, not an ID", kEnglish | pellor::device::kProductStringIndex, 64, STATUS_INVALID_PARAMETER, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<uint8_t, 96> storage;
        storage.fill(0xA5);  // guard bytes beyond the output length, and the whole buffer on a failure
        ULONG_PTR information = 99;
        EXPECT_EQ(GetString(hid_pdo, c.request, c.outputBytes == 0 ? nullptr : storage.data(), c.outputBytes, &information), c.status);
        const size_t written = NT_SUCCESS(c.status) ? exact(c.text) : 0;
        EXPECT_EQ(information, written);
        std::u16string text(c.text.size() + 1, u'?');
        std::memcpy(text.data(), storage.data(), written);
        if (NT_SUCCESS(c.status)) {
            EXPECT_EQ(text, c.text + u'\0');
        }
        EXPECT_TRUE(std::all_of(storage.begin() + static_cast<ptrdiff_t>(written), storage.end(), [](uint8_t b) { return b == 0xA5; }))
            << "a byte past the string changed";
    }

    // A descriptor whose bLength says more than came, or less than its header, is refused.
    uint8_t room[64];
    ULONG_PTR information = 0;
    for (uint8_t lie : {uint8_t{255}, uint8_t{1}}) {
        device.faults().setDescriptorLies({.string_length = lie});
        EXPECT_EQ(GetString(hid_pdo, kEnglish | hid::HID_STRING_ID_IPRODUCT, room, sizeof room, &information), STATUS_DEVICE_DATA_ERROR)
            << "bLength " << int{lie};
    }
    device.faults().setDescriptorLies({});
    device.faults().failDescriptorReads(1);
    EXPECT_EQ(GetString(hid_pdo, kEnglish | hid::HID_STRING_ID_IPRODUCT, room, sizeof room, &information), STATUS_UNSUCCESSFUL);
    EXPECT_EQ(GetString(hid_pdo, kEnglish | hid::HID_STRING_ID_IPRODUCT, room, sizeof room, &information), STATUS_SUCCESS);
    controller.unplug();
    EXPECT_EQ(GetString(hid_pdo, kEnglish | hid::HID_STRING_ID_IPRODUCT, room, sizeof room, &information), STATUS_DEVICE_NOT_CONNECTED);
}

}  // namespace
}  // namespace usb::testing
