// The I/O manager's objects as drivers see them: IRPs with stack locations, device and driver
// objects, device stacks, completion routines and cancellation. Member paths follow the
// Windows declarations (Irp->IoStatus.Status, stack->Parameters.DeviceIoControl.IoControlCode);
// the layouts are our own.
#pragma once

#include "platform/nt/driver_context.h"
#include "platform/nt/sync.h"

struct IRP;
struct DEVICE_OBJECT;
struct DRIVER_OBJECT;
struct FILE_OBJECT;
struct IO_SECURITY_CONTEXT;
struct MDL;
struct INTERFACE;
struct DEVICE_CAPABILITIES;

using PDRIVER_DISPATCH = NTSTATUS (*)(DEVICE_OBJECT* device, IRP* irp);
using PIO_COMPLETION_ROUTINE = NTSTATUS (*)(DEVICE_OBJECT* device, IRP* irp, PVOID context);
using PDRIVER_CANCEL = void (*)(DEVICE_OBJECT* device, IRP* irp);
using PDRIVER_ADD_DEVICE = NTSTATUS (*)(DRIVER_OBJECT* driver, DEVICE_OBJECT* pdo);
using PDRIVER_UNLOAD = void (*)(DRIVER_OBJECT* driver);
using PDRIVER_INITIALIZE = NTSTATUS (*)(DRIVER_OBJECT* driver, UNICODE_STRING* registry_path);

// Major function codes.
inline constexpr UCHAR IRP_MJ_CREATE = 0x00;
inline constexpr UCHAR IRP_MJ_CLOSE = 0x02;
inline constexpr UCHAR IRP_MJ_READ = 0x03;
inline constexpr UCHAR IRP_MJ_WRITE = 0x04;
inline constexpr UCHAR IRP_MJ_DEVICE_CONTROL = 0x0E;
inline constexpr UCHAR IRP_MJ_INTERNAL_DEVICE_CONTROL = 0x0F;
inline constexpr UCHAR IRP_MJ_CLEANUP = 0x12;
inline constexpr UCHAR IRP_MJ_POWER = 0x16;
inline constexpr UCHAR IRP_MJ_SYSTEM_CONTROL = 0x17;
inline constexpr UCHAR IRP_MJ_PNP = 0x1B;
inline constexpr UCHAR IRP_MJ_MAXIMUM_FUNCTION = 0x1B;

// Control code layout: device type << 16 | access << 14 | function << 2 | method.
constexpr ULONG CTL_CODE(ULONG device_type, ULONG function, ULONG method, ULONG access) {
    return (device_type << 16) | (access << 14) | (function << 2) | method;
}
inline constexpr ULONG METHOD_BUFFERED = 0;
inline constexpr ULONG METHOD_NEITHER = 3;
inline constexpr ULONG FILE_ANY_ACCESS = 0;
inline constexpr ULONG FILE_READ_ACCESS = 1;   // the caller's handle needs FILE_READ_DATA
inline constexpr ULONG FILE_WRITE_ACCESS = 2;  // the caller's handle needs FILE_WRITE_DATA
constexpr ULONG METHOD_FROM_CTL_CODE(ULONG code) { return code & 3; }

struct IO_STATUS_BLOCK {
    NTSTATUS Status;
    ULONG_PTR Information;
};

// Stack location control flags.
inline constexpr UCHAR SL_PENDING_RETURNED = 0x01;
inline constexpr UCHAR SL_INVOKE_ON_CANCEL = 0x20;
inline constexpr UCHAR SL_INVOKE_ON_SUCCESS = 0x40;
inline constexpr UCHAR SL_INVOKE_ON_ERROR = 0x80;

enum DEVICE_RELATION_TYPE : uint32_t { BusRelations = 0, EjectionRelations = 1, PowerRelations = 2, RemovalRelations = 3, TargetDeviceRelation = 4 };
enum BUS_QUERY_ID_TYPE : uint32_t { BusQueryDeviceID = 0, BusQueryHardwareIDs = 1, BusQueryCompatibleIDs = 2, BusQueryInstanceID = 3, BusQueryDeviceSerialNumber = 4, BusQueryContainerID = 5 };

// Power states, as IRP_MJ_POWER requests carry them (Parameters.Power.State).
enum SYSTEM_POWER_STATE : uint32_t {
    PowerSystemUnspecified = 0, PowerSystemWorking = 1, PowerSystemSleeping1 = 2, PowerSystemSleeping2 = 3,
    PowerSystemSleeping3 = 4, PowerSystemHibernate = 5, PowerSystemShutdown = 6, PowerSystemMaximum = 7,
};
enum DEVICE_POWER_STATE : uint32_t {
    PowerDeviceUnspecified = 0, PowerDeviceD0 = 1, PowerDeviceD1 = 2, PowerDeviceD2 = 3, PowerDeviceD3 = 4,
    PowerDeviceMaximum = 5,
};
enum POWER_STATE_TYPE : uint32_t { SystemPowerState = 0, DevicePowerState = 1 };
union POWER_STATE {
    SYSTEM_POWER_STATE SystemState;
    DEVICE_POWER_STATE DeviceState;
};

struct IO_STACK_LOCATION {
    UCHAR MajorFunction;
    UCHAR MinorFunction;
    UCHAR Flags;
    UCHAR Control;
    union {
        struct {  // each length in a pointer-sized slot, so the code shares Argument3's place
            alignas(8) ULONG OutputBufferLength;
            alignas(8) ULONG InputBufferLength;
            alignas(8) ULONG IoControlCode;
            PVOID Type3InputBuffer;
        } DeviceIoControl;
        struct {  // IRP_MJ_CREATE
            IO_SECURITY_CONTEXT* SecurityContext;  // the access the open was granted (security.h)
            alignas(8) ULONG Options;
        } Create;
        struct {  // IRP_MJ_READ; the data go through AssociatedIrp.SystemBuffer (buffered I/O)
            ULONG Length;
            alignas(8) ULONG Key;
            LARGE_INTEGER ByteOffset;
        } Read;
        struct {  // IRP_MJ_WRITE, as Read
            ULONG Length;
            alignas(8) ULONG Key;
            LARGE_INTEGER ByteOffset;
        } Write;
        struct {
            PVOID Argument1;
            PVOID Argument2;
            PVOID Argument3;
            PVOID Argument4;
        } Others;
        struct {
            const GUID* InterfaceType;
            USHORT Size;
            USHORT Version;
            INTERFACE* Interface;
            PVOID InterfaceSpecificData;
        } QueryInterface;
        struct {
            DEVICE_RELATION_TYPE Type;
        } QueryDeviceRelations;
        struct {
            DEVICE_CAPABILITIES* Capabilities;
        } DeviceCapabilities;
        struct {
            BUS_QUERY_ID_TYPE IdType;
        } QueryId;
        struct {
            ULONG SystemContext;
            POWER_STATE_TYPE Type;
            POWER_STATE State;  // .SystemState or .DeviceState, as Type says
            uint32_t ShutdownType;
        } Power;
    } Parameters;
    DEVICE_OBJECT* DeviceObject;
    FILE_OBJECT* FileObject;
    PIO_COMPLETION_ROUTINE CompletionRoutine;
    PVOID Context;
    // Machine bookkeeping for the pending-protocol check (io_irp.cpp), not touched by drivers.
    UCHAR VerifierState;
};

struct IRP {
    MDL* MdlAddress;
    ULONG Flags;
    union {
        IRP* MasterIrp;
        PVOID SystemBuffer;  // METHOD_BUFFERED: max(input, output) bytes in pool
    } AssociatedIrp;
    IO_STATUS_BLOCK IoStatus;
    KPROCESSOR_MODE RequestorMode;
    BOOLEAN PendingReturned;
    CCHAR StackCount;
    CCHAR CurrentLocation;  // StackCount + 1 before the first IoCallDriver
    BOOLEAN Cancel;
    KIRQL CancelIrql;
    PDRIVER_CANCEL CancelRoutine;
    PVOID UserBuffer;
    IO_STATUS_BLOCK* UserIosb;
    KEVENT* UserEvent;
    struct {
        struct {
            PVOID DriverContext[4];
            IO_STACK_LOCATION* CurrentStackLocation;
            FILE_OBJECT* OriginalFileObject;
        } Overlay;
    } Tail;
    // Machine bookkeeping, not touched by drivers.
    DRIVER_OBJECT* AllocatingDriver;  // owner of an IoAllocateIrp IRP; null for the I/O manager's
    ACCESS_MASK HandleAccess;         // a program's request: what its handle was granted
    BOOLEAN CompletedToTop;           // the completion walk reached the originator
    // IoCallDriver frames still running on the IRP, with kFreeRequested or'ed in once IoFreeIrp
    // asked for a free, which is deferred until the last frame has checked what its dispatch
    // routine returned; its reuse count (atomics).
    LONG CallDepth;
    ULONG Generation;
    BOOLEAN Freed;
};

inline IO_STACK_LOCATION* IoGetCurrentIrpStackLocation(IRP* irp) { return irp->Tail.Overlay.CurrentStackLocation; }
inline IO_STACK_LOCATION* IoGetNextIrpStackLocation(IRP* irp) { return irp->Tail.Overlay.CurrentStackLocation - 1; }
void IoSkipCurrentIrpStackLocation(IRP* irp);
void IoCopyCurrentIrpStackLocationToNext(IRP* irp);
void IoMarkIrpPending(IRP* irp);
void IoSetCompletionRoutine(IRP* irp, PIO_COMPLETION_ROUTINE routine, PVOID context, BOOLEAN on_success,
                            BOOLEAN on_error, BOOLEAN on_cancel);
// Passes the IRP to the next lower location's device and calls its driver's dispatch routine.
NTSTATUS IoCallDriver(DEVICE_OBJECT* device, IRP* irp);
// Walks the completion routines upwards; a routine returning STATUS_MORE_PROCESSING_REQUIRED
// keeps the IRP. Completing an IRP that already reached its originator is a violation.
void IoCompleteRequest(IRP* irp, KPRIORITY boost);

// IRPs a driver builds itself; they must come back through a completion routine that returns
// STATUS_MORE_PROCESSING_REQUIRED.
IRP* IoAllocateIrp(CCHAR stack_size, BOOLEAN charge_quota);
void IoReuseIrp(IRP* irp, NTSTATUS status);
void IoFreeIrp(IRP* irp);

// An IRP for `major` addressed to the top of `device`'s stack, whose completion copies the final
// status into `status`, sets `event` and frees the IRP.
IRP* IoBuildSynchronousFsdRequest(ULONG major, DEVICE_OBJECT* device, PVOID buffer, ULONG length,
                                  LARGE_INTEGER* offset, KEVENT* event, IO_STATUS_BLOCK* status);

// Whether the sender of an IRP_MJ_DEVICE_CONTROL request holds `required` (FILE_READ_ACCESS,
// FILE_WRITE_ACCESS) on its handle, for codes defined with FILE_ANY_ACCESS that need more for
// some requests: STATUS_SUCCESS (always for a KernelMode sender), STATUS_ACCESS_DENIED, or
// STATUS_INVALID_PARAMETER for another kind of IRP.
NTSTATUS IoValidateDeviceIoControlAccess(IRP* irp, ULONG required);

// Cancellation: the routine is called with the cancel spin lock held and must release it.
PDRIVER_CANCEL IoSetCancelRoutine(IRP* irp, PDRIVER_CANCEL routine);
BOOLEAN IoCancelIrp(IRP* irp);
void IoAcquireCancelSpinLock(KIRQL* irql);
void IoReleaseCancelSpinLock(KIRQL irql);

// --- device and driver objects --------------------------------------------------------------

using DEVICE_TYPE = ULONG;
inline constexpr DEVICE_TYPE FILE_DEVICE_BUS_EXTENDER = 0x2A;
inline constexpr DEVICE_TYPE FILE_DEVICE_UNKNOWN = 0x22;
inline constexpr ULONG DO_BUFFERED_IO = 0x00000004;
inline constexpr ULONG DO_DIRECT_IO = 0x00000010;
inline constexpr ULONG DO_DEVICE_INITIALIZING = 0x00000080;
inline constexpr ULONG DO_POWER_PAGABLE = 0x00002000;
inline constexpr ULONG DO_DELETE_PENDING = 0x00010000;  // IoDeleteDevice ran; references keep the memory
inline constexpr ULONG FILE_AUTOGENERATED_DEVICE_NAME = 0x00000080;
inline constexpr ULONG FILE_DEVICE_SECURE_OPEN = 0x00000100;

struct DEVICE_OBJECT {
    DRIVER_OBJECT* DriverObject;
    DEVICE_OBJECT* NextDevice;      // next device object of the same driver
    DEVICE_OBJECT* AttachedDevice;  // the device attached above this one
    ULONG Flags;
    ULONG Characteristics;
    PVOID DeviceExtension;
    DEVICE_TYPE DeviceType;
    CCHAR StackSize;
    PVOID SecurityDescriptor;  // nt::SecurityDescriptor, or null: the default (everyone gets in)
    // Machine bookkeeping.
    DEVICE_OBJECT* AttachedTo;      // the device this one is attached on top of
    char Name[64];
};

struct DRIVER_EXTENSION {
    DRIVER_OBJECT* DriverObject;
    PDRIVER_ADD_DEVICE AddDevice;
};

struct DRIVER_OBJECT {
    DEVICE_OBJECT* DeviceObject;  // the driver's device objects, newest first
    DRIVER_EXTENSION* DriverExtension;
    UNICODE_STRING DriverName;
    PDRIVER_UNLOAD DriverUnload;
    PDRIVER_DISPATCH MajorFunction[IRP_MJ_MAXIMUM_FUNCTION + 1];
    // Machine bookkeeping.
    DRIVER_EXTENSION Extension;
    char Name[64];
};

struct FILE_OBJECT {
    DEVICE_OBJECT* DeviceObject;
    PVOID FsContext;
    PVOID FsContext2;
    FILE_OBJECT* RelatedFileObject;  // the file a relative open names its file below (counted)
    UNICODE_STRING FileName;  // what was opened below the device: "\<reference string>", or empty
};

NTSTATUS IoCreateDevice(DRIVER_OBJECT* driver, ULONG extension_size, UNICODE_STRING* name, DEVICE_TYPE type,
                        ULONG characteristics, BOOLEAN exclusive, DEVICE_OBJECT** device);
// Takes the device out of its driver's list; the memory goes with the last reference
// (ObReferenceObject works on device objects).
void IoDeleteDevice(DEVICE_OBJECT* device);
// Attaches `source` on top of the stack that holds `target`; returns the device it now sits on.
DEVICE_OBJECT* IoAttachDeviceToDeviceStack(DEVICE_OBJECT* source, DEVICE_OBJECT* target);
void IoDetachDevice(DEVICE_OBJECT* lower);  // detaches whatever is attached on `lower`
DEVICE_OBJECT* IoGetAttachedDevice(DEVICE_OBJECT* device);  // the top of its stack
// The machine runs WDM 6.3 (Windows 8.1 and later).
BOOLEAN IoIsWdmVersionAvailable(UCHAR major, UCHAR minor);

namespace nt {

// Creates a driver object and runs its entry point; nullptr when the entry point fails.
DRIVER_OBJECT* LoadDriver(const char* name, PDRIVER_INITIALIZE entry);
// Runs the unload routine and frees the driver object. Device objects or pool still held by
// the driver at that point are violations that name them.
void UnloadDriver(DRIVER_OBJECT* driver);

}  // namespace nt
