// A simulated machine with the USB stack: the Plug and Play manager, the host controller as a
// root device with the root hub driver on it, and the simulated device on the port. No function
// driver is installed for the device: requests go straight to its PDO the way a function driver
// sends them. Rule violations are recorded instead of stopping the run.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/device/pellor_p3.h"
#include "platform/machine/scheduler.h"
#include "platform/machine/testing/seed.h"
#include "platform/nt/object.h"
#include "platform/nt/pnp.h"
#include "platform/nt/pnp_manager.h"
#include "platform/nt/pool.h"
#include "platform/nt/verifier.h"
#include "platform/usb/host_controller.h"
#include "platform/usb/usb_hub.h"
#include "platform/usb/usbd_helpers.h"

namespace usb::testing {

// An IRP of the test's own, sent to `device`; `prepare` fills the next stack location.
template <typename Prepare>
NTSTATUS SendIrp(DEVICE_OBJECT* device, NTSTATUS initial, Prepare prepare, ULONG_PTR* information = nullptr) {
    IRP* irp = IoAllocateIrp(device->StackSize, FALSE);
    irp->IoStatus.Status = initial;
    irp->IoStatus.Information = 0;
    prepare(IoGetNextIrpStackLocation(irp));
    IoSetCompletionRoutine(irp, [](DEVICE_OBJECT*, IRP*, PVOID) { return STATUS_MORE_PROCESSING_REQUIRED; }, nullptr,
                           TRUE, TRUE, TRUE);
    IoCallDriver(device, irp);
    NTSTATUS status = irp->IoStatus.Status;
    if (information != nullptr) *information = irp->IoStatus.Information;
    IoFreeIrp(irp);
    return status;
}

inline NTSTATUS SendPnp(DEVICE_OBJECT* device, UCHAR minor, ULONG_PTR* information = nullptr,
                        NTSTATUS initial = STATUS_NOT_SUPPORTED, uint32_t parameter = 0) {
    return SendIrp(
        device, initial,
        [&](IO_STACK_LOCATION* s) {
            s->MajorFunction = IRP_MJ_PNP;
            s->MinorFunction = minor;
            s->Parameters.QueryId.IdType = static_cast<BUS_QUERY_ID_TYPE>(parameter);  // or relation type
        },
        information);
}

// Runs a URB that completes in the dispatch routine.
inline NTSTATUS SubmitUrb(DEVICE_OBJECT* pdo, URB* urb) {
    return SendIrp(pdo, STATUS_NOT_SUPPORTED, [&](IO_STACK_LOCATION* s) {
        s->MajorFunction = IRP_MJ_INTERNAL_DEVICE_CONTROL;
        s->Parameters.DeviceIoControl.IoControlCode = IOCTL_INTERNAL_USB_SUBMIT_URB;
        s->Parameters.Others.Argument1 = urb;
    });
}

class UsbTest : public ::testing::Test {
protected:
    UsbTest() {
        previous_ = nt::SetVerifierHandler([this](const std::string& text) { violations.push_back(text); });
        nt::PnpStart();
        nt::PnpSetDriverServingHardwareId([](const std::string& id) -> std::optional<nt::DriverService> {
            if (id == kRootHubHardwareId) return nt::DriverService{"usbhub", UsbHubDriverEntry};
            return std::nullopt;
        });
        rootPdo = nt::PnpAddRootDevice(kRootHubHardwareId, &controller);
        hubFdo = rootPdo->AttachedDevice;
    }

    ~UsbTest() override {
        controller.unplug();
        nt::PnpWaitIdle();
        nt::PnpStop();
        controller.stop();
        EXPECT_EQ(violations, std::vector<std::string>{});
        nt::SetVerifierHandler(previous_);
    }

    // The device's node in the Plug and Play manager's tree, once the manager is idle.
    std::optional<nt::DeviceNodeInfo> deviceNode() {
        nt::PnpWaitIdle();
        for (const nt::DeviceNodeInfo& node : nt::PnpDeviceTree())
            if (node.deviceId.rfind("USB\\", 0) == 0) return node;
        return std::nullopt;
    }

    // The PDOs the hub reports; each comes referenced and the list from pool, released here.
    std::vector<DEVICE_OBJECT*> busRelations() {
        ULONG_PTR information = 0;
        EXPECT_EQ(SendPnp(hubFdo, IRP_MN_QUERY_DEVICE_RELATIONS, &information, STATUS_NOT_SUPPORTED, BusRelations),
                  STATUS_SUCCESS);
        std::vector<DEVICE_OBJECT*> pdos;
        auto* relations = reinterpret_cast<DEVICE_RELATIONS*>(information);
        if (relations == nullptr) return pdos;
        for (ULONG i = 0; i < relations->Count; ++i) {
            pdos.push_back(relations->Objects[i]);
            ObDereferenceObject(relations->Objects[i]);
        }
        ExFreePool(relations);
        return pdos;
    }

    // Plugs the device in; returns its PDO, which the Plug and Play manager has enumerated.
    DEVICE_OBJECT* plugAndStart() {
        controller.plug(device);
        std::optional<nt::DeviceNodeInfo> node = deviceNode();
        EXPECT_TRUE(node.has_value());
        if (!node) return nullptr;
        EXPECT_EQ(SendPnp(node->pdo, IRP_MN_START_DEVICE), STATUS_SUCCESS);
        return node->pdo;
    }

    bool violated(const std::string& fragment) const {
        for (const auto& v : violations)
            if (v.find(fragment) != std::string::npos) return true;
        return false;
    }

    machine::SimulatedScheduler sim{machine::testing::Seed(20240611)};
    std::vector<std::string> violations;
    HostController controller;
    pellor::device::PellorP3 device;
    DEVICE_OBJECT* rootPdo = nullptr;
    DEVICE_OBJECT* hubFdo = nullptr;

private:
    nt::VerifierHandler previous_;
};

// Selects the device's configuration through USBD_CreateConfigurationRequestEx with its four
// interfaces, as a function driver does it; the handle the request reports.
inline USBD_CONFIGURATION_HANDLE SelectConfiguration(DEVICE_OBJECT* pdo, std::vector<uint8_t>& configuration) {
    auto* cd = reinterpret_cast<USB_CONFIGURATION_DESCRIPTOR*>(configuration.data());
    std::vector<USBD_INTERFACE_LIST_ENTRY> list;
    for (LONG number = 0; number < 4; ++number)
        list.push_back({USBD_ParseConfigurationDescriptorEx(cd, cd, number, 0, -1, -1, -1), nullptr});
    list.push_back({nullptr, nullptr});
    URB* urb = USBD_CreateConfigurationRequestEx(cd, list.data());
    EXPECT_EQ(SubmitUrb(pdo, urb), STATUS_SUCCESS);
    USBD_CONFIGURATION_HANDLE handle = urb->UrbSelectConfiguration.ConfigurationHandle;
    ExFreePool(urb);
    return handle;
}

// A configured device, with the pipe list kept.
class ConfiguredTest : public UsbTest {
protected:
    ConfiguredTest() {
        pdo = plugAndStart();
        configuration = device.descriptors().configuration;
        configurationHandle = SelectConfiguration(pdo, configuration);
    }

    // Selects an alternate setting; returns the URB's status and the pipes it reported.
    USBD_STATUS selectInterface(UCHAR number, UCHAR alternate, std::vector<USBD_PIPE_INFORMATION>* pipes = nullptr) {
        std::vector<uint8_t> memory(GET_SELECT_INTERFACE_REQUEST_SIZE(4));
        auto* urb = reinterpret_cast<URB*>(memory.data());
        UsbBuildSelectInterfaceRequest(urb, static_cast<USHORT>(memory.size()), configurationHandle, number, alternate);
        SubmitUrb(pdo, urb);
        if (pipes != nullptr) {
            const USBD_INTERFACE_INFORMATION& info = urb->UrbSelectInterface.Interface;
            pipes->assign(info.Pipes, info.Pipes + (USBD_SUCCESS(urb->UrbHeader.Status) ? info.NumberOfPipes : 0));
        }
        return urb->UrbHeader.Status;
    }

    // A class request to an interface or endpoint; returns the URB's status.
    USBD_STATUS classRequest(USHORT function, UCHAR request, USHORT value, USHORT index, std::vector<uint8_t> data,
                             NTSTATUS* irp_status = nullptr) {
        URB urb{};
        urb.UrbHeader.Length = sizeof(_URB_CONTROL_VENDOR_OR_CLASS_REQUEST);
        urb.UrbHeader.Function = function;
        auto& r = urb.UrbControlVendorClassRequest;
        r.TransferFlags = USBD_TRANSFER_DIRECTION_OUT;
        r.TransferBuffer = data.data();
        r.TransferBufferLength = static_cast<ULONG>(data.size());
        r.Request = request;
        r.Value = value;
        r.Index = index;
        NTSTATUS status = SubmitUrb(pdo, &urb);
        if (irp_status != nullptr) *irp_status = status;
        return urb.UrbHeader.Status;
    }

    DEVICE_OBJECT* pdo = nullptr;
    std::vector<uint8_t> configuration;
    USBD_CONFIGURATION_HANDLE configurationHandle = nullptr;
};

}  // namespace usb::testing
