// The core driver's pool tags, all in one place. A tag reads backwards in a pool dump ('5qvZ'
// shows as "Zvq5"); allocations of one kind share a tag.
#pragma once

#include "platform/nt/types.h"

namespace core {

inline constexpr ULONG kCommonBufferTag = '11vZ';  // "Zv11" DMA common buffers
inline constexpr ULONG kMapRegisterTag = '22vZ';   // "Zv22" DMA map registers
inline constexpr ULONG kSharedTag = '2qvZ';        // "Zvq2" the ASIO block's record, kept status views
inline constexpr ULONG kRelationsTag = '3qvZ';     // "Zvq3" device relations
inline constexpr ULONG kIdTag = '6qvZ';            // "Zvq6" child identity strings
inline constexpr ULONG kCoreTag = '9qvZ';          // "Zvq9" the core object
inline constexpr ULONG kEngineTag = 'wNcP';        // "PcNw" the streaming engine

// "Zvq5": working allocations of the engine and the device requests.
inline constexpr ULONG kUrbTag = '5qvZ';
inline constexpr ULONG kRingTag = '5qvZ';    // period rings
inline constexpr ULONG kStreamTag = '5qvZ';  // streams and transfer slots
inline constexpr ULONG kRouteTag = '5qvZ';   // route buses
inline constexpr ULONG kQueryTag = '5qvZ';   // registry queries
inline constexpr ULONG kUsbTag = '5qvZ';     // descriptors and configuration

// "Zvq8": the big nonpaged blocks.
inline constexpr ULONG kTransferTag = '8qvZ';  // transfer buffers

}  // namespace core
