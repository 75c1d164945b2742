// The kernel's state: one object per machine. Each service keeps what it knows in its own
// struct (kernel_state.h); the Kernel owns them all, builds them in the order listed below and
// tears them down in the reverse, and is reached through CurrentKernel() from every service.
#pragma once

#include "platform/nt/kernel_state.h"

namespace nt {

class Kernel {
public:
    // Becomes the current kernel until destroyed; the one current before comes back then.
    Kernel();
    ~Kernel() = default;
    Kernel(const Kernel&) = delete;
    Kernel& operator=(const Kernel&) = delete;

private:
    // First built and last torn down, so every state below reaches its own kernel throughout.
    struct Installation {
        explicit Installation(Kernel* kernel);
        ~Installation();
        Kernel* previous;
    } installation_;

public:
    DebugLogState debugLog;
    VerifierState verifier;
    DpcState dpcs;
    PoolState pool;
    KSPIN_LOCK cancelSpinLock = 0;  // IoAcquireCancelSpinLock
    ObjectManagerState objects;
    Process systemProcess{"System", Account::System};  // kernel handles; after `objects`, which lists processes
    IoManagerState io;
    RegistryState registry;
    DeviceInterfaceState interfaces;
    RootBusState rootBus;
    PowerState power;
    PnpState pnp;
    PortClassState portClass;
};

// The kernel of the machine being run: the one built last and still alive. Without one (unit
// tests that run kernel services on a bare scheduler) a process-wide kernel made on first use,
// shared by all of them.
Kernel& CurrentKernel();

}  // namespace nt
