#include "platform/hid/hid_class.h"

#include <array>
#include <bit>
#include <cstring>
#include <deque>
#include <new>

#include "platform/hid/hid_class_interface.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/pnp.h"
#include "platform/nt/sync.h"

namespace hid {

namespace {

using Report = std::array<uint8_t, kReportBytes>;

struct HidFdo {
    DEVICE_OBJECT* self;
    DEVICE_OBJECT* lower;
    UNICODE_STRING link;
    HID_DEVICE_ATTRIBUTES attributes;
    KSPIN_LOCK lock;          // guards the two queues and `gone`
    std::deque<IRP*> reads;   // pending, cancellable
    std::deque<Report> reports;
    bool gone;                // surprise-removed or removed: nothing new is taken
};

HidFdo* FdoOf(DEVICE_OBJECT* device) { return static_cast<HidFdo*>(device->DeviceExtension); }

NTSTATUS Complete(IRP* irp, NTSTATUS status, ULONG_PTR information = 0) {
    irp->IoStatus.Status = status;
    irp->IoStatus.Information = information;
    IoCompleteRequest(irp, IO_NO_INCREMENT);
    return status;
}

NTSTATUS SignalDone(DEVICE_OBJECT*, IRP*, PVOID event) {
    KeSetEvent(static_cast<KEVENT*>(event), IO_NO_INCREMENT, FALSE);
    return STATUS_MORE_PROCESSING_REQUIRED;
}

// An internal request to the function's PDO, waited for: `record` in Type3InputBuffer, and an
// output buffer at UserBuffer for the requests that have one.
IO_STATUS_BLOCK CallFunction(HidFdo& fdo, ULONG code, void* record, void* output = nullptr, ULONG output_bytes = 0) {
    IO_STATUS_BLOCK result{STATUS_INSUFFICIENT_RESOURCES, 0};
    IRP* irp = IoAllocateIrp(fdo.lower->StackSize, FALSE);
    if (irp == nullptr) return result;
    KEVENT done;
    KeInitializeEvent(&done, NotificationEvent, FALSE);
    IO_STACK_LOCATION* stack = IoGetNextIrpStackLocation(irp);
    stack->MajorFunction = IRP_MJ_INTERNAL_DEVICE_CONTROL;
    stack->Parameters.DeviceIoControl.IoControlCode = code;
    stack->Parameters.DeviceIoControl.Type3InputBuffer = record;
    stack->Parameters.DeviceIoControl.OutputBufferLength = output_bytes;
    irp->UserBuffer = output;
    irp->IoStatus.Status = STATUS_NOT_SUPPORTED;
    IoSetCompletionRoutine(irp, SignalDone, &done, TRUE, TRUE, TRUE);
    if (IoCallDriver(fdo.lower, irp) == STATUS_PENDING) KeWaitForSingleObject(&done, Executive, KernelMode, FALSE, nullptr);
    result = irp->IoStatus;
    IoFreeIrp(irp);
    return result;
}

// Takes a read off the queue unless its cancel routine already owns it. Lock held.
IRP* TakeReadLocked(HidFdo& fdo) {
    while (!fdo.reads.empty()) {
        IRP* irp = fdo.reads.front();
        fdo.reads.pop_front();
        if (IoSetCancelRoutine(irp, nullptr) != nullptr) return irp;
    }
    return nullptr;
}

void CancelRead(DEVICE_OBJECT* device, IRP* irp) {
    IoReleaseCancelSpinLock(irp->CancelIrql);
    HidFdo& fdo = *FdoOf(device);
    KIRQL old;
    KeAcquireSpinLock(&fdo.lock, &old);
    std::erase(fdo.reads, irp);
    KeReleaseSpinLock(&fdo.lock, old);
    Complete(irp, STATUS_CANCELLED);
}

// Collects the function's queued input reports and hands them to pending reads.
void DeliverReports(HidFdo& fdo) {
    for (;;) {
        Report report{};
        HID_XFER_PACKET packet{report.data(), kReportBytes, 0};
        IO_STATUS_BLOCK got = CallFunction(fdo, IOCTL_HID_READ_REPORT, &packet);
        if (!NT_SUCCESS(got.Status) || got.Information == 0) break;
        KIRQL old;
        KeAcquireSpinLock(&fdo.lock, &old);
        if (fdo.reports.size() == kQueuedReportsMax) fdo.reports.pop_front();
        fdo.reports.push_back(report);
        KeReleaseSpinLock(&fdo.lock, old);
    }
    for (;;) {
        KIRQL old;
        KeAcquireSpinLock(&fdo.lock, &old);
        IRP* irp = fdo.reports.empty() ? nullptr : TakeReadLocked(fdo);
        Report report{};
        if (irp != nullptr) {
            report = fdo.reports.front();
            fdo.reports.pop_front();
        }
        KeReleaseSpinLock(&fdo.lock, old);
        if (irp == nullptr) break;
        std::memcpy(irp->AssociatedIrp.SystemBuffer, report.data(), kReportBytes);
        Complete(irp, STATUS_SUCCESS, kReportBytes);
    }
}

// Ends every pending read (of `file`, or all when null) with `status`.
void EndReads(HidFdo& fdo, FILE_OBJECT* file, NTSTATUS status) {
    std::deque<IRP*> ending;
    KIRQL old;
    KeAcquireSpinLock(&fdo.lock, &old);
    for (auto it = fdo.reads.begin(); it != fdo.reads.end();) {
        IRP* irp = *it;
        bool ours = file == nullptr || IoGetCurrentIrpStackLocation(irp)->FileObject == file;
        if (ours && IoSetCancelRoutine(irp, nullptr) != nullptr) {
            ending.push_back(irp);
            it = fdo.reads.erase(it);
        } else {
            ++it;
        }
    }
    KeReleaseSpinLock(&fdo.lock, old);
    for (IRP* irp : ending) Complete(irp, status);
}

bool Gone(HidFdo& fdo) {
    KIRQL old;
    KeAcquireSpinLock(&fdo.lock, &old);
    bool gone = fdo.gone;
    KeReleaseSpinLock(&fdo.lock, old);
    return gone;
}

NTSTATUS DispatchRead(DEVICE_OBJECT* device, IRP* irp) {
    HidFdo& fdo = *FdoOf(device);
    if (IoGetCurrentIrpStackLocation(irp)->Parameters.Read.Length != kReportBytes) return Complete(irp, STATUS_INVALID_BUFFER_SIZE);
    KIRQL old;
    KeAcquireSpinLock(&fdo.lock, &old);
    if (fdo.gone) {
        KeReleaseSpinLock(&fdo.lock, old);
        return Complete(irp, STATUS_DEVICE_NOT_CONNECTED);
    }
    IoMarkIrpPending(irp);
    IoSetCancelRoutine(irp, CancelRead);
    bool cancelled = irp->Cancel && IoSetCancelRoutine(irp, nullptr) != nullptr;
    if (!cancelled) fdo.reads.push_back(irp);
    KeReleaseSpinLock(&fdo.lock, old);
    if (cancelled) {
        Complete(irp, STATUS_CANCELLED);
        return STATUS_PENDING;
    }
    DeliverReports(fdo);
    return STATUS_PENDING;
}

NTSTATUS DispatchWrite(DEVICE_OBJECT* device, IRP* irp) {
    HidFdo& fdo = *FdoOf(device);
    if (IoGetCurrentIrpStackLocation(irp)->Parameters.Write.Length != kReportBytes) return Complete(irp, STATUS_INVALID_BUFFER_SIZE);
    if (Gone(fdo)) return Complete(irp, STATUS_DEVICE_NOT_CONNECTED);
    HID_XFER_PACKET packet{static_cast<uint8_t*>(irp->AssociatedIrp.SystemBuffer), kReportBytes, 0};
    NTSTATUS status = CallFunction(fdo, IOCTL_HID_WRITE_REPORT, &packet).Status;
    if (NT_SUCCESS(status)) DeliverReports(fdo);  // the function may have answered with an input report
    return Complete(irp, status, NT_SUCCESS(status) ? kReportBytes : 0);
}

// The HID string ID a collection's string request asks for; 0 for other requests.
USHORT StringIdOf(ULONG code) {
    switch (code) {
        case IOCTL_HID_GET_MANUFACTURER_STRING: return HID_STRING_ID_IMANUFACTURER;
        case IOCTL_HID_GET_PRODUCT_STRING: return HID_STRING_ID_IPRODUCT;
        case IOCTL_HID_GET_SERIALNUMBER_STRING: return HID_STRING_ID_ISERIALNUMBER;
        default: return 0;
    }
}

// A string of the device, asked of the function's PDO in the class driver's one language, into
// the request's buffer (whole or not at all: the PDO writes nothing when it does not fit).
NTSTATUS GetString(HidFdo& fdo, IRP* irp, USHORT string_id) {
    const ULONG output_bytes = IoGetCurrentIrpStackLocation(irp)->Parameters.DeviceIoControl.OutputBufferLength;
    if (output_bytes > kStringBufferBytesMax) return Complete(irp, STATUS_UNSUCCESSFUL);
    if (Gone(fdo)) return Complete(irp, STATUS_DEVICE_NOT_CONNECTED);
    const ULONG_PTR request = static_cast<ULONG_PTR>(kLanguageEnglishUs) << 16 | string_id;
    IO_STATUS_BLOCK got = CallFunction(fdo, IOCTL_HID_GET_STRING, reinterpret_cast<void*>(request), irp->AssociatedIrp.SystemBuffer,
                                       output_bytes);
    return Complete(irp, got.Status, NT_SUCCESS(got.Status) ? got.Information : 0);
}

NTSTATUS DispatchControl(DEVICE_OBJECT* device, IRP* irp) {
    HidFdo& fdo = *FdoOf(device);
    auto& params = IoGetCurrentIrpStackLocation(irp)->Parameters.DeviceIoControl;
    void* buffer = irp->AssociatedIrp.SystemBuffer;
    if (USHORT string_id = StringIdOf(params.IoControlCode); string_id != 0) return GetString(fdo, irp, string_id);
    switch (params.IoControlCode) {
        case IOCTL_HID_GET_COLLECTION_INFORMATION: {
            if (params.OutputBufferLength < sizeof(HID_COLLECTION_INFORMATION)) return Complete(irp, STATUS_INVALID_BUFFER_SIZE);
            HID_COLLECTION_INFORMATION info{sizeof(PreparsedData), 0, {0}, fdo.attributes.VendorID, fdo.attributes.ProductID,
                                            fdo.attributes.VersionNumber};
            std::memcpy(buffer, &info, sizeof info);
            return Complete(irp, STATUS_SUCCESS, sizeof info);
        }
        case IOCTL_HID_GET_COLLECTION_DESCRIPTOR: {
            if (params.OutputBufferLength < sizeof(PreparsedData)) return Complete(irp, STATUS_INVALID_BUFFER_SIZE);
            PreparsedData data{kPreparsedMagic, kVendorUsagePage, kVendorUsage, kReportBytes, kReportBytes, 0};
            std::memcpy(buffer, &data, sizeof data);
            return Complete(irp, STATUS_SUCCESS, sizeof data);
        }
        default: return Complete(irp, STATUS_INVALID_DEVICE_REQUEST);
    }
}

NTSTATUS DispatchCreateClose(DEVICE_OBJECT* device, IRP* irp) {
    IO_STACK_LOCATION* stack = IoGetCurrentIrpStackLocation(irp);
    if (stack->MajorFunction == IRP_MJ_CREATE && Gone(*FdoOf(device))) return Complete(irp, STATUS_DELETE_PENDING);
    if (stack->MajorFunction == IRP_MJ_CLEANUP) EndReads(*FdoOf(device), stack->FileObject, STATUS_CANCELLED);
    return Complete(irp, STATUS_SUCCESS);
}

NTSTATUS ForwardAndWait(HidFdo& fdo, IRP* irp) {
    KEVENT done;
    KeInitializeEvent(&done, NotificationEvent, FALSE);
    IoCopyCurrentIrpStackLocationToNext(irp);
    IoSetCompletionRoutine(irp, SignalDone, &done, TRUE, TRUE, TRUE);
    if (IoCallDriver(fdo.lower, irp) == STATUS_PENDING) KeWaitForSingleObject(&done, Executive, KernelMode, FALSE, nullptr);
    return irp->IoStatus.Status;
}

NTSTATUS PassDown(HidFdo& fdo, IRP* irp) {
    IoSkipCurrentIrpStackLocation(irp);
    return IoCallDriver(fdo.lower, irp);
}

void MarkGone(HidFdo& fdo) {
    KIRQL old;
    KeAcquireSpinLock(&fdo.lock, &old);
    fdo.gone = true;
    fdo.reports.clear();
    KeReleaseSpinLock(&fdo.lock, old);
    IoSetDeviceInterfaceState(&fdo.link, FALSE);
    EndReads(fdo, nullptr, STATUS_DEVICE_NOT_CONNECTED);
}

NTSTATUS DispatchPnp(DEVICE_OBJECT* device, IRP* irp) {
    HidFdo& fdo = *FdoOf(device);
    switch (IoGetCurrentIrpStackLocation(irp)->MinorFunction) {
        case IRP_MN_START_DEVICE: {
            NTSTATUS status = ForwardAndWait(fdo, irp);
            if (NT_SUCCESS(status)) status = CallFunction(fdo, IOCTL_HID_GET_DEVICE_ATTRIBUTES, &fdo.attributes).Status;
            if (NT_SUCCESS(status)) {
                KIRQL old;
                KeAcquireSpinLock(&fdo.lock, &old);
                fdo.gone = false;
                KeReleaseSpinLock(&fdo.lock, old);
                status = IoSetDeviceInterfaceState(&fdo.link, TRUE);
            }
            return Complete(irp, status);
        }
        case IRP_MN_SURPRISE_REMOVAL:
            MarkGone(fdo);
            irp->IoStatus.Status = STATUS_SUCCESS;
            return PassDown(fdo, irp);
        case IRP_MN_REMOVE_DEVICE: {
            MarkGone(fdo);
            irp->IoStatus.Status = STATUS_SUCCESS;
            NTSTATUS status = PassDown(fdo, irp);
            RtlFreeUnicodeString(&fdo.link);
            IoDetachDevice(fdo.lower);
            fdo.~HidFdo();
            IoDeleteDevice(device);
            return status;
        }
        case IRP_MN_QUERY_STOP_DEVICE:
        case IRP_MN_CANCEL_STOP_DEVICE:
        case IRP_MN_STOP_DEVICE:
        case IRP_MN_QUERY_REMOVE_DEVICE:
        case IRP_MN_CANCEL_REMOVE_DEVICE:
            irp->IoStatus.Status = STATUS_SUCCESS;
            return PassDown(fdo, irp);
        default: return PassDown(fdo, irp);
    }
}

NTSTATUS DispatchPower(DEVICE_OBJECT* device, IRP* irp) {
    PoStartNextPowerIrp(irp);
    IoSkipCurrentIrpStackLocation(irp);
    return PoCallDriver(FdoOf(device)->lower, irp);
}

NTSTATUS AddDevice(DRIVER_OBJECT* driver, DEVICE_OBJECT* pdo) {
    DEVICE_OBJECT* device = nullptr;
    NTSTATUS status = IoCreateDevice(driver, sizeof(HidFdo), nullptr, FILE_DEVICE_UNKNOWN, 0, FALSE, &device);
    if (!NT_SUCCESS(status)) return status;
    auto* fdo = new (device->DeviceExtension) HidFdo{};
    fdo->self = device;
    KeInitializeSpinLock(&fdo->lock);
    fdo->gone = true;  // until started
    GUID guid = std::bit_cast<GUID>(kHidInterfaceGuidBytes);
    status = IoRegisterDeviceInterface(pdo, &guid, nullptr, &fdo->link);
    if (!NT_SUCCESS(status)) {
        fdo->~HidFdo();
        IoDeleteDevice(device);
        return status;
    }
    fdo->lower = IoAttachDeviceToDeviceStack(device, pdo);
    device->Flags |= DO_BUFFERED_IO;
    device->Flags &= ~DO_DEVICE_INITIALIZING;
    return STATUS_SUCCESS;
}

}  // namespace

NTSTATUS HidClassDriverEntry(DRIVER_OBJECT* driver, UNICODE_STRING*) {
    driver->DriverExtension->AddDevice = AddDevice;
    driver->MajorFunction[IRP_MJ_PNP] = DispatchPnp;
    driver->MajorFunction[IRP_MJ_POWER] = DispatchPower;
    driver->MajorFunction[IRP_MJ_CREATE] = DispatchCreateClose;
    driver->MajorFunction[IRP_MJ_CLEANUP] = DispatchCreateClose;
    driver->MajorFunction[IRP_MJ_CLOSE] = DispatchCreateClose;
    driver->MajorFunction[IRP_MJ_READ] = DispatchRead;
    driver->MajorFunction[IRP_MJ_WRITE] = DispatchWrite;
    driver->MajorFunction[IRP_MJ_DEVICE_CONTROL] = DispatchControl;
    return STATUS_SUCCESS;
}

}  // namespace hid
