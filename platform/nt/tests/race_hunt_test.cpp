// Controlled concurrency finds a race between a dispatch routine and a completion routine and
// replays it by its seed.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>

#include "platform/machine/testing/seed.h"
#include "platform/nt/io.h"
#include "platform/nt/pool.h"
#include "platform/nt/verifier.h"

namespace {

constexpr ULONG kRacyTag = 'ycaR';
constexpr int kRequests = 40;

// A filter driver with a deliberate fault: it counts the requests it has sent down and not yet
// seen complete with a read-modify-write that is not guarded, and a synchronisation call sits
// between the read and the write on both sides. The dispatch routine runs at PASSIVE_LEVEL,
// the completion routine at DISPATCH_LEVEL on the bus's completion thread.
struct RacyExtension {
    DEVICE_OBJECT* lower;
    LONG outstanding;  // the fault: shared by both routines without a lock
    LONG completions;
};

NTSTATUS RacyCompletion(DEVICE_OBJECT*, IRP* irp, PVOID context) {
    auto* ext = static_cast<RacyExtension*>(context);
    LONG outstanding = ext->outstanding;
    InterlockedIncrement(&ext->completions);
    ext->outstanding = outstanding - 1;
    IoFreeIrp(irp);
    return STATUS_MORE_PROCESSING_REQUIRED;
}

NTSTATUS RacyDispatch(DEVICE_OBJECT* device, IRP* irp) {
    auto* ext = static_cast<RacyExtension*>(device->DeviceExtension);
    LONG outstanding = ext->outstanding;
    void* request_context = ExAllocatePoolWithTag(NonPagedPoolNx, 64, kRacyTag);
    ext->outstanding = outstanding + 1;
    ExFreePoolWithTag(request_context, kRacyTag);
    IoCopyCurrentIrpStackLocationToNext(irp);
    IoSetCompletionRoutine(irp, RacyCompletion, ext, TRUE, TRUE, TRUE);
    return IoCallDriver(ext->lower, irp);
}

// The bus below: queues every request and completes what is queued once per millisecond, at
// DISPATCH_LEVEL, as a host controller's frame completion does.
struct Bus {
    KSPIN_LOCK lock;
    std::deque<IRP*> queue;  // guarded by lock
};

NTSTATUS BusDispatch(DEVICE_OBJECT* device, IRP* irp) {
    auto* bus = *static_cast<Bus**>(device->DeviceExtension);
    IoMarkIrpPending(irp);
    KIRQL irql;
    KeAcquireSpinLock(&bus->lock, &irql);
    bus->queue.push_back(irp);
    KeReleaseSpinLock(&bus->lock, irql);
    return STATUS_PENDING;
}

NTSTATUS Entry(DRIVER_OBJECT* driver, UNICODE_STRING*) {
    driver->MajorFunction[IRP_MJ_DEVICE_CONTROL] = std::strcmp(driver->Name, "bus") == 0 ? BusDispatch : RacyDispatch;
    return STATUS_SUCCESS;
}

struct RaceOutcome {
    LONG outstanding = 0;  // 0 unless an update was lost
    LONG completions = 0;
    std::vector<std::string> violations;
    std::vector<std::string> trace;
    bool operator==(const RaceOutcome&) const = default;
};

// A client sends kRequests through the racy driver, one at each millisecond tick, while the
// bus completes them at the same ticks.
RaceOutcome RunRacyDriver(uint64_t seed, unsigned processors) {
    RaceOutcome outcome;
    auto previous = nt::SetVerifierHandler([&](const std::string& text) { outcome.violations.push_back(text); });
    {
        machine::SimulatedScheduler sim(seed, processors);
        sim.enableTrace(1'000'000);
        DRIVER_OBJECT* bus_driver = nt::LoadDriver("bus", Entry);
        DRIVER_OBJECT* racy_driver = nt::LoadDriver("racy", Entry);
        DEVICE_OBJECT* bus_device = nullptr;
        DEVICE_OBJECT* racy_device = nullptr;
        IoCreateDevice(bus_driver, sizeof(Bus*), nullptr, FILE_DEVICE_UNKNOWN, 0, FALSE, &bus_device);
        IoCreateDevice(racy_driver, sizeof(RacyExtension), nullptr, FILE_DEVICE_UNKNOWN, 0, FALSE, &racy_device);
        Bus bus;
        KeInitializeSpinLock(&bus.lock);
        *static_cast<Bus**>(bus_device->DeviceExtension) = &bus;
        auto* ext = static_cast<RacyExtension*>(racy_device->DeviceExtension);
        ext->lower = IoAttachDeviceToDeviceStack(racy_device, bus_device);

        bool sending = true;
        auto client = sim.spawn("client", [&] {
            for (int i = 1; i <= kRequests; ++i) {
                sim.sleepUntil(machine::Milliseconds(i));
                nt::DriverScope scope(racy_driver);
                IRP* irp = IoAllocateIrp(racy_device->StackSize, FALSE);
                IoGetNextIrpStackLocation(irp)->MajorFunction = IRP_MJ_DEVICE_CONTROL;
                IoCallDriver(racy_device, irp);
            }
            sending = false;
        });
        auto completer = sim.spawn("bus completion", [&] {
            for (int tick = 1; sending || !bus.queue.empty(); ++tick) {
                sim.sleepUntil(machine::Milliseconds(tick));
                KIRQL irql;
                KeRaiseIrql(DISPATCH_LEVEL, &irql);
                KeAcquireSpinLockAtDpcLevel(&bus.lock);
                std::deque<IRP*> done;
                done.swap(bus.queue);
                KeReleaseSpinLockFromDpcLevel(&bus.lock);
                for (IRP* irp : done) {
                    irp->IoStatus.Status = STATUS_SUCCESS;
                    IoCompleteRequest(irp, IO_NO_INCREMENT);
                }
                KeLowerIrql(irql);
            }
        });
        sim.join(client);
        sim.join(completer);
        outcome.outstanding = ext->outstanding;
        outcome.completions = ext->completions;
        outcome.trace = sim.trace();
        IoDetachDevice(bus_device);
        IoDeleteDevice(racy_device);
        IoDeleteDevice(bus_device);
        nt::UnloadDriver(racy_driver);
        nt::UnloadDriver(bus_driver);
    }
    nt::SetVerifierHandler(previous);
    return outcome;
}

TEST(RaceHunt, ALostUpdateBetweenDispatchAndCompletionIsFoundWithinBoundedSeedsAndReplays) {
    constexpr uint64_t kSeedsTried = 64;
    const uint64_t first_seed = machine::testing::Seed(1);

    // Without controlled concurrency each routine runs to its end: the fault never shows.
    RaceOutcome calm = RunRacyDriver(first_seed, 0);
    EXPECT_EQ(calm.outstanding, 0);
    EXPECT_EQ(calm.completions, kRequests);

    uint64_t failing = 0;
    RaceOutcome caught;
    for (uint64_t seed = first_seed; seed < first_seed + kSeedsTried && failing == 0; ++seed) {
        RaceOutcome outcome = RunRacyDriver(seed, 2);
        ASSERT_TRUE(outcome.violations.empty()) << "seed " << seed << ": " << outcome.violations[0];
        ASSERT_EQ(outcome.completions, kRequests) << "seed " << seed;
        if (outcome.outstanding != 0) {
            failing = seed;
            caught = outcome;
        }
    }
    ASSERT_NE(failing, 0u) << "no lost update in " << kSeedsTried << " seeds from " << first_seed;
    EXPECT_EQ(RunRacyDriver(failing, 2), caught) << "seed " << failing << " did not replay";
}

}  // namespace
