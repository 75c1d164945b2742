/*
 * Sends power IRPs to devices along two paths. System requests run as work on the Plug and Play
 * manager's thread, which visits the started devices in turn. Device requests are queued under the
 * state's lock and run one at a time on a thread of their own. PowerManagerStart must come before
 * the first device request, because it initialises the event that the request signals.
 */
#include <deque>
#include <map>
#include <mutex>

#include "platform/nt/irp_send.h"
#include "platform/nt/kernel.h"
#include "platform/nt/pnp_manager.h"

namespace {

// Device power requests asked for by power policy owners run on the power manager's thread,
// so a driver may ask from a completion routine and the system request it belongs to can wait.
nt::PowerState& State() { return nt::CurrentKernel().power; }

void PowerThread() {
    for (;;) {
        KeWaitForSingleObject(&State().work, Executive, KernelMode, FALSE, nullptr);
        // The event resets on each wake, and several requests may have been signalled by one wake,
        // so the queue is drained before waiting again.
        for (;;) {
            std::function<void()> work;
            {
                std::lock_guard lock(State().lock);
                if (State().queue.empty()) {
                    // Checked only with the queue empty, so requests queued before the stop still
                    // run.
                    if (State().stopping) return;
                    break;
                }
                work = std::move(State().queue.front());
                State().queue.pop_front();
            }
            // Runs without the lock: the completion callback may call PoRequestPowerIrp, which
            // takes it.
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

// Nothing to release: PoCallDriver passes power IRPs straight to IoCallDriver and holds none back.
void PoStartNextPowerIrp(IRP*) {}

NTSTATUS PoCallDriver(DEVICE_OBJECT* device, IRP* irp) { return IoCallDriver(device, irp); }

POWER_STATE PoSetPowerState(DEVICE_OBJECT* device, POWER_STATE_TYPE, POWER_STATE state) {
    std::lock_guard lock(State().lock);
    // A device that has not reported yet gets a value-initialised state as its previous one.
    POWER_STATE previous = State().reported.count(device) ? State().reported[device] : POWER_STATE{};
    State().reported[device] = state;
    return previous;
}

// The IRP is built later, on the power thread, so none can be returned here. `device` and
// `context` must stay valid until `done` has run, and the result `done` receives lives only for
// that call.
NTSTATUS PoRequestPowerIrp(DEVICE_OBJECT* device, UCHAR minor, POWER_STATE state, PREQUEST_POWER_COMPLETE done,
                           PVOID context, IRP** irp) {
    if (irp != nullptr) *irp = nullptr;
    {
        std::lock_guard lock(State().lock);
        State().queue.push_back([=] {
            IO_STATUS_BLOCK result = SendPower(device, minor, DevicePowerState, state);
            if (done != nullptr) done(device, minor, state, context, &result);
        });
    }
    KeSetEvent(&State().work, IO_NO_INCREMENT, FALSE);
    return STATUS_PENDING;
}

namespace nt {

void PowerManagerStart() {
    KeInitializeEvent(&State().work, SynchronizationEvent, FALSE);
    State().stopping = false;
    State().thread = machine::Scheduler::current().spawn("power manager", PowerThread);
}

void PowerManagerStop() {
    {
        std::lock_guard lock(State().lock);
        State().stopping = true;
        State().reported.clear();
    }
    KeSetEvent(&State().work, IO_NO_INCREMENT, FALSE);
    machine::Scheduler::current().join(State().thread);
}

void PnpSleep() { SystemPowerRequest(PowerSystemSleeping3, true); }
void PnpResume() { SystemPowerRequest(PowerSystemWorking, false); }

}  // namespace nt
