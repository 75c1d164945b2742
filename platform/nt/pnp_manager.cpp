#include "platform/nt/pnp_manager.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/nt/debug.h"
#include "platform/nt/io_manager.h"
#include "platform/nt/irp_send.h"
#include "platform/nt/kernel.h"
#include "platform/nt/object.h"
#include "platform/nt/pool.h"
#include "platform/nt/root_bus.h"
#include "platform/nt/security.h"
#include "platform/nt/verifier.h"

namespace nt {

namespace {

constexpr ULONG kLogComponent = 0;  // the system's own lines
#define PNP_LOG(...) DbgPrintEx(kLogComponent, 0, __VA_ARGS__)

// The state belongs to the current kernel, so nothing here is kept in globals.
PnpState& State() { return CurrentKernel().pnp; }

// Searches a subtree depth first, the node itself before its children. The caller holds the
// manager's lock, because the children lists may change on the manager's thread.
DeviceNode* FindLocked(DeviceNode* node, DEVICE_OBJECT* pdo) {
    if (node->pdo == pdo) return node;
    for (auto& child : node->children)
        if (DeviceNode* found = FindLocked(child.get(), pdo)) return found;
    return nullptr;
}

// A device in the tree, or out of it awaiting its removal: its node (instance path, registry
// keys) lasts until its REMOVE has been handled, as on Windows.
DeviceNode* FindNode(DEVICE_OBJECT* device) {
    // The lock covers the search only. The returned pointer is not protected by it, and the node
    // is destroyed once its removal has finished.
    std::lock_guard lock(State().lock);
    for (const auto* nodes : {&State().roots, &State().awaitingClose})
        for (auto& node : *nodes)
            if (DeviceNode* found = FindLocked(node.get(), device)) return found;
    return nullptr;
}

// Sends one PnP request to the stack above the node's PDO and returns its final status block. Only
// node->pdo is used, so this also works for a node not yet in the tree, as QueryBusRelations needs
// when it asks a new child for its IDs. `more` fills in the parameters of the minor code.
IO_STATUS_BLOCK SendPnp(DeviceNode* node, UCHAR minor, const std::function<void(IO_STACK_LOCATION*)>& more = {}) {
    // A PnP IRP starts out as STATUS_NOT_SUPPORTED, so a request that no driver handles comes back
    // with that error and not as a success.
    return SendSystemIrp(node->pdo, STATUS_NOT_SUPPORTED, [&](IO_STACK_LOCATION* stack) {
        stack->MajorFunction = IRP_MJ_PNP;
        stack->MinorFunction = minor;
        if (more) more(stack);
    });
}

// A MULTI_SZ (or single) wide string from a bus driver, freed here.
std::vector<std::string> TakeIdStrings(ULONG_PTR information) {
    std::vector<std::string> ids;
    auto* text = reinterpret_cast<WCHAR*>(information);
    if (text == nullptr) return ids;
    for (const WCHAR* p = text; *p != 0;) {
        std::string id;
        // Keeps the low byte of each wide character, which loses nothing for ASCII IDs.
        for (; *p != 0; ++p) id += static_cast<char>(*p);
        ids.push_back(id);
        ++p;
    }
    ExFreePool(text);
    return ids;
}

// Returns an empty list when the driver fails the query. Information is read only on success,
// since only then does it hold a string to free.
std::vector<std::string> QueryId(DeviceNode* node, BUS_QUERY_ID_TYPE type) {
    IO_STATUS_BLOCK result = SendPnp(node, IRP_MN_QUERY_ID, [&](IO_STACK_LOCATION* s) { s->Parameters.QueryId.IdType = type; });
    if (!NT_SUCCESS(result.Status)) return {};
    return TakeIdStrings(result.Information);
}

// On the manager's thread, the only one that loads and unloads drivers.
DRIVER_OBJECT* LoadDriverFor(DeviceNode* node) {
    DriverServingHardwareId serving;
    {
        std::lock_guard lock(State().lock);
        serving = State().driverServing;
    }
    std::optional<DriverService> service;
    for (size_t i = 0; serving && !service && i < node->hardwareIds.size(); ++i) service = serving(node->hardwareIds[i]);
    if (!service) {
        PNP_LOG("PnP: no driver is installed for %s\n", node->deviceId.c_str());
        return nullptr;
    }
    node->service = service->name;
    node->security = service->security;
    DRIVER_OBJECT* loaded;
    {
        std::lock_guard lock(State().lock);
        loaded = State().loaded[service->name];
    }
    if (loaded == nullptr) {
        PNP_LOG("PnP: loading %s for %s\n", service->name.c_str(), node->deviceId.c_str());
        loaded = LoadDriver(service->name.c_str(), service->entry);
        std::lock_guard lock(State().lock);
        State().loaded[service->name] = loaded;
    }
    return loaded;
}

// Unloads a driver whose last device object has gone.
// The unload routine runs without the manager's lock: what it calls may take it (turning an
// interface off tells listeners, who may look at the device tree).
void ReleaseDriver(DRIVER_OBJECT* driver) {
    // DeviceObject heads the driver's list of devices. While it is not null the driver still
    // serves another device and stays loaded, so callers can call this after each removal without
    // counting.
    if (driver == nullptr || driver->DeviceObject != nullptr) return;
    {
        std::lock_guard lock(State().lock);
        auto loaded = std::find_if(State().loaded.begin(), State().loaded.end(),
                                   [driver](const auto& entry) { return entry.second == driver; });
        if (loaded == State().loaded.end()) return;
        PNP_LOG("PnP: unloading %s\n", loaded->first.c_str());
        // The entry goes before the unload routine runs, so LoadDriverFor cannot hand out a driver
        // that is being unloaded.
        State().loaded.erase(loaded);
    }
    UnloadDriver(driver);
}

void QueryBusRelations(DeviceNode* node);

// The installation's security setting replaces the descriptor of every device object of the
// stack (installation checked that it parses).
void ApplySecuritySetting(DeviceNode* node) {
    if (node->security.empty()) return;
    for (DEVICE_OBJECT* d = node->pdo; d != nullptr; d = d->AttachedDevice) {
        FreeSecurityDescriptor(static_cast<SecurityDescriptor*>(d->SecurityDescriptor));
        d->SecurityDescriptor = ParseDeviceSddl(node->security.c_str());
    }
}

// AddDevice and start; then the children.
NTSTATUS StartNode(DeviceNode* node) {
    if (!node->stackBuilt) {
        DRIVER_OBJECT* driver = LoadDriverFor(node);
        if (driver == nullptr) return STATUS_NO_SUCH_DEVICE;
        NTSTATUS status;
        {
            DriverScope scope(driver);
            status = driver->DriverExtension->AddDevice(driver, node->pdo);
        }
        if (!NT_SUCCESS(status)) {
            PNP_LOG("PnP: AddDevice of %s failed %X\n", node->service.c_str(), static_cast<unsigned>(status));
            ReleaseDriver(driver);
            return status;
        }
        node->driver = driver;
        node->stackBuilt = true;
        ApplySecuritySetting(node);
        DEVICE_CAPABILITIES caps{};
        caps.Size = sizeof caps;
        caps.Version = 1;
        SendPnp(node, IRP_MN_QUERY_CAPABILITIES, [&](IO_STACK_LOCATION* s) {
            s->Parameters.DeviceCapabilities.Capabilities = &caps;
        });
    }
    IO_STATUS_BLOCK started = SendPnp(node, IRP_MN_START_DEVICE);
    if (!NT_SUCCESS(started.Status)) {
        PNP_LOG("PnP: %s failed to start %X\n", node->deviceId.c_str(), static_cast<unsigned>(started.Status));
        SendPnp(node, IRP_MN_REMOVE_DEVICE);
        node->stackBuilt = false;
        ReleaseDriver(std::exchange(node->driver, nullptr));
        return started.Status;
    }
    node->started = true;
    QueryBusRelations(node);
    return STATUS_SUCCESS;
}

// Whether any file is open on a device of the subtree that has a driver stack.
bool FilesOpenBelow(DeviceNode* node) {
    if (node->stackBuilt && OpenFileCount(node->pdo) != 0) return true;
    return std::any_of(node->children.begin(), node->children.end(), [](const auto& c) { return FilesOpenBelow(c.get()); });
}

// IRP_MN_SURPRISE_REMOVAL to a subtree, children first, each device once.
void SurpriseRemoveSubtree(DeviceNode* node) {
    // Children go in reverse order, the last one found first. The flag set below keeps a later
    // RemoveNode from sending the surprise removal a second time.
    for (auto it = node->children.rbegin(); it != node->children.rend(); ++it) SurpriseRemoveSubtree(it->get());
    if (node->stackBuilt && !node->surpriseRemoved) SendPnp(node, IRP_MN_SURPRISE_REMOVAL);
    node->surpriseRemoved = true;
}

// Tears down a node's descendants and then its own stack, as for removal (surprise first when
// the device is gone). A device that is gone while files are open on it or below it only gets
// the surprise removal: its removal follows the last close, as on Windows. Returns whether the
// subtree was removed.
bool RemoveNode(DeviceNode* node, bool gone) {
    // This test covers the whole subtree before anything is torn down, so one open file on a
    // grandchild keeps every stack in place. It applies only to devices that are gone: a disable
    // or a forced removal goes ahead.
    if (gone && FilesOpenBelow(node)) {
        SurpriseRemoveSubtree(node);
        return false;
    }
    for (auto it = node->children.rbegin(); it != node->children.rend(); ++it) RemoveNode(it->get(), gone);
    std::vector<std::unique_ptr<DeviceNode>> children;
    {
        // The children's list changes on the manager's thread only, which may therefore read it
        // unlocked; changes take the lock for the sake of readers on other threads. The nodes are
        // moved out here and destroyed when the function returns, after this node's own stack has
        // gone.
        std::lock_guard lock(State().lock);
        children.swap(node->children);
    }
    for (auto& child : children) ObDereferenceObject(child->pdo);  // before their bus driver may unload

    DRIVER_OBJECT* driver = nullptr;
    if (node->stackBuilt) {
        if (gone && !node->surpriseRemoved) SendPnp(node, IRP_MN_SURPRISE_REMOVAL);
        SendPnp(node, IRP_MN_REMOVE_DEVICE);
        node->stackBuilt = false;
        driver = std::exchange(node->driver, nullptr);
    } else if (node->parent != nullptr) {
        SendPnp(node, IRP_MN_REMOVE_DEVICE);  // a bus driver's PDO without a function driver
    }
    // After an orderly removal the flag is false again, so a disabled device that is enabled later
    // and then pulled out still gets its surprise removal.
    node->surpriseRemoved = gone;
    node->started = false;
    ReleaseDriver(driver);
    return true;
}

// Removes the waiting devices whose files have all closed (all of them with `force`, at
// shutdown). On the manager's thread only. Each node stays on the waiting list until its
// removal is done, so its drivers still find it (their registry keys) while handling it.
void FinishAwaitedRemovals(bool force) {
    // Works from a copy of the list, because RemoveNode sends IRPs and takes the lock itself, and
    // because entries are erased as the loop goes on.
    std::vector<DeviceNode*> waiting;
    {
        std::lock_guard lock(State().lock);
        for (const auto& node : State().awaitingClose) waiting.push_back(node.get());
    }
    for (DeviceNode* node : waiting) {
        if (!force && FilesOpenBelow(node)) continue;
        // With force, `gone` is false, which makes RemoveNode skip its test for open files. No
        // surprise removal is lost: a node gets on this list only after SurpriseRemoveSubtree has
        // run on it.
        RemoveNode(node, !force);
        std::unique_ptr<DeviceNode> removed;
        {
            std::lock_guard lock(State().lock);
            auto& list = State().awaitingClose;
            auto it = std::find_if(list.begin(), list.end(), [node](const auto& n) { return n.get() == node; });
            removed = std::move(*it);
            list.erase(it);
        }
        // The tree's reference on the PDO was kept all the while the node was waiting and is
        // dropped here, after the drivers have handled REMOVE.
        ObDereferenceObject(removed->pdo);
    }
}

void QueryBusRelations(DeviceNode* node) {
    IO_STATUS_BLOCK result = SendPnp(node, IRP_MN_QUERY_DEVICE_RELATIONS,
                                     [](IO_STACK_LOCATION* s) { s->Parameters.QueryDeviceRelations.Type = BusRelations; });
    // Stays empty when the query fails or returns no list, and then every present child counts as
    // gone in the loop below.
    std::vector<DEVICE_OBJECT*> reported;
    if (NT_SUCCESS(result.Status) && result.Information != 0) {
        auto* relations = reinterpret_cast<DEVICE_RELATIONS*>(result.Information);
        reported.assign(relations->Objects, relations->Objects + relations->Count);
        ExFreePool(relations);
    }

    // Children no longer reported are gone.
    for (size_t i = 0; i < node->children.size();) {
        DeviceNode* child = node->children[i].get();
        if (std::find(reported.begin(), reported.end(), child->pdo) != reported.end()) {
            ++i;
            continue;
        }
        PNP_LOG("PnP: %s is gone\n", child->deviceId.c_str());
        const bool removed_now = RemoveNode(child, true);
        std::unique_ptr<DeviceNode> removed;
        {
            std::lock_guard lock(State().lock);
            removed = std::move(node->children[i]);
            node->children.erase(node->children.begin() + static_cast<long>(i));
            // A child with open files moves to the waiting list, still holding its PDO reference.
            // Otherwise `removed` keeps the node, which is destroyed after the lock is released.
            if (!removed_now) State().awaitingClose.push_back(std::move(removed));
        }
        if (removed_now) ObDereferenceObject(removed->pdo);
    }

    for (DEVICE_OBJECT* pdo : reported) {
        bool known = std::any_of(node->children.begin(), node->children.end(),
                                 [pdo](const auto& c) { return c->pdo == pdo; });
        if (known) {
            ObDereferenceObject(pdo);  // the node already holds its reference
            continue;
        }
        // The reference that came with the reported list passes to the new node and is dropped
        // when the node leaves the tree. A PDO listed twice is known by its second turn and only
        // loses the extra reference.
        auto child = std::make_unique<DeviceNode>();
        child->pdo = pdo;
        child->parent = node;
        std::vector<std::string> device_id = QueryId(child.get(), BusQueryDeviceID);
        std::vector<std::string> instance = QueryId(child.get(), BusQueryInstanceID);
        // A driver that gives no device ID leaves the device under its object name, and a missing
        // instance ID becomes "0".
        child->deviceId = device_id.empty() ? pdo->Name : device_id[0];
        child->instanceId = instance.empty() ? "0" : instance[0];
        child->hardwareIds = QueryId(child.get(), BusQueryHardwareIDs);
        PNP_LOG("PnP: found %s\\%s\n", child->deviceId.c_str(), child->instanceId.c_str());
        DeviceNode* added = child.get();
        {
            std::lock_guard lock(State().lock);
            // The node joins the tree before it is started, so that its drivers can find it by PDO
            // during AddDevice and START, for example through PnpInstancePath.
            node->children.push_back(std::move(child));
        }
        StartNode(added);
    }
}

// Runs `work` on the manager's thread and waits for the queue to empty.
void RunAndWait(std::function<void()> work) {
    {
        std::lock_guard lock(State().lock);
        if (!State().running) return;
        State().queue.push_back(std::move(work));
    }
    KeClearEvent(&State().idle);
    // Signalled after idle is cleared. If the manager has already drained the queue and set idle
    // before the clear, this gives it one more pass, which sets idle again; in the other order the
    // waiter could hang.
    KeSetEvent(&State().work, IO_NO_INCREMENT, FALSE);
    PnpWaitIdle();
}

void ManagerThread() {
    for (;;) {
        KeWaitForSingleObject(&State().work, Executive, KernelMode, FALSE, nullptr);
        // The work event remembers one signal however often it was set, so each wake-up drains the
        // whole queue.
        for (;;) {
            std::function<void()> work;
            {
                std::lock_guard lock(State().lock);
                if (State().queue.empty()) break;
                work = std::move(State().queue.front());
                State().queue.pop_front();
            }
            // Runs without the lock, which the work takes itself; the mutex is not recursive.
            work();
        }
        KeSetEvent(&State().idle, IO_NO_INCREMENT, FALSE);
        std::lock_guard lock(State().lock);
        // Stopping is looked at only after a drain, so work queued before PnpStop sets the flag is
        // still done.
        if (State().stopping && State().queue.empty()) return;
    }
}

bool QueryRemoveSubtree(DeviceNode* node, std::vector<DeviceNode*>& asked) {
    for (auto& child : node->children)
        if (!QueryRemoveSubtree(child.get(), asked)) return false;
    if (!node->stackBuilt) return true;
    // Recorded before the request is sent, so a device that refuses is in the list too and gets
    // the cancel. If a bus has children A and B and B refuses, `asked` is A, B and the bus itself
    // is never asked.
    asked.push_back(node);
    return NT_SUCCESS(SendPnp(node, IRP_MN_QUERY_REMOVE_DEVICE).Status);
}

}  // namespace

void PnpSetDriverServingHardwareId(DriverServingHardwareId answer) {
    std::lock_guard lock(State().lock);
    State().driverServing = std::move(answer);
}

void PnpStart() {
    KeInitializeEvent(&State().work, SynchronizationEvent, FALSE);
    // Idle starts signalled, so PnpWaitIdle returns at once when nothing was queued, and it stays
    // signalled for every waiter until new work clears it. The work event resets itself with each
    // wait.
    KeInitializeEvent(&State().idle, NotificationEvent, TRUE);
    {
        std::lock_guard lock(State().lock);
        State().running = true;
        State().stopping = false;
    }
    State().thread = machine::Scheduler::current().spawn("PnP manager", ManagerThread);
    PowerManagerStart();
}

void PnpStop() {
    // Copied first, since PnpRemoveRootDevice takes the lock and erases from the list.
    std::vector<DEVICE_OBJECT*> roots;
    {
        std::lock_guard lock(State().lock);
        for (auto& root : State().roots) roots.push_back(root->pdo);
    }
    RunAndWait([] { FinishAwaitedRemovals(true); });  // files left open at shutdown
    // `running` is still true here, because the removals are themselves queued to the manager's
    // thread and would otherwise be dropped.
    for (DEVICE_OBJECT* pdo : roots) PnpRemoveRootDevice(pdo);
    {
        std::lock_guard lock(State().lock);
        State().stopping = true;
    }
    KeSetEvent(&State().work, IO_NO_INCREMENT, FALSE);
    // After the join no more work can run, so the table of loaded drivers can be settled below.
    machine::Scheduler::current().join(State().thread);
    PowerManagerStop();
    std::lock_guard lock(State().lock);
    for (auto& [name, loaded] : State().loaded) {
        if (loaded == nullptr) continue;
        VerifierViolation("driver %s still has device objects after all its devices were removed", name.c_str());
        UnloadDriver(loaded);
    }
    State().running = false;
    State().driverServing = nullptr;
    State().loaded.clear();
}

void PnpWaitIdle() { KeWaitForSingleObject(&State().idle, Executive, KernelMode, FALSE, nullptr); }

DEVICE_OBJECT* PnpAddRootDevice(const std::string& hardware_id, void* hardware) {
    auto node = std::make_unique<DeviceNode>();
    node->pdo = CreateRootPdo(hardware_id.c_str());
    node->deviceId = hardware_id;
    node->hardwareIds = {hardware_id};
    node->hardware = hardware;
    DeviceNode* added = node.get();
    {
        std::lock_guard lock(State().lock);
        // "0000", "0001" … per device ID, so each root device has an instance path of its own.
        size_t same = 0;
        for (const auto& root : State().roots) same += root->deviceId == hardware_id;
        char instance[16];
        std::snprintf(instance, sizeof instance, "%04zu", same);
        node->instanceId = instance;
        State().roots.push_back(std::move(node));
    }
    // The result of the start is not reported. A device without a driver, or one that failed to
    // start, stays in the tree, and PnpEnableDevice can try it again.
    RunAndWait([added] { StartNode(added); });
    return added->pdo;
}

void* PnpDeviceHardware(DEVICE_OBJECT* pdo) {
    DeviceNode* node = FindNode(pdo);
    return node != nullptr ? node->hardware : nullptr;
}

// Takes the PDO of a root device, as the node is looked up among the roots once its stack is down.
// The PDO is deleted last, when no lookup in the tree can find it.
void PnpRemoveRootDevice(DEVICE_OBJECT* pdo) {
    DeviceNode* node = FindNode(pdo);
    if (node == nullptr) return;
    RunAndWait([node] { RemoveNode(node, false); });
    std::unique_ptr<DeviceNode> removed;
    {
        std::lock_guard lock(State().lock);
        auto it = std::find_if(State().roots.begin(), State().roots.end(), [node](const auto& r) { return r.get() == node; });
        removed = std::move(*it);
        State().roots.erase(it);
    }
    DeleteRootPdo(pdo);
}

NTSTATUS PnpDisableDevice(DEVICE_OBJECT* pdo) {
    DeviceNode* node = FindNode(pdo);
    if (node == nullptr) return STATUS_NO_SUCH_DEVICE;
    NTSTATUS status = STATUS_SUCCESS;
    RunAndWait([node, &status] {
        std::vector<DeviceNode*> asked;
        if (!QueryRemoveSubtree(node, asked)) {
            // Cancels in the reverse order of asking, so a parent is back in service before its
            // children.
            for (auto it = asked.rbegin(); it != asked.rend(); ++it) SendPnp(*it, IRP_MN_CANCEL_REMOVE_DEVICE);
            status = STATUS_UNSUCCESSFUL;
            return;
        }
        // The node itself stays in the tree without stack or children; PnpEnableDevice rebuilds
        // the stack and finds the children again.
        RemoveNode(node, false);
    });
    return status;
}

NTSTATUS PnpEnableDevice(DEVICE_OBJECT* pdo) {
    DeviceNode* node = FindNode(pdo);
    if (node == nullptr) return STATUS_NO_SUCH_DEVICE;
    NTSTATUS status = STATUS_SUCCESS;
    // Enabling a started device succeeds without sending it anything.
    RunAndWait([node, &status] { status = node->started ? STATUS_SUCCESS : StartNode(node); });
    return status;
}

NTSTATUS PnpRebalanceDevice(DEVICE_OBJECT* pdo) {
    DeviceNode* node = FindNode(pdo);
    if (node == nullptr) return STATUS_NO_SUCH_DEVICE;
    NTSTATUS status = STATUS_SUCCESS;
    RunAndWait([node, &status] {
        if (!node->started) {
            status = STATUS_INVALID_DEVICE_STATE;
            return;
        }
        status = SendPnp(node, IRP_MN_QUERY_STOP_DEVICE).Status;
        if (!NT_SUCCESS(status)) {
            SendPnp(node, IRP_MN_CANCEL_STOP_DEVICE);
            return;
        }
        SendPnp(node, IRP_MN_STOP_DEVICE);
        // Cleared before the restart because StartNode sets it only on success. The stack is still
        // built, so StartNode sends START and queries the children again; if START fails, the
        // device is removed and its status is returned.
        node->started = false;
        status = StartNode(node);
    });
    return status;
}

// Visits started devices only, but still walks below one that is not started. For a bus B with
// child D the order is B, D, or D, B with children_first.
void PnpForEachStarted(bool children_first, const std::function<void(DEVICE_OBJECT*)>& visit) {
    std::function<void(DeviceNode*)> walk = [&](DeviceNode* node) {
        if (!children_first && node->started) visit(node->pdo);
        for (auto& child : node->children) walk(child.get());
        if (children_first && node->started) visit(node->pdo);
    };
    std::vector<DeviceNode*> roots;
    {
        std::lock_guard lock(State().lock);
        for (auto& root : State().roots) roots.push_back(root.get());
    }
    // The lock is free during the walk, so `visit` may send IRPs or call functions that take it.
    for (DeviceNode* root : roots) walk(root);
}

void PnpQueueWork(std::function<void()> work) { RunAndWait(std::move(work)); }

std::vector<DeviceNodeInfo> PnpDeviceTree() {
    // Copies the tree under the lock, each parent before its children, so the result stays valid
    // when devices come and go. Devices waiting for their files to close are not listed.
    std::vector<DeviceNodeInfo> tree;
    std::function<void(const DeviceNode*)> walk = [&](const DeviceNode* node) {
        tree.push_back({node->pdo, node->deviceId, node->instanceId, node->hardwareIds, node->service, node->started});
        for (const auto& child : node->children) walk(child.get());
    };
    std::lock_guard lock(State().lock);
    for (const auto& root : State().roots) walk(root.get());
    return tree;
}

// Joins device and instance ID: "A\B" and "0000" give "A\B\0000". This also works for a device
// awaiting its removal; a device without a node gives its object name.
std::string PnpInstancePath(DEVICE_OBJECT* pdo) {
    DeviceNode* node = FindNode(pdo);
    if (node == nullptr) return pdo->Name;
    std::lock_guard lock(State().lock);
    return node->deviceId + "\\" + node->instanceId;
}

}  // namespace nt

// Only queues the check and does not wait, so it may be called on the manager's thread too. The
// argument is not used: each waiting device is tested again, and those with files still open are
// left on the list.
void nt::PnpLastFileClosed(DEVICE_OBJECT*) {
    {
        std::lock_guard lock(nt::State().lock);
        if (!nt::State().running || nt::State().awaitingClose.empty()) return;
        nt::State().queue.push_back([] { nt::FinishAwaitedRemovals(false); });
    }
    KeClearEvent(&nt::State().idle);
    KeSetEvent(&nt::State().work, IO_NO_INCREMENT, FALSE);
}

void IoInvalidateDeviceRelations(DEVICE_OBJECT* device, DEVICE_RELATION_TYPE type) {
    if (type != BusRelations) return;
    {
        std::lock_guard lock(nt::State().lock);
        if (!nt::State().running) return;
        // The node is looked up when the work runs, because the device may have left the tree by
        // then, in which case nothing is done. The call does not wait, so a driver can make it
        // while handling a request on the manager's thread.
        nt::State().queue.push_back([device] {
            if (nt::DeviceNode* node = nt::FindNode(device)) nt::QueryBusRelations(node);
        });
    }
    KeClearEvent(&nt::State().idle);
    KeSetEvent(&nt::State().work, IO_NO_INCREMENT, FALSE);
}
