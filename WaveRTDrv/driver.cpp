// Driver entry, add-device and start-device, the request hooks in front of the port-class
// dispatcher (control interface, format-change notices, cleanup at stop and removal), and
// unload.
#include "WaveRTDrv/driver.h"

#include <bit>
#include <cstring>

#include "WaveRTDrv/adapter_common.h"
#include "WaveRTDrv/core_link.h"
#include "WaveRTDrv/device_context.h"
#include "platform/nt/debug.h"
#include "platform/nt/device_interface.h"
#include "shared/control_message.h"
#include "shared/core_codes.h"

namespace wavert {

namespace {

constexpr ULONG kRegistryTag = '4KKK';  // "KKK4"
constexpr ULONG kLogComponent = 79;
constexpr ULONG kMaxSubdevices = 12;    // six endpoint pairs of two filters

UNICODE_STRING g_registryPath;
UNICODE_STRING g_controlLink;  // the last add-device's control interface
PDRIVER_UNLOAD g_portClassUnload;
// Guards every device's AdapterCommon slot: the hooks take a counted reference under it, the
// Plug and Play hook empties the slot under it.
KSPIN_LOCK g_adapterSlotLock;

// The device's AdapterCommon with a reference for the caller, or null.
AdapterCommon* ReferenceAdapter(DEVICE_OBJECT* device) {
    KIRQL irql;
    KeAcquireSpinLock(&g_adapterSlotLock, &irql);
    AdapterCommon* adapter = AdapterCommonSlot(device);
    if (adapter != nullptr) adapter->AddRef();
    KeReleaseSpinLock(&g_adapterSlotLock, irql);
    return adapter;
}

AdapterCommon* TakeAdapter(DEVICE_OBJECT* device) {
    KIRQL irql;
    KeAcquireSpinLock(&g_adapterSlotLock, &irql);
    AdapterCommon* adapter = AdapterCommonSlot(device);
    AdapterCommonSlot(device) = nullptr;
    KeReleaseSpinLock(&g_adapterSlotLock, irql);
    return adapter;
}

// The core counts the link from the interface query on; the count is given back when the
// device stops or goes, or the core would refuse query-remove for good.
void ReleaseCoreLink(DEVICE_OBJECT* device) {
    pellor::CoreLinkInterface* link = CoreLinkOf(device);
    if (link->InterfaceDereference != nullptr) link->InterfaceDereference(link->Context);
    *link = pellor::CoreLinkInterface{};
}

NTSTATUS CompleteRequest(IRP* irp, NTSTATUS status) {
    irp->IoStatus.Status = status;
    irp->IoStatus.Information = 0;
    IoCompleteRequest(irp, IO_NO_INCREMENT);
    return status;
}

// Whether `name` (a counted string) is `text` (terminated), ignoring the case of ASCII letters.
bool EqualsIgnoringCase(const UNICODE_STRING& name, const WCHAR* text) {
    auto lower = [](WCHAR c) { return c >= 'A' && c <= 'Z' ? static_cast<WCHAR>(c + 32) : c; };
    const USHORT length = name.Length / sizeof(WCHAR);
    for (USHORT i = 0; i < length; ++i)
        if (text[i] == 0 || lower(name.Buffer[i]) != lower(text[i])) return false;
    return text[length] == 0;
}

NTSTATUS StartDevice(DEVICE_OBJECT* device, IRP* irp, IResourceList*) {
    QueryCoreLink(device);
    AdapterCommon* adapter = nullptr;
    NTSTATUS status = AdapterCommon::Create(&adapter);
    if (NT_SUCCESS(status)) status = adapter->Init(device);
    if (NT_SUCCESS(status)) status = PcRegisterAdapterPowerManagement(static_cast<IAdapterCommon*>(adapter), device);
    if (NT_SUCCESS(status)) status = adapter->InstallEndpointPairs(&g_capturePair, irp);
    if (NT_SUCCESS(status)) status = adapter->InstallEndpointPairs(&g_renderPair, irp);
    CoreLinkOf(device)->childIndex = 0;
    if (NT_SUCCESS(status)) status = IoSetDeviceInterfaceState(&g_controlLink, TRUE);
    if (adapter != nullptr) {
        if (AdapterCommon* previous = TakeAdapter(device)) previous->Release();
        KIRQL irql;
        KeAcquireSpinLock(&g_adapterSlotLock, &irql);
        AdapterCommonSlot(device) = adapter;  // the local reference becomes the device's
        KeReleaseSpinLock(&g_adapterSlotLock, irql);
    }
    return status;
}

NTSTATUS AddDevice(DRIVER_OBJECT* driver, DEVICE_OBJECT* pdo) {
    static const GUID kControlClass = std::bit_cast<GUID>(pellor::kEndpointControlGuid);
    UNICODE_STRING reference;
    RtlInitUnicodeString(&reference, kControlReference);
    RtlFreeUnicodeString(&g_controlLink);
    IoRegisterDeviceInterface(pdo, &kControlClass, &reference, &g_controlLink);
    return PcAddAdapterDevice(driver, pdo, StartDevice, kMaxSubdevices, kDeviceExtensionBytes);
}

// A file opened on the control interface: the create named its reference string.
bool IsControlFile(const FILE_OBJECT* file) {
    if (file == nullptr) return false;
    return EqualsIgnoringCase(file->FileName, kControlFileName);
}

// Create, cleanup and close of the control interface end here: the port-class library never
// saw that file. Every other file is the library's.
NTSTATUS FileHook(DEVICE_OBJECT* device, IRP* irp) {
    if (IsControlFile(IoGetCurrentIrpStackLocation(irp)->FileObject)) return CompleteRequest(irp, STATUS_SUCCESS);
    return PcDispatchIrp(device, irp);
}

// IOCTL_ENDPOINT_MESSAGE: group 1 commands 15 (before a rate change) and 16 (after it) raise
// the format-change event. A request shorter than a ControlMessage is refused unread.
NTSTATUS DeviceControlHook(DEVICE_OBJECT* device, IRP* irp) {
    const auto& params = IoGetCurrentIrpStackLocation(irp)->Parameters.DeviceIoControl;
    if (params.IoControlCode != pellor::IOCTL_ENDPOINT_MESSAGE) return PcDispatchIrp(device, irp);
    if (params.InputBufferLength < pellor::ControlMessage::kSize) return CompleteRequest(irp, STATUS_INVALID_PARAMETER);
    pellor::ControlMessage message;
    std::memcpy(&message, irp->AssociatedIrp.SystemBuffer, sizeof message);
    if (message.group() == pellor::GROUP_GENERAL && (message.command() == 15 || message.command() == 16)) {
        if (AdapterCommon* adapter = ReferenceAdapter(device)) {
            adapter->EndpointFormatChange();
            adapter->Release();
        }
    }
    return CompleteRequest(irp, STATUS_SUCCESS);
}

NTSTATUS InternalDeviceControlHook(DEVICE_OBJECT* device, IRP* irp) {
    if (AdapterCommon* adapter = ReferenceAdapter(device)) {
        adapter->EndpointFormatChange();
        adapter->Release();
    }
    return PcDispatchIrp(device, irp);
}

NTSTATUS PnpHook(DEVICE_OBJECT* device, IRP* irp) {
    UCHAR minor = IoGetCurrentIrpStackLocation(irp)->MinorFunction;
    bool leaving = minor == IRP_MN_REMOVE_DEVICE || minor == IRP_MN_STOP_DEVICE || minor == IRP_MN_SURPRISE_REMOVAL;
    if (leaving) {
        if (AdapterCommon* adapter = TakeAdapter(device)) {
            adapter->DropCore();
            adapter->Cleanup();
            adapter->Release();
        }
        ReleaseCoreLink(device);
    }
    return PcDispatchIrp(device, irp);
}

void DriverUnload(DRIVER_OBJECT* driver) {
    DbgPrintEx(kLogComponent, 0, "Zarv Pellor p3 WDM MME [DriverUnload] >>>>>> \n");
    if (g_controlLink.Buffer != nullptr) IoSetDeviceInterfaceState(&g_controlLink, FALSE);
    if (g_registryPath.Buffer != nullptr) ExFreePoolWithTag(g_registryPath.Buffer, kRegistryTag);
    g_registryPath = UNICODE_STRING{};
    RtlFreeUnicodeString(&g_controlLink);
    if (g_portClassUnload != nullptr) g_portClassUnload(driver);
}

}  // namespace

NTSTATUS DriverEntry(DRIVER_OBJECT* driver, UNICODE_STRING* registry_path) {
    DbgPrintEx(kLogComponent, 0, "[%s][WaveRT Built version - %s %s]----------------------------------\n",
               "Zarv Pellor p3", __DATE__, __TIME__);
    g_registryPath = UNICODE_STRING{};
    if (registry_path != nullptr && registry_path->Length > 0) {
        USHORT bytes = registry_path->Length;
        g_registryPath.Buffer = static_cast<WCHAR*>(ExAllocatePoolWithTag(PagedPool, bytes + sizeof(WCHAR), kRegistryTag));
        if (g_registryPath.Buffer == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
        std::memcpy(g_registryPath.Buffer, registry_path->Buffer, bytes);
        g_registryPath.Buffer[bytes / sizeof(WCHAR)] = 0;
        g_registryPath.Length = bytes;
        g_registryPath.MaximumLength = static_cast<USHORT>(bytes + sizeof(WCHAR));
    }
    NTSTATUS status = PcInitializeAdapterDriver(driver, registry_path, AddDevice);
    if (!NT_SUCCESS(status)) {
        if (g_registryPath.Buffer != nullptr) ExFreePoolWithTag(g_registryPath.Buffer, kRegistryTag);
        g_registryPath = UNICODE_STRING{};
        return status;
    }
    KeInitializeSpinLock(&g_adapterSlotLock);
    driver->MajorFunction[IRP_MJ_CREATE] = FileHook;
    driver->MajorFunction[IRP_MJ_CLEANUP] = FileHook;
    driver->MajorFunction[IRP_MJ_CLOSE] = FileHook;
    driver->MajorFunction[IRP_MJ_DEVICE_CONTROL] = DeviceControlHook;
    driver->MajorFunction[IRP_MJ_INTERNAL_DEVICE_CONTROL] = InternalDeviceControlHook;
    driver->MajorFunction[IRP_MJ_PNP] = PnpHook;
    g_portClassUnload = driver->DriverUnload;
    driver->DriverUnload = DriverUnload;
    return STATUS_SUCCESS;
}

}  // namespace wavert
