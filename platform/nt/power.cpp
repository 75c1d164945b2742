#include <deque>
#include <map>
#include <mutex>

#include "platform/nt/irp_send.h"
#include "platform/nt/pnp_manager.h"

namespace {

// Device power requests asked for by power policy owners run on the power manager's thread,
// so a driver may ask from a completion routine and the system request it belongs to can wait.
std::mutex g_lock;
std::deque<std::function<void()>> g_queue;
std::map<DEVICE_OBJECT*, POWER_STATE> g_reported;
KEVENT g_work;
bool g_stopping = false;
machine::ThreadHandle g_thread;

void PowerThread() {
    for (;;) {
        KeWaitForSingleObject(&g_work, Executive, KernelMode, FALSE, nullptr);
        for (;;) {
            std::function<void()> work;
            {
                std::lock_guard lock(g_lock);
                if (g_queue.empty()) {
                    if (g_stopping) return;
                    break;
                }
                work = std::move(g_queue.front());
                g_queue.pop_front();
            }
            work();
        }
    }
}

IO_STATUS_BLOCK SendPower(DEVICE_OBJECT* device, UCHAR minor, POWER_STATE_TYPE type, POWER_STATE state) {
    return nt::SendSystemIrp(device, STATUS_NOT_SUPPORTED, [&](IO_STACK_LOCATION* stack) {
        stack->MajorFunction = IRP_MJ_POWER;
        stack->MinorFunction = minor;
        stack->Parameters.Power.Type = type;
        stack->Parameters.Power.State = state;
    });
}

void SystemPowerRequest(SYSTEM_POWER_STATE state, bool children_first) {
    nt::PnpQueueWork([=] {
        nt::PnpForEachStarted(children_first, [=](DEVICE_OBJECT* pdo) {
            POWER_STATE system;
            system.SystemState = state;
            if (state != PowerSystemWorking) SendPower(pdo, IRP_MN_QUERY_POWER, SystemPowerState, system);
            SendPower(pdo, IRP_MN_SET_POWER, SystemPowerState, system);
        });
    });
}

}  // namespace

void PoStartNextPowerIrp(IRP*) {}

NTSTATUS PoCallDriver(DEVICE_OBJECT* device, IRP* irp) { return IoCallDriver(device, irp); }

POWER_STATE PoSetPowerState(DEVICE_OBJECT* device, POWER_STATE_TYPE, POWER_STATE state) {
    std::lock_guard lock(g_lock);
    POWER_STATE previous = g_reported.count(device) ? g_reported[device] : POWER_STATE{};
    g_reported[device] = state;
    return previous;
}

NTSTATUS PoRequestPowerIrp(DEVICE_OBJECT* device, UCHAR minor, POWER_STATE state, PREQUEST_POWER_COMPLETE done,
                           PVOID context, IRP** irp) {
    if (irp != nullptr) *irp = nullptr;
    {
        std::lock_guard lock(g_lock);
        g_queue.push_back([=] {
            IO_STATUS_BLOCK result = SendPower(device, minor, DevicePowerState, state);
            if (done != nullptr) done(device, minor, state, context, &result);
        });
    }
    KeSetEvent(&g_work, IO_NO_INCREMENT, FALSE);
    return STATUS_PENDING;
}

namespace nt {

void PowerManagerStart() {
    KeInitializeEvent(&g_work, SynchronizationEvent, FALSE);
    g_stopping = false;
    g_thread = machine::Scheduler::current().spawn("power manager", PowerThread);
}

void PowerManagerStop() {
    {
        std::lock_guard lock(g_lock);
        g_stopping = true;
        g_reported.clear();
    }
    KeSetEvent(&g_work, IO_NO_INCREMENT, FALSE);
    machine::Scheduler::current().join(g_thread);
}

void PnpSleep() { SystemPowerRequest(PowerSystemSleeping3, true); }
void PnpResume() { SystemPowerRequest(PowerSystemWorking, false); }

}  // namespace nt
