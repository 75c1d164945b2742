// Plug and Play and power as drivers see them: the minor codes, device relations, capabilities,
// interfaces returned by IRP_MN_QUERY_INTERFACE, power states and the Po services. The Plug and
// Play manager that sends these requests is in pnp_manager.h.
#pragma once

#include "platform/nt/io.h"

// IRP_MJ_PNP minor codes.
inline constexpr UCHAR IRP_MN_START_DEVICE = 0x00;
inline constexpr UCHAR IRP_MN_QUERY_REMOVE_DEVICE = 0x01;
inline constexpr UCHAR IRP_MN_REMOVE_DEVICE = 0x02;
inline constexpr UCHAR IRP_MN_CANCEL_REMOVE_DEVICE = 0x03;
inline constexpr UCHAR IRP_MN_STOP_DEVICE = 0x04;
inline constexpr UCHAR IRP_MN_QUERY_STOP_DEVICE = 0x05;
inline constexpr UCHAR IRP_MN_CANCEL_STOP_DEVICE = 0x06;
inline constexpr UCHAR IRP_MN_QUERY_DEVICE_RELATIONS = 0x07;
inline constexpr UCHAR IRP_MN_QUERY_INTERFACE = 0x08;
inline constexpr UCHAR IRP_MN_QUERY_CAPABILITIES = 0x09;
inline constexpr UCHAR IRP_MN_QUERY_RESOURCES = 0x0A;
inline constexpr UCHAR IRP_MN_QUERY_RESOURCE_REQUIREMENTS = 0x0B;
inline constexpr UCHAR IRP_MN_QUERY_DEVICE_TEXT = 0x0C;
inline constexpr UCHAR IRP_MN_FILTER_RESOURCE_REQUIREMENTS = 0x0D;
inline constexpr UCHAR IRP_MN_READ_CONFIG = 0x0F;
inline constexpr UCHAR IRP_MN_WRITE_CONFIG = 0x10;
inline constexpr UCHAR IRP_MN_EJECT = 0x11;
inline constexpr UCHAR IRP_MN_SET_LOCK = 0x12;
inline constexpr UCHAR IRP_MN_QUERY_ID = 0x13;
inline constexpr UCHAR IRP_MN_QUERY_PNP_DEVICE_STATE = 0x14;
inline constexpr UCHAR IRP_MN_QUERY_BUS_INFORMATION = 0x15;
inline constexpr UCHAR IRP_MN_DEVICE_USAGE_NOTIFICATION = 0x16;
inline constexpr UCHAR IRP_MN_SURPRISE_REMOVAL = 0x17;
inline constexpr UCHAR IRP_MN_QUERY_LEGACY_BUS_INFORMATION = 0x18;

// IRP_MJ_POWER minor codes.
inline constexpr UCHAR IRP_MN_WAIT_WAKE = 0x00;
inline constexpr UCHAR IRP_MN_POWER_SEQUENCE = 0x01;
inline constexpr UCHAR IRP_MN_SET_POWER = 0x02;
inline constexpr UCHAR IRP_MN_QUERY_POWER = 0x03;

// Returned for BusRelations and TargetDeviceRelation in IoStatus.Information; allocated from
// paged pool by whoever builds it and freed by the receiver. Each object is referenced.
struct DEVICE_RELATIONS {
    ULONG Count;
    DEVICE_OBJECT* Objects[1];  // Count entries
};
constexpr size_t DeviceRelationsBytes(ULONG count) {
    return sizeof(DEVICE_RELATIONS) + (count > 0 ? count - 1 : 0) * sizeof(DEVICE_OBJECT*);
}

// 64 bytes, as the size field says.
struct DEVICE_CAPABILITIES {
    USHORT Size;
    USHORT Version;
    ULONG DeviceD1 : 1, DeviceD2 : 1, LockSupported : 1, EjectSupported : 1, Removable : 1, DockDevice : 1,
        UniqueID : 1, SilentInstall : 1, RawDeviceOK : 1, SurpriseRemovalOK : 1, WakeFromD0 : 1, WakeFromD1 : 1,
        WakeFromD2 : 1, WakeFromD3 : 1, HardwareDisabled : 1, NonDynamic : 1, WarmEjectSupported : 1,
        NoDisplayInUI : 1, Reserved1 : 1, WakeFromInterrupt : 1, SecureDevice : 1, ChildOfVgaEnabledBridge : 1,
        DecodeIoOnBoot : 1, Reserved : 9;
    ULONG Address;
    ULONG UINumber;
    DEVICE_POWER_STATE DeviceState[PowerSystemMaximum];
    SYSTEM_POWER_STATE SystemWake;
    DEVICE_POWER_STATE DeviceWake;
    ULONG D1Latency;
    ULONG D2Latency;
    ULONG D3Latency;
};
static_assert(sizeof(DEVICE_CAPABILITIES) == 64);

// The head of every interface handed out through IRP_MN_QUERY_INTERFACE.
using PINTERFACE_REFERENCE = void (*)(PVOID context);
using PINTERFACE_DEREFERENCE = void (*)(PVOID context);
struct INTERFACE {
    USHORT Size;
    USHORT Version;
    PVOID Context;
    PINTERFACE_REFERENCE InterfaceReference;
    PINTERFACE_DEREFERENCE InterfaceDereference;
};

// A bus driver tells the Plug and Play manager that its children changed; the manager queries
// BusRelations on its own thread and starts or removes what changed.
void IoInvalidateDeviceRelations(DEVICE_OBJECT* device, DEVICE_RELATION_TYPE type);

// Power: the next power IRP of the stack may come; power IRPs go down through PoCallDriver;
// a driver reports its new state; a power policy owner asks for a device power IRP, whose
// completion callback runs when that IRP is done.
void PoStartNextPowerIrp(IRP* irp);
NTSTATUS PoCallDriver(DEVICE_OBJECT* device, IRP* irp);
POWER_STATE PoSetPowerState(DEVICE_OBJECT* device, POWER_STATE_TYPE type, POWER_STATE state);
using PREQUEST_POWER_COMPLETE = void (*)(DEVICE_OBJECT* device, UCHAR minor, POWER_STATE state, PVOID context,
                                         IO_STATUS_BLOCK* status);
NTSTATUS PoRequestPowerIrp(DEVICE_OBJECT* device, UCHAR minor, POWER_STATE state, PREQUEST_POWER_COMPLETE done,
                           PVOID context, IRP** irp);
