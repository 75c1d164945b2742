// What each kernel service keeps, one struct per service, owned by the machine's Kernel
// (kernel.h). Each struct names the lock that guards its fields.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/machine/scheduler.h"
#include "platform/nt/debug.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/io.h"
#include "platform/nt/object.h"
#include "platform/nt/pnp.h"
#include "platform/nt/pnp_manager.h"
#include "platform/nt/sync.h"
#include "platform/nt/verifier.h"

// The port-class library's objects (platform/portcls), named here only as pointers.
namespace pcl {
struct AdapterDevice;
}

namespace nt {

// DbgPrint's lines into the machine log.
struct DebugLogState {
    std::mutex lock;  // guards all below
    std::deque<LogLine> lines;
    bool echo = false;  // also to stderr
};

struct VerifierState {
    std::mutex lock;  // guards handler
    VerifierHandler handler;
};

// Deferred procedure calls now running, for KeFlushQueuedDpcs. Guarded by the scheduler's
// dispatcher lock.
struct DpcState {
    std::vector<uint64_t> running;  // tickets of the DPCs now running
    uint64_t lastTicket = 0;        // the last ticket given
    machine::WaitQueue finished{nullptr, "KeFlushQueuedDpcs"};
};

// Pool tracking: every block handed out and not yet freed. (The pages themselves come from one
// arena per process, which outlives machines, or for page allocations from a memory file each.)
struct PoolAllocation {
    ULONG tag;
    SIZE_T bytes;
    const DRIVER_OBJECT* owner;
    int file = -1;  // pages of a memory file of their own (nt::AllocateFilePages), else the arena's
};
struct PoolState {
    std::mutex lock;  // guards all below
    std::map<uintptr_t, PoolAllocation> blocks;  // by start address
    int failNext = 0;  // allocations still to refuse
};

struct ObjectManagerState {
    std::mutex processesLock;  // guards processes
    std::vector<const Process*> processes;  // alive now
};

// Files open per device they were opened on: a surprise-removed device's removal waits for its
// last one.
struct IoManagerState {
    std::mutex lock;
    std::map<DEVICE_OBJECT*, size_t> openFiles;
};

struct RegistryValue {
    ULONG type;
    std::string data;
};
using RegistryKey = std::map<std::string, RegistryValue>;  // by value name
struct RegistryState {
    std::mutex lock;  // guards all below
    std::map<std::string, RegistryKey> keys;  // by full path
    std::string file;  // where the keys are kept; empty: nowhere
};

struct InterfaceRegistration {
    GUID guid;
    DEVICE_OBJECT* pdo;
    std::string reference;  // empty, or what opening the path names below the device
    std::string path;
    bool enabled;
};
struct DeviceInterfaceState {
    std::mutex lock;  // guards all below
    std::vector<InterfaceRegistration> registrations;
    std::map<int, InterfaceListener> listeners;  // by token
    int nextToken = 1;
};

struct RootBusState {
    RootBusState() = default;
    RootBusState(const RootBusState&) = delete;
    RootBusState& operator=(const RootBusState&) = delete;
    ~RootBusState() { delete driver; }  // the kernel's own driver, gone with the kernel
    DRIVER_OBJECT* driver = nullptr;  // "ROOT", loaded with the first root PDO
};

// Device power requests of power policy owners, run on the power manager's thread.
struct PowerState {
    std::mutex lock;  // guards queue, reported, stopping
    std::deque<std::function<void()>> queue;
    std::map<DEVICE_OBJECT*, POWER_STATE> reported;  // last state each device reported
    KEVENT work;
    bool stopping = false;
    machine::ThreadHandle thread;  // the power manager's; owned by PnpStart/PnpStop's thread
};

// The Plug and Play manager: the device tree, the drivers loaded and the manager's thread.
struct DeviceNode {
    DEVICE_OBJECT* pdo = nullptr;
    DeviceNode* parent = nullptr;
    std::vector<std::unique_ptr<DeviceNode>> children;
    std::string deviceId;
    std::string instanceId;
    std::vector<std::string> hardwareIds;
    std::string service;
    std::string security;             // the installation's security setting for the device (SDDL)
    DRIVER_OBJECT* driver = nullptr;  // the function driver, while its stack exists
    void* hardware = nullptr;          // root devices only
    bool started = false;
    bool stackBuilt = false;           // AddDevice ran and no remove followed
    bool surpriseRemoved = false;
};
struct PnpState {
    // Guards the tables, the tree's shape, queue, running and stopping; never held while a
    // driver runs.
    std::mutex lock;
    DriverServingHardwareId driverServing;         // installation's, registered at boot
    std::map<std::string, DRIVER_OBJECT*> loaded;  // by service name
    std::vector<std::unique_ptr<DeviceNode>> roots;
    // Surprise-removed devices (with what is below them) that files were still open on: out of
    // the tree, each waits for IRP_MN_REMOVE_DEVICE until the last of those files closes.
    std::vector<std::unique_ptr<DeviceNode>> awaitingClose;

    // The manager's thread and its queue.
    std::deque<std::function<void()>> queue;
    KEVENT work;
    KEVENT idle;
    bool running = false;
    bool stopping = false;
    machine::ThreadHandle thread;
};

// The port-class library's state: its code lives in platform/portcls, its data here with the
// machine's, so machines built one after the other share none of it.
struct PortClassState {
    // pcl::KsLock: a synchronization event, initialised on first use (on the Plug and Play
    // thread, before any client). Guards `adapters` and each adapter's subdevices and open files.
    KEVENT ksLock;
    bool ksLockReady = false;
    std::vector<pcl::AdapterDevice*> adapters;  // every adapter device that exists
};

}  // namespace nt
