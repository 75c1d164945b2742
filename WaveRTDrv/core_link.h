// The endpoint driver's side of the core link: obtaining the interface at device start, and the
// requests its miniports and streams send through MessageDisPatch.
#pragma once

#include "platform/nt/io.h"
#include "shared/core_link.h"

namespace wavert {

// The routine and first argument a miniport or stream copied from the core link.
struct CoreRoute {
    pellor::CoreMessageDispatch routine;
    void* core;

    static CoreRoute From(const pellor::CoreLinkInterface* link) {
        return {link != nullptr ? link->MessageDisPatch : nullptr, link != nullptr ? link->coreObject : nullptr};
    }
    bool present() const { return routine != nullptr && core != nullptr; }
    // Sends one request; nothing when the link is absent.
    void send(uint32_t type, pellor::CoreMessage* message) const {
        if (present()) routine(core, type, message);
    }
    // The core's current rate in Hz (0 when it has no engine), or `fallback` without a link.
    uint32_t sampleRate(uint32_t fallback) const;
    // The core's period in frames, or 0 without a link.
    uint32_t bufferFrames() const;
};

// Asks the device's own stack for the core link; the block stays zeroed when the query fails.
// The status is informational: the device starts either way.
NTSTATUS QueryCoreLink(DEVICE_OBJECT* device);

}  // namespace wavert
