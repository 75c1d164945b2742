#include <cstdio>
#include <cstring>
#include <string>

#include "platform/nt/io.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/object.h"
#include "platform/nt/pool.h"
#include "platform/nt/verifier.h"

namespace {
NTSTATUS InvalidDeviceRequest(DEVICE_OBJECT*, IRP* irp) {
    irp->IoStatus.Status = STATUS_INVALID_DEVICE_REQUEST;
    irp->IoStatus.Information = 0;
    IoCompleteRequest(irp, IO_NO_INCREMENT);
    return STATUS_INVALID_DEVICE_REQUEST;
}

void CopyName(char (&dst)[64], const char* src) { std::snprintf(dst, sizeof dst, "%s", src); }
}  // namespace

namespace nt {

DRIVER_OBJECT* LoadDriver(const char* name, PDRIVER_INITIALIZE entry) {
    auto* driver = new DRIVER_OBJECT{};
    CopyName(driver->Name, name);
    driver->Extension.DriverObject = driver;
    driver->DriverExtension = &driver->Extension;
    for (auto& dispatch : driver->MajorFunction) dispatch = InvalidDeviceRequest;
    NTSTATUS status;
    {
        DriverScope scope(driver);
        status = entry(driver, nullptr);
    }
    if (!NT_SUCCESS(status)) {
        UnloadDriver(driver);
        return nullptr;
    }
    return driver;
}

void UnloadDriver(DRIVER_OBJECT* driver) {
    for (DEVICE_OBJECT* d = driver->DeviceObject; d != nullptr; d = d->NextDevice)
        VerifierViolation("driver %s unloads with device object %s still present", driver->Name, d->Name);
    if (driver->DriverUnload != nullptr) {
        DriverScope scope(driver);
        driver->DriverUnload(driver);
    }
    std::string leaks;
    for (const PoolBlock& block : PoolHeldBy(driver))
        leaks.append(" ").append(TagText(block.tag)).append("(").append(std::to_string(block.bytes)).append(" bytes)");
    if (!leaks.empty()) VerifierViolation("driver %s unloads holding pool:%s", driver->Name, leaks.c_str());
    delete driver;
}

}  // namespace nt

NTSTATUS IoCreateDevice(DRIVER_OBJECT* driver, ULONG extension_size, UNICODE_STRING* name, DEVICE_TYPE type,
                        ULONG characteristics, BOOLEAN, DEVICE_OBJECT** device) {
    size_t bytes = sizeof(DEVICE_OBJECT) + (extension_size + 15) / 16 * 16;
    void* memory;
    {
        nt::DriverScope scope(driver);  // the device's memory counts as the driver's
        memory = nt::ObCreateObject(*IoDeviceObjectType, bytes);
    }
    if (memory == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    auto* d = static_cast<DEVICE_OBJECT*>(memory);
    d->DriverObject = driver;
    d->DeviceExtension = extension_size != 0 ? static_cast<void*>(d + 1) : nullptr;
    d->DeviceType = type;
    d->Characteristics = characteristics;
    d->Flags = DO_DEVICE_INITIALIZING;
    d->StackSize = 1;
    std::string text;
    if (name != nullptr)
        for (USHORT i = 0; i < name->Length / 2; ++i) text += static_cast<char>(name->Buffer[i]);
    else
        text = std::string(driver->Name) + "#" + std::to_string(reinterpret_cast<uintptr_t>(d) & 0xFFFF);
    CopyName(d->Name, text.c_str());
    d->NextDevice = driver->DeviceObject;
    driver->DeviceObject = d;
    *device = d;
    return STATUS_SUCCESS;
}

void IoDeleteDevice(DEVICE_OBJECT* device) {
    // A bus driver deletes the PDO of a device that is gone while the function driver above it
    // is still attached; that driver detaches right after, and references keep the memory.
    DEVICE_OBJECT** link = &device->DriverObject->DeviceObject;
    while (*link != nullptr && *link != device) link = &(*link)->NextDevice;
    if (*link == device) *link = device->NextDevice;
    device->NextDevice = nullptr;
    device->Flags |= DO_DELETE_PENDING;
    nt::ForgetDeviceInterfaces(device);
    ObDereferenceObject(device);  // freed when the last reference goes
}

DEVICE_OBJECT* IoGetAttachedDevice(DEVICE_OBJECT* device) {
    while (device->AttachedDevice != nullptr) device = device->AttachedDevice;
    return device;
}

DEVICE_OBJECT* IoAttachDeviceToDeviceStack(DEVICE_OBJECT* source, DEVICE_OBJECT* target) {
    DEVICE_OBJECT* top = IoGetAttachedDevice(target);
    ObReferenceObject(top);  // kept while attached to, even after its driver deletes it
    top->AttachedDevice = source;
    source->AttachedTo = top;
    source->StackSize = static_cast<CCHAR>(top->StackSize + 1);
    return top;
}

void IoDetachDevice(DEVICE_OBJECT* lower) {
    DEVICE_OBJECT* upper = lower->AttachedDevice;
    if (upper == nullptr) return;
    upper->AttachedTo = nullptr;
    lower->AttachedDevice = nullptr;
    ObDereferenceObject(lower);  // the attachment's reference; frees a device deleted meanwhile
}

BOOLEAN IoIsWdmVersionAvailable(UCHAR major, UCHAR minor) {
    return major < 6 || (major == 6 && minor <= 3) ? TRUE : FALSE;
}
