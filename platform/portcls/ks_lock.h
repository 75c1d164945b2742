// The lock of the kernel-streaming layer: serialises client requests to filters and pins with
// the subdevice changes of Plug and Play. A synchronization event, so a holder may block on the
// machine (core requests may wait for USB) without stalling the simulated scheduler.
#pragma once

#include "platform/nt/sync.h"

namespace pcl {

class KsLock {
public:
    KsLock();
    ~KsLock();
    KsLock(const KsLock&) = delete;
    KsLock& operator=(const KsLock&) = delete;
};

}  // namespace pcl
