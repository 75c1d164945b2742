// The device's descriptors as the core reads them at start: a device that answers the device
// and configuration descriptor requests with any bytes (any length, any wTotalLength, any
// interfaces, alternate settings and endpoints). The real device and USB stack answer the rest
// (strings, configuration selection, streaming), through a filter under the core that serves
// the fuzzed descriptors. Each input plugs the device in; when the core started, a program
// opens it and streams every channel for a few milliseconds; then the device is pulled out.
// Removal unloads the core, which fails on any pool it still holds, and the verifier stops the
// run on any broken rule.
//
// Input: the 18-byte device descriptor, then the configuration descriptor (what is left).
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "USBCoreDrv/pnp/driver.h"
#include "platform/pc/machine.h"
#include "platform/nt/debug.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/io_manager.h"
#include "platform/nt/pnp.h"
#include "platform/nt/pnp_manager.h"
#include "platform/nt/sync.h"
#include "platform/nt/verifier.h"
#include "platform/usb/urb.h"
#include "platform/usb/usbd_status.h"
#include "shared/control_message.h"
#include "shared/core_codes.h"
#include "system/pellor_system.h"

namespace {

constexpr size_t kDeviceDescriptorBytes = 18;

// What the fuzzed device answers: set per input, read by the filter on the machine's threads.
std::vector<uint8_t> g_device;
std::vector<uint8_t> g_configuration;

DRIVER_OBJECT* g_filterDriver = nullptr;
PDRIVER_ADD_DEVICE g_coreAddDevice = nullptr;

DEVICE_OBJECT*& LowerOf(DEVICE_OBJECT* filter) { return *static_cast<DEVICE_OBJECT**>(filter->DeviceExtension); }

// A descriptor request the fuzzed bytes answer: as much of them as was asked for.
bool AnswerDescriptor(IRP* irp) {
    IO_STACK_LOCATION* stack = IoGetCurrentIrpStackLocation(irp);
    if (stack->Parameters.DeviceIoControl.IoControlCode != IOCTL_INTERNAL_USB_SUBMIT_URB) return false;
    auto* urb = static_cast<URB*>(stack->Parameters.Others.Argument1);
    if (urb->UrbHeader.Function != URB_FUNCTION_GET_DESCRIPTOR_FROM_DEVICE) return false;
    auto& request = urb->UrbControlDescriptorRequest;
    const std::vector<uint8_t>* answer = request.DescriptorType == USB_DEVICE_DESCRIPTOR_TYPE          ? &g_device
                                         : request.DescriptorType == USB_CONFIGURATION_DESCRIPTOR_TYPE ? &g_configuration
                                                                                                       : nullptr;
    if (answer == nullptr) return false;
    const ULONG bytes = std::min<ULONG>(request.TransferBufferLength, static_cast<ULONG>(answer->size()));
    if (bytes != 0) std::memcpy(request.TransferBuffer, answer->data(), bytes);
    request.TransferBufferLength = bytes;
    urb->UrbHeader.Status = USBD_STATUS_SUCCESS;
    irp->IoStatus.Status = STATUS_SUCCESS;
    IoCompleteRequest(irp, IO_NO_INCREMENT);
    return true;
}

NTSTATUS FilterDispatch(DEVICE_OBJECT* filter, IRP* irp) {
    DEVICE_OBJECT* lower = LowerOf(filter);
    IO_STACK_LOCATION* stack = IoGetCurrentIrpStackLocation(irp);
    if (stack->MajorFunction == IRP_MJ_INTERNAL_DEVICE_CONTROL && AnswerDescriptor(irp)) return STATUS_SUCCESS;
    if (stack->MajorFunction == IRP_MJ_POWER) {
        IoSkipCurrentIrpStackLocation(irp);
        return PoCallDriver(lower, irp);
    }
    if (stack->MajorFunction == IRP_MJ_PNP && stack->MinorFunction == IRP_MN_REMOVE_DEVICE) {
        IoSkipCurrentIrpStackLocation(irp);
        NTSTATUS status = IoCallDriver(lower, irp);
        IoDetachDevice(lower);
        IoDeleteDevice(filter);
        return status;
    }
    IoSkipCurrentIrpStackLocation(irp);
    return IoCallDriver(lower, irp);
}

NTSTATUS FilterEntry(DRIVER_OBJECT* driver, UNICODE_STRING*) {
    for (PDRIVER_DISPATCH& dispatch : driver->MajorFunction) dispatch = FilterDispatch;
    return STATUS_SUCCESS;
}

// The core's AddDevice, with the filter attached to the device's PDO first.
NTSTATUS AddDeviceOverFilter(DRIVER_OBJECT* driver, DEVICE_OBJECT* pdo) {
    DEVICE_OBJECT* filter = nullptr;
    {
        nt::DriverScope as_filter(g_filterDriver);
        if (!NT_SUCCESS(IoCreateDevice(g_filterDriver, sizeof(DEVICE_OBJECT*), nullptr, FILE_DEVICE_UNKNOWN, 0, FALSE,
                                       &filter)))
            std::abort();
        LowerOf(filter) = IoAttachDeviceToDeviceStack(filter, pdo);
        filter->Flags &= ~DO_DEVICE_INITIALIZING;
    }
    return g_coreAddDevice(driver, pdo);
}

NTSTATUS CoreOverFilterEntry(DRIVER_OBJECT* driver, UNICODE_STRING* registry_path) {
    NTSTATUS status = core::DriverEntry(driver, registry_path);
    g_coreAddDevice = driver->DriverExtension->AddDevice;
    driver->DriverExtension->AddDevice = AddDeviceOverFilter;
    return status;
}

struct FuzzMachine {
    FuzzMachine() {
        nt::SetVerifierHandler([](const std::string& text) {
            std::fprintf(stderr, "verifier: %s\n", text.c_str());
            std::abort();
        });
        g_filterDriver = nt::LoadDriver("descriptor filter", FilterEntry);
        pc.installDriver(pellor::kCoreHardwareId, "Pellorp3DRV", CoreOverFilterEntry);
    }
    // At exit, before the leak check: the machine shuts down whole, so nothing it held is
    // mistaken for a leak.
    ~FuzzMachine() { nt::UnloadDriver(g_filterDriver); }
    pc::Machine pc{pc::MachineOptions{.seed = 1, .realtime = false, .folder = "", .processors = 0, .ports = 1}};
};

// A program opens the core and switches every ASIO channel on; then the device streams.
void StreamBriefly(pc::Machine& pc) {
    auto paths = nt::EnabledInterfaces(std::bit_cast<GUID>(pellor::kCoreInterfaceGuid));
    if (paths.empty()) return;
    nt::Process app("app");
    nt::ProcessScope in_app(app);
    HANDLE handle = nullptr;
    if (!NT_SUCCESS(nt::OpenInterface(paths[0], GENERIC_READ | GENERIC_WRITE, &handle))) return;
    pellor::ControlMessage m = pellor::ControlMessage::make(pellor::GROUP_ASIO, pellor::ASIO_SWITCH_CHANNELS);
    m.setU32(pellor::msg::kPlaybackMask, 0x3F);
    m.setU32(pellor::msg::kCaptureMask, 0x3F);
    m.setU32(pellor::msg::kRunFlag, 1);
    ULONG_PTR information = 0;
    auto address = reinterpret_cast<uint64_t>(&m);
    nt::DeviceIoControl(handle, pellor::IOCTL_CORE_MESSAGE, address, sizeof m, address, sizeof m, &information);
    pc.scheduler().runFor(machine::Milliseconds(5));
    nt::CloseHandle(handle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzMachine fuzz_machine;
    pc::Machine& pc = fuzz_machine.pc;
    const size_t device_bytes = std::min(size, kDeviceDescriptorBytes);
    g_device.assign(data, data + device_bytes);
    g_configuration.assign(data + device_bytes, data + size);

    pc.plug();
    StreamBriefly(pc);
    pc.unplug();
    if (pc.devicePdo() != nullptr) std::abort();
    nt::ClearMachineLog();  // the run's lines only; the log would grow with every input
    return 0;
}
