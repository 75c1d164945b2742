// A memory descriptor list: the pages behind a cyclic buffer. The machine's pages are one
// contiguous pool block, so an MDL records its start and length.
#pragma once

#include "platform/nt/types.h"

inline constexpr ULONG PAGE_SIZE = 4096;

struct MDL {
    MDL* Next;
    USHORT Size;
    USHORT MdlFlags;
    PVOID StartVa;       // the pages' first byte
    ULONG ByteCount;
    ULONG ByteOffset;
    PVOID MappedSystemVa;  // set while mapped
};

constexpr ULONG PagesSpanned(ULONG bytes) { return (bytes + PAGE_SIZE - 1) / PAGE_SIZE; }
