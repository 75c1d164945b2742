// The endpoint driver's device extension: the port-class part, in whose word at byte 40 the
// driver keeps its AdapterCommon, followed by the core link block the core fills.
#pragma once

#include "platform/portcls/portcls.h"
#include "shared/core_link.h"

namespace wavert {

class AdapterCommon;

inline constexpr ULONG kDeviceExtensionBytes = 576;
inline constexpr size_t kAdapterCommonOffset = 40;
inline constexpr size_t kCoreLinkOffset = PORT_CLASS_DEVICE_EXTENSION_SIZE;
static_assert(kCoreLinkOffset + sizeof(pellor::CoreLinkInterface) == kDeviceExtensionBytes);

inline AdapterCommon*& AdapterCommonSlot(DEVICE_OBJECT* device) {
    return *reinterpret_cast<AdapterCommon**>(static_cast<char*>(device->DeviceExtension) + kAdapterCommonOffset);
}
inline pellor::CoreLinkInterface* CoreLinkOf(DEVICE_OBJECT* device) {
    return reinterpret_cast<pellor::CoreLinkInterface*>(static_cast<char*>(device->DeviceExtension) + kCoreLinkOffset);
}

}  // namespace wavert
