// The bus interface a PDO hands out for GUID_BUS_INTERFACE_STANDARD (pnp_guids.h) and the DMA adapter object
// behind GetDmaAdapter, as far as the port-class library uses them.
#pragma once

#include "platform/nt/pnp.h"

// Declared ahead because the routine types and the operations table name them before or without a
// definition. DEVICE_DESCRIPTION stays incomplete here, so it can only be passed by pointer.
struct DMA_ADAPTER;
struct DEVICE_DESCRIPTION;
// What a driver's control routine returns to say what happens to the adapter channel and its map
// registers. The fixed 32-bit base keeps the return value's size the same on both sides of the
// call.
enum IO_ALLOCATION_ACTION : uint32_t { KeepObject = 1, DeallocateObject = 2, DeallocateObjectKeepRegisters = 3 };
using PDRIVER_CONTROL = IO_ALLOCATION_ACTION (*)(DEVICE_OBJECT* device, IRP* irp, PVOID map_register_base,
                                                 PVOID context);

// A transfer's pages as the bus sees them, handed to a driver's list-control routine.
struct SCATTER_GATHER_ELEMENT {
    PHYSICAL_ADDRESS Address;
    ULONG Length;  // bytes
    ULONG_PTR Reserved;
};
// A variable-length block that ends in its array. With 8-byte pointers the header takes 16 bytes
// and each element 24, so three elements need 16 + 3 * 24 = 88 bytes, while sizeof covers just
// one.
struct SCATTER_GATHER_LIST {
    ULONG NumberOfElements;
    ULONG_PTR Reserved;
    SCATTER_GATHER_ELEMENT Elements[1];  // NumberOfElements entries
};
using PDRIVER_LIST_CONTROL = void (*)(DEVICE_OBJECT* device, IRP* irp, SCATTER_GATHER_LIST* list, PVOID context);

// The adapter's operations. Members past BuildMdlFromScatterGatherList exist in the table's
// declared size but are not provided (null).
struct DMA_OPERATIONS {
    ULONG Size;
    void (*PutDmaAdapter)(DMA_ADAPTER* adapter);
    // The return value is the address the processor uses; the address the device uses comes back
    // through logical. FreeCommonBuffer needs both again, with the same length.
    PVOID (*AllocateCommonBuffer)(DMA_ADAPTER* adapter, ULONG length, PHYSICAL_ADDRESS* logical, BOOLEAN cached);
    void (*FreeCommonBuffer)(DMA_ADAPTER* adapter, ULONG length, PHYSICAL_ADDRESS logical, PVOID virtual_address,
                             BOOLEAN cached);
    NTSTATUS (*AllocateAdapterChannel)(DMA_ADAPTER* adapter, DEVICE_OBJECT* device, ULONG map_registers,
                                       PDRIVER_CONTROL routine, PVOID context);
    BOOLEAN (*FlushAdapterBuffers)(DMA_ADAPTER* adapter, MDL* mdl, PVOID map_register_base, PVOID current_va,
                                   ULONG length, BOOLEAN write_to_device);
    void (*FreeAdapterChannel)(DMA_ADAPTER* adapter);
    void (*FreeMapRegisters)(DMA_ADAPTER* adapter, PVOID map_register_base, ULONG map_registers);
    // The length goes both ways: the caller passes the bytes it wants to transfer and reads back
    // how many the returned address covers, which may be fewer.
    PHYSICAL_ADDRESS (*MapTransfer)(DMA_ADAPTER* adapter, MDL* mdl, PVOID map_register_base, PVOID current_va,
                                    ULONG* length, BOOLEAN write_to_device);
    ULONG (*GetDmaAlignment)(DMA_ADAPTER* adapter);
    ULONG (*ReadDmaCounter)(DMA_ADAPTER* adapter);
    NTSTATUS (*GetScatterGatherList)(DMA_ADAPTER*, DEVICE_OBJECT*, MDL*, PVOID, ULONG, PDRIVER_LIST_CONTROL, PVOID,
                                     BOOLEAN);
    void (*PutScatterGatherList)(DMA_ADAPTER* adapter, SCATTER_GATHER_LIST* list, BOOLEAN write_to_device);
    NTSTATUS (*CalculateScatterGatherList)(DMA_ADAPTER*, MDL*, PVOID, ULONG, ULONG*, ULONG*);
    NTSTATUS (*BuildScatterGatherList)(DMA_ADAPTER*, DEVICE_OBJECT*, MDL*, PVOID, ULONG, PDRIVER_LIST_CONTROL, PVOID,
                                       BOOLEAN, PVOID, ULONG);
    NTSTATUS (*BuildMdlFromScatterGatherList)(DMA_ADAPTER*, SCATTER_GATHER_LIST*, MDL*, MDL**);
    PVOID Later[19];  // the operations added in later versions
};
// Drivers call through this table by offset, so order and size are fixed: 8 bytes for Size and
// padding, 15 pointers and 19 reserved ones give 8 + 34 * 8 = 280.
static_assert(sizeof(DMA_OPERATIONS) == 280);

// Operations are reached through the pointer and take the adapter itself as their first argument.
struct DMA_ADAPTER {
    USHORT Version;
    USHORT Size;
    DMA_OPERATIONS* DmaOperations;
};

using PGET_DMA_ADAPTER = DMA_ADAPTER* (*)(PVOID context, DEVICE_DESCRIPTION* description, ULONG* map_registers);
using PTRANSLATE_BUS_ADDRESS = BOOLEAN (*)(PVOID, PHYSICAL_ADDRESS, ULONG, ULONG*, PHYSICAL_ADDRESS*);
using PGET_SET_DEVICE_DATA = ULONG (*)(PVOID, ULONG, PVOID, ULONG, ULONG);

struct BUS_INTERFACE_STANDARD {
    USHORT Size;
    USHORT Version;
    // Handed back as the first argument of the bus functions below, which is how they know the
    // device they act for.
    PVOID Context;
    PINTERFACE_REFERENCE InterfaceReference;
    PINTERFACE_DEREFERENCE InterfaceDereference;
    PTRANSLATE_BUS_ADDRESS TranslateBusAddress;
    PGET_DMA_ADAPTER GetDmaAdapter;
    PGET_SET_DEVICE_DATA SetBusData;
    PGET_SET_DEVICE_DATA GetBusData;
};
// Two 16-bit fields padded to 8 bytes and seven pointers make 8 + 7 * 8 = 64.
static_assert(sizeof(BUS_INTERFACE_STANDARD) == 64);
