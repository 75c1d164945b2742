// The software DMA adapter the child's bus interface hands out: lets the port-class library run
// on this bus, which has no DMA hardware, with common buffers in nonpaged memory.
#pragma once

#include "platform/nt/dma.h"

namespace core {

DMA_ADAPTER* GetDmaAdapter(PVOID context, DEVICE_DESCRIPTION* description, ULONG* map_registers);

}  // namespace core
