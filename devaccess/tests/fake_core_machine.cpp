#include "devaccess/tests/fake_core_machine.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "platform/pc/machine.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/pnp_manager.h"
#include "shared/control_message.h"
#include "shared/core_codes.h"

namespace devaccess_test {

namespace {

constexpr char kFakeHardwareId[] = "ROOT\\FAKECORE";

struct Extension {
    DEVICE_OBJECT* lower;
    FakeCore* core;
    UNICODE_STRING link;
};

Extension* ExtensionOf(DEVICE_OBJECT* device) { return static_cast<Extension*>(device->DeviceExtension); }

NTSTATUS Complete(IRP* irp, NTSTATUS status, ULONG_PTR information = 0) {
    irp->IoStatus.Status = status;
    irp->IoStatus.Information = information;
    IoCompleteRequest(irp, IO_NO_INCREMENT);
    return status;
}

NTSTATUS AddDevice(DRIVER_OBJECT* driver, DEVICE_OBJECT* pdo) {
    DEVICE_OBJECT* fdo = nullptr;
    NTSTATUS status = IoCreateDevice(driver, sizeof(Extension), nullptr, FILE_DEVICE_UNKNOWN, 0, FALSE, &fdo);
    if (!NT_SUCCESS(status)) return status;
    Extension* ext = ExtensionOf(fdo);
    ext->lower = IoAttachDeviceToDeviceStack(fdo, pdo);
    ext->core = static_cast<FakeCore*>(nt::PnpDeviceHardware(pdo));
    GUID guid = std::bit_cast<GUID>(pellor::kCoreInterfaceGuid);
    status = IoRegisterDeviceInterface(pdo, &guid, nullptr, &ext->link);
    fdo->Flags &= ~DO_DEVICE_INITIALIZING;
    return status;
}

NTSTATUS DispatchPnp(DEVICE_OBJECT* fdo, IRP* irp) {
    Extension* ext = ExtensionOf(fdo);
    switch (IoGetCurrentIrpStackLocation(irp)->MinorFunction) {
        case IRP_MN_START_DEVICE:
            IoSetDeviceInterfaceState(&ext->link, TRUE);
            return Complete(irp, STATUS_SUCCESS);
        case IRP_MN_SURPRISE_REMOVAL:
            IoSetDeviceInterfaceState(&ext->link, FALSE);
            return Complete(irp, STATUS_SUCCESS);
        case IRP_MN_REMOVE_DEVICE:
            IoSetDeviceInterfaceState(&ext->link, FALSE);
            RtlFreeUnicodeString(&ext->link);
            IoDetachDevice(ext->lower);
            IoDeleteDevice(fdo);
            return Complete(irp, STATUS_SUCCESS);
        default:
            return Complete(irp, irp->IoStatus.Status);
    }
}

NTSTATUS DispatchSimple(DEVICE_OBJECT*, IRP* irp) { return Complete(irp, STATUS_SUCCESS); }

NTSTATUS DispatchControl(DEVICE_OBJECT* fdo, IRP* irp) {
    auto& params = IoGetCurrentIrpStackLocation(irp)->Parameters.DeviceIoControl;
    if (params.IoControlCode != pellor::IOCTL_CORE_MESSAGE || params.InputBufferLength < pellor::ControlMessage::kSize ||
        params.OutputBufferLength < pellor::ControlMessage::kSize)
        return Complete(irp, STATUS_INVALID_DEVICE_REQUEST);
    auto* m = static_cast<pellor::ControlMessage*>(irp->AssociatedIrp.SystemBuffer);
    FakeCore& core = *ExtensionOf(fdo)->core;
    ++core.messages;
    core.lastCommand = m->group() << 16 | m->command();
    using namespace pellor;
    if (m->group() == GROUP_GENERAL && m->command() == GEN_IDENTIFY) {
        m->setU32(msg::kIdentifyA, core.identifyA);
        m->setU32(msg::kIdentifyB, core.identifyB);
    } else if (m->group() == GROUP_MIXER && m->command() == MIXER_GET_BUFFER_SIZE) {
        m->setU32(msg::kBufferFrames, core.bufferFrames);
    } else if (m->command() == kFailingCommand) {
        std::memset(m, 0xEE, ControlMessage::kSize);  // scribbles, then fails: nothing may reach the caller
        return Complete(irp, STATUS_INVALID_PARAMETER);
    } else if (m->group() == GROUP_MIXER && m->command() == MIXER_MAP_STATUS) {
        m->setU64(msg::kMapView, core.statusView);
        m->setU64(msg::kMapKey, core.statusKey);
    }
    return Complete(irp, STATUS_SUCCESS, ControlMessage::kSize);
}

NTSTATUS DriverEntry(DRIVER_OBJECT* driver, UNICODE_STRING*) {
    driver->DriverExtension->AddDevice = AddDevice;
    driver->MajorFunction[IRP_MJ_PNP] = DispatchPnp;
    driver->MajorFunction[IRP_MJ_CREATE] = DispatchSimple;
    driver->MajorFunction[IRP_MJ_CLEANUP] = DispatchSimple;
    driver->MajorFunction[IRP_MJ_CLOSE] = DispatchSimple;
    driver->MajorFunction[IRP_MJ_DEVICE_CONTROL] = DispatchControl;
    return STATUS_SUCCESS;
}

}  // namespace

uint64_t TestSeed(uint64_t fallback) {
    const char* text = std::getenv("PELLOR_SEED");
    return text != nullptr ? std::strtoull(text, nullptr, 0) : fallback;
}

struct FakeCoreMachine::Impl {
    explicit Impl(uint64_t seed) : pc(pc::MachineOptions{seed, false, ""}) {}
    pc::Machine pc;
};

FakeCoreMachine::FakeCoreMachine(std::vector<FakeCore>& cores, uint64_t seed)
    : impl_(std::make_unique<Impl>(seed)), seed_(seed) {
    impl_->pc.installDriver(kFakeHardwareId, "fakecore", DriverEntry);
    for (FakeCore& core : cores) {  // one at a time, so interfaces are listed in this order
        nt::PnpAddRootDevice(kFakeHardwareId, &core);
        nt::PnpWaitIdle();
    }
}

FakeCoreMachine::~FakeCoreMachine() = default;

}  // namespace devaccess_test
