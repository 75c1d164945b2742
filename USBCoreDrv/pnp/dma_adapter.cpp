#include "USBCoreDrv/pnp/dma_adapter.h"
#include "USBCoreDrv/core/pool_tags.h"

#include <utility>

#include "platform/nt/pool.h"

namespace core {

namespace {

constexpr ULONG kMapRegisterBytes = 4096;

PVOID g_map_register_base = nullptr;  // the one channel of the driver's one adapter

void PutDmaAdapter(DMA_ADAPTER*) {}

PVOID AllocateCommonBuffer(DMA_ADAPTER*, ULONG length, PHYSICAL_ADDRESS* logical, BOOLEAN) {
    if (logical != nullptr) logical->QuadPart = 0;
    return length != 0 ? ExAllocatePoolWithTag(NonPagedPoolNx, length, kCommonBufferTag) : nullptr;
}

void FreeCommonBuffer(DMA_ADAPTER*, ULONG, PHYSICAL_ADDRESS, PVOID address, BOOLEAN) {
    if (address != nullptr) ExFreePoolWithTag(address, kCommonBufferTag);
}

void FreeMapRegisterBase() {
    if (PVOID base = std::exchange(g_map_register_base, nullptr)) ExFreePoolWithTag(base, kMapRegisterTag);
}

NTSTATUS AllocateAdapterChannel(DMA_ADAPTER*, DEVICE_OBJECT* device, ULONG map_registers, PDRIVER_CONTROL routine,
                                PVOID context) {
    if (map_registers == 0) return STATUS_UNSUCCESSFUL;
    FreeMapRegisterBase();
    g_map_register_base = ExAllocatePoolWithTag(NonPagedPoolNx, map_registers * kMapRegisterBytes, kMapRegisterTag);
    if (g_map_register_base == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    routine(device, nullptr, g_map_register_base, context);  // no request is current on this bus
    return STATUS_SUCCESS;
}

BOOLEAN FlushAdapterBuffers(DMA_ADAPTER*, MDL*, PVOID, PVOID, ULONG, BOOLEAN) { return TRUE; }
void FreeAdapterChannel(DMA_ADAPTER*) { FreeMapRegisterBase(); }
void FreeMapRegisters(DMA_ADAPTER*, PVOID, ULONG) { FreeMapRegisterBase(); }
PHYSICAL_ADDRESS MapTransfer(DMA_ADAPTER*, MDL*, PVOID, PVOID, ULONG*, BOOLEAN) { return PHYSICAL_ADDRESS{}; }
ULONG ReturnZero(DMA_ADAPTER*) { return 0; }
NTSTATUS GetScatterGatherList(DMA_ADAPTER*, DEVICE_OBJECT*, MDL*, PVOID, ULONG, PDRIVER_LIST_CONTROL, PVOID, BOOLEAN) {
    return 0;
}
void PutScatterGatherList(DMA_ADAPTER*, SCATTER_GATHER_LIST*, BOOLEAN) {}
NTSTATUS CalculateScatterGatherList(DMA_ADAPTER*, MDL*, PVOID, ULONG, ULONG*, ULONG*) { return 0; }
NTSTATUS BuildScatterGatherList(DMA_ADAPTER*, DEVICE_OBJECT*, MDL*, PVOID, ULONG, PDRIVER_LIST_CONTROL, PVOID, BOOLEAN,
                                PVOID, ULONG) {
    return 0;
}
NTSTATUS BuildMdlFromScatterGatherList(DMA_ADAPTER*, SCATTER_GATHER_LIST*, MDL*, MDL**) { return 0; }

// Filled by member name: the operations added in later versions of the table stay null.
// Evaluated by the compiler: a kernel image runs no static constructors.
constexpr DMA_OPERATIONS MakeOperations() {
    DMA_OPERATIONS operations{};
    operations.Size = sizeof operations;
    operations.PutDmaAdapter = PutDmaAdapter;
    operations.AllocateCommonBuffer = AllocateCommonBuffer;
    operations.FreeCommonBuffer = FreeCommonBuffer;
    operations.AllocateAdapterChannel = AllocateAdapterChannel;
    operations.FlushAdapterBuffers = FlushAdapterBuffers;
    operations.FreeAdapterChannel = FreeAdapterChannel;
    operations.FreeMapRegisters = FreeMapRegisters;
    operations.MapTransfer = MapTransfer;
    operations.GetDmaAlignment = ReturnZero;
    operations.ReadDmaCounter = ReturnZero;
    operations.GetScatterGatherList = GetScatterGatherList;
    operations.PutScatterGatherList = PutScatterGatherList;
    operations.CalculateScatterGatherList = CalculateScatterGatherList;
    operations.BuildScatterGatherList = BuildScatterGatherList;
    operations.BuildMdlFromScatterGatherList = BuildMdlFromScatterGatherList;
    return operations;
}

constinit DMA_OPERATIONS g_operations = MakeOperations();
constinit DMA_ADAPTER g_adapter = {1, 16, &g_operations};

}  // namespace

DMA_ADAPTER* GetDmaAdapter(PVOID, DEVICE_DESCRIPTION*, ULONG*) { return &g_adapter; }

}  // namespace core
