/*
 * Builds small driver stacks in a simulated kernel, sends IRPs through them and checks completion,
 * pending, cancel and detach rules. Stack forwards each request from its upper device to its lower
 * one, where the function a test put in lower_action decides what happens. Completion then comes
 * back through UpperCompletion, which logs to events and, by default, keeps the IRP so that the
 * test can inspect and free it. These hooks and the log are static, so one Stack may exist at a
 * time, and hooks are set after it is built and before send(). The last test uses two bare devices
 * and sends no requests.
 */
#include <cstring>

#include "platform/nt/io.h"
#include "platform/nt/pool.h"
#include "platform/nt/tests/nt_test_support.h"

namespace {

// A two-driver stack: "upper" forwards to "lower"; what lower does with a request is set per test.
struct Stack {
    // Static because a dispatch routine is a plain function with no room for test state. The
    // constructor does not set it, so a test must do so before send().
    static inline NTSTATUS (*lower_action)(DEVICE_OBJECT*, IRP*) = nullptr;
    // Gets one entry for each run of UpperCompletion, so its size is the number of completions
    // that reached the upper driver.
    static inline std::vector<std::string> events;

    DRIVER_OBJECT* lower_driver;
    DRIVER_OBJECT* upper_driver;
    DEVICE_OBJECT* lower = nullptr;
    DEVICE_OBJECT* upper = nullptr;

    // The action's return value goes back through UpperDispatch unchanged, so a test can return a
    // status that disagrees with what it did to the IRP.
    static NTSTATUS LowerDispatch(DEVICE_OBJECT* d, IRP* irp) { return lower_action(d, irp); }
    static NTSTATUS UpperDispatch(DEVICE_OBJECT* d, IRP* irp) {
        // The copy comes first because it clears the next location's control flags, which would
        // undo a completion routine set before it.
        IoCopyCurrentIrpStackLocationToNext(irp);
        // The device doubles as the context, so the routine can check that it is called with its
        // own device. The three TRUE values ask for a call on success, error and cancel, and the
        // tests use all three.
        IoSetCompletionRoutine(irp, UpperCompletion, d, TRUE, TRUE, TRUE);
        return IoCallDriver(*static_cast<DEVICE_OBJECT**>(d->DeviceExtension), irp);
    }
    // What the upper completion routine does after recording: keep the IRP (the default), or
    // let it go on up, propagating the pending mark or (a fault) not.
    enum class UpperCompletes { Keeps, Propagates, ForgetsToPropagate };
    // The constructor puts this back to Keeps, so a test sets it after building its Stack.
    static inline UpperCompletes upper_completes = UpperCompletes::Keeps;

    static NTSTATUS UpperCompletion(DEVICE_OBJECT* d, IRP* irp, PVOID context) {
        events.push_back(std::string("upper completion on ") + (d == context ? "own device" : "wrong device") +
                         (irp->PendingReturned ? ", pending" : ""));
        // Stops the completion here. The IRP belongs to the test again, which may read its status,
        // reuse it or free it.
        if (upper_completes == UpperCompletes::Keeps) return STATUS_MORE_PROCESSING_REQUIRED;
        // Completion goes on from here, and UpperDispatch has returned the lower driver's
        // STATUS_PENDING as its own, so the upper location needs the mark too. ForgetsToPropagate
        // falls through without it.
        if (upper_completes == UpperCompletes::Propagates && irp->PendingReturned) IoMarkIrpPending(irp);
        return STATUS_SUCCESS;
    }
    static NTSTATUS Entry(DRIVER_OBJECT* driver, UNICODE_STRING*) {
        // One entry routine serves both drivers and tells them apart by the name given to
        // LoadDriver.
        driver->MajorFunction[IRP_MJ_DEVICE_CONTROL] =
            std::strcmp(driver->Name, "lower") == 0 ? LowerDispatch : UpperDispatch;
        return STATUS_SUCCESS;
    }

    Stack() {
        events.clear();
        upper_completes = UpperCompletes::Keeps;
        lower_driver = nt::LoadDriver("lower", Entry);
        upper_driver = nt::LoadDriver("upper", Entry);
        IoCreateDevice(lower_driver, 0, nullptr, FILE_DEVICE_UNKNOWN, 0, FALSE, &lower);
        // The extension has room for one pointer: the device that the attach returns, which is
        // where UpperDispatch sends its requests.
        IoCreateDevice(upper_driver, sizeof(DEVICE_OBJECT*), nullptr, FILE_DEVICE_UNKNOWN, 0, FALSE, &upper);
        *static_cast<DEVICE_OBJECT**>(upper->DeviceExtension) = IoAttachDeviceToDeviceStack(upper, lower);
    }
    ~Stack() {
        // Detaching takes the device that was attached to, not the upper one. The link goes first,
        // then the devices, then the drivers that own them.
        IoDetachDevice(lower);
        IoDeleteDevice(upper);
        IoDeleteDevice(lower);
        nt::UnloadDriver(upper_driver);
        nt::UnloadDriver(lower_driver);
    }

    // An IRP of the upper driver's own, sent down through both.
    IRP* send() {
        // Makes the upper driver the current one, so the allocation is charged to it; a test
        // checks this through AllocatingDriver.
        nt::DriverScope scope(upper_driver);
        // With two devices stacked this is two locations, one for each driver. The sender has
        // none, so a completion that no routine stops runs off the top.
        IRP* irp = IoAllocateIrp(upper->StackSize, FALSE);
        // No driver has the IRP yet, so the next location is the one UpperDispatch will see as
        // current.
        IoGetNextIrpStackLocation(irp)->MajorFunction = IRP_MJ_DEVICE_CONTROL;
        IoCallDriver(upper, irp);
        // The IRP may still be pending here. A test whose lower action held on to it must have it
        // completed before freeing it.
        return irp;
    }
};

using IrpTest = KernelTest;

TEST_F(IrpTest, CompletionRoutinesRunUpwardsAndMoreProcessingKeepsTheIrp) {
    Stack stack;
    Stack::lower_action = [](DEVICE_OBJECT*, IRP* irp) {
        // An error status shows that the completion routine runs for failures too.
        irp->IoStatus.Status = STATUS_DEVICE_DATA_ERROR;
        IoCompleteRequest(irp, IO_NO_INCREMENT);
        return STATUS_DEVICE_DATA_ERROR;
    };
    IRP* irp = stack.send();
    EXPECT_EQ(Stack::events, std::vector<std::string>{"upper completion on own device"});
    EXPECT_EQ(irp->IoStatus.Status, STATUS_DEVICE_DATA_ERROR);
    EXPECT_EQ(stack.upper_driver, irp->AllocatingDriver);

    // The owner may send it again after reuse, then free it.
    IoReuseIrp(irp, STATUS_SUCCESS);
    // Reuse resets the IRP, so the major function has to be filled in again before the second
    // trip.
    IoGetNextIrpStackLocation(irp)->MajorFunction = IRP_MJ_DEVICE_CONTROL;
    IoCallDriver(stack.upper, irp);
    // One event from each trip: UpperDispatch sets its completion routine anew every time it
    // forwards.
    EXPECT_EQ(Stack::events.size(), 2u);
    IoFreeIrp(irp);
    EXPECT_TRUE(violations.empty());
}

TEST_F(IrpTest, PendingRequestCompletedLaterOnAnotherThreadReportsPendingReturned) {
    Stack stack;
    // Static so that both the lower action and the completing thread can reach it without
    // captures.
    static IRP* held;
    Stack::lower_action = [](DEVICE_OBJECT*, IRP* irp) {
        // The mark comes before the IRP is handed over, since whoever holds it may complete it at
        // once.
        IoMarkIrpPending(irp);
        held = irp;
        return STATUS_PENDING;
    };
    IRP* irp = stack.send();
    EXPECT_TRUE(Stack::events.empty());
    auto completer = sim.spawn("completer", [] {
        machine::Scheduler::current().sleepFor(machine::Milliseconds(1));
        KIRQL old;
        // Completes at DISPATCH_LEVEL, as a DPC would, so the completion routine has to cope with
        // that level as well.
        KeRaiseIrql(DISPATCH_LEVEL, &old);
        held->IoStatus.Status = STATUS_SUCCESS;
        IoCompleteRequest(held, IO_NO_INCREMENT);
        KeLowerIrql(old);
    });
    sim.join(completer);
    // The ending ", pending" comes from PendingReturned, which carries the lower driver's mark up
    // to the routine above.
    EXPECT_EQ(Stack::events, std::vector<std::string>{"upper completion on own device, pending"});
    IoFreeIrp(irp);
}

TEST_F(IrpTest, CancelCallsTheCancelRoutineWhichCompletesAsCancelled) {
    Stack stack;
    Stack::lower_action = [](DEVICE_OBJECT*, IRP* irp) {
        IoMarkIrpPending(irp);
        IoSetCancelRoutine(irp, [](DEVICE_OBJECT*, IRP* cancelled) {
            // A cancel routine is entered with the cancel spin lock held and must release it,
            // giving back the level saved in CancelIrql. It does so before completing, because
            // completion runs other drivers' routines.
            IoReleaseCancelSpinLock(cancelled->CancelIrql);
            cancelled->IoStatus.Status = STATUS_CANCELLED;
            IoCompleteRequest(cancelled, IO_NO_INCREMENT);
        });
        return STATUS_PENDING;
    };
    IRP* irp = stack.send();
    // TRUE means that a cancel routine was found and called. It ran inside this call, so the
    // results can be checked without waiting.
    EXPECT_TRUE(IoCancelIrp(irp));
    EXPECT_EQ(irp->IoStatus.Status, STATUS_CANCELLED);
    EXPECT_TRUE(irp->Cancel);
    EXPECT_EQ(Stack::events.size(), 1u);
    // A second cancel finds no routine.
    EXPECT_FALSE(IoCancelIrp(irp));
    // Neither the cancel that ran the routine nor the one that found none may leave the level
    // raised.
    EXPECT_EQ(KeGetCurrentIrql(), PASSIVE_LEVEL);
    IoFreeIrp(irp);
}

TEST_F(IrpTest, DriverIrpReachingTheTopAndDoubleCompletionAreViolations) {
    // A single driver with nothing above it: no completion routine can keep the IRP, so the first
    // completion reaches the top.
    DRIVER_OBJECT* driver = nt::LoadDriver("lone", [](DRIVER_OBJECT* d, UNICODE_STRING*) {
        d->MajorFunction[IRP_MJ_DEVICE_CONTROL] = [](DEVICE_OBJECT*, IRP* irp) {
            irp->IoStatus.Status = STATUS_SUCCESS;
            IoCompleteRequest(irp, IO_NO_INCREMENT);
            // The second completion is on purpose. The fixture's handler records the violation and
            // returns, so the test can go on and clean up.
            IoCompleteRequest(irp, IO_NO_INCREMENT);
            return STATUS_SUCCESS;
        };
        return STATUS_SUCCESS;
    });
    DEVICE_OBJECT* device;
    IoCreateDevice(driver, 0, nullptr, FILE_DEVICE_UNKNOWN, 0, FALSE, &device);
    IRP* irp;
    {
        // Needed just for the allocation: it makes this a driver's own IRP, which is what the
        // first violation is about.
        nt::DriverScope scope(driver);
        irp = IoAllocateIrp(1, FALSE);
    }
    IoGetNextIrpStackLocation(irp)->MajorFunction = IRP_MJ_DEVICE_CONTROL;
    IoCallDriver(device, irp);
    EXPECT_TRUE(violated("reached the top without STATUS_MORE_PROCESSING_REQUIRED"));
    EXPECT_TRUE(violated("completed twice"));
    IoFreeIrp(irp);
    IoDeleteDevice(device);
    nt::UnloadDriver(driver);
}

// Windows' pending protocol, each fault shown by a small faulty lower driver (or upper
// completion routine) that the verifier must stop; the correct forms pass without a word.
TEST_F(IrpTest, PendingProtocolFaultsAreVerifierStops) {
    using Action = NTSTATUS (*)(DEVICE_OBJECT*, IRP*);
    static IRP* held;
    auto complete = [](IRP* irp) {
        irp->IoStatus.Status = STATUS_SUCCESS;
        IoCompleteRequest(irp, IO_NO_INCREMENT);
    };
    // The case lambdas must convert to plain function pointers and so cannot capture; they reach
    // the helper through this static.
    static void (*complete_fn)(IRP*) = complete;
    const struct {
        const char* what;
        Action lower;
        Stack::UpperCompletes upper;
        bool completeLater;  // on another thread after the dispatch routine returned
        const char* violation;  // nullptr: the driver is correct
    } cases[] = {
        {"marked and pending, completed later", [](DEVICE_OBJECT*, IRP* irp) {
             // Mark, return value and later completion agree, and the upper routine repeats the
             // mark on its own location.
             IoMarkIrpPending(irp);
             held = irp;
             return STATUS_PENDING;
         }, Stack::UpperCompletes::Propagates, true, nullptr},
        {"completed at once with its status", [](DEVICE_OBJECT*, IRP* irp) {
             // No mark is made, so PendingReturned is false and the upper routine has nothing to
             // propagate.
             complete_fn(irp);
             return STATUS_SUCCESS;
         }, Stack::UpperCompletes::Propagates, false, nullptr},
        {"pending returned unmarked, completed before the return", [](DEVICE_OBJECT*, IRP* irp) {
             // The IRP is finished before the return, but the returned status still promises a
             // later completion without the mark.
             complete_fn(irp);
             return STATUS_PENDING;
         }, Stack::UpperCompletes::Keeps, false, "returned STATUS_PENDING without marking"},
        {"pending returned unmarked, completed later", [](DEVICE_OBJECT*, IRP* irp) {
             // The same mismatch with the completion still to come, so the stop must not depend on
             // which happens first.
             held = irp;
             return STATUS_PENDING;
         }, Stack::UpperCompletes::Keeps, true, "returned STATUS_PENDING without marking"},
        {"marked pending, returned success", [](DEVICE_OBJECT*, IRP* irp) {
             // The reverse mismatch: the mark promises STATUS_PENDING, but the routine returns
             // success.
             IoMarkIrpPending(irp);
             complete_fn(irp);
             return STATUS_SUCCESS;
         }, Stack::UpperCompletes::Keeps, false, "marked IRP"},
        {"completion routine drops the pending mark", [](DEVICE_OBJECT*, IRP* irp) {
             // The lower driver is correct here. The fault is in UpperCompletion, which sees
             // PendingReturned and lets the IRP go on without marking it.
             IoMarkIrpPending(irp);
             held = irp;
             return STATUS_PENDING;
         }, Stack::UpperCompletes::ForgetsToPropagate, true, "did not propagate the pending mark"},
        {"completed with its cancel routine set", [](DEVICE_OBJECT*, IRP* irp) {
             // Nothing cancels this IRP. The routine is there to be left set, where a driver has
             // to clear it before completing.
             IoSetCancelRoutine(irp, [](DEVICE_OBJECT*, IRP* cancelled) { IoReleaseCancelSpinLock(cancelled->CancelIrql); });
             complete_fn(irp);
             return STATUS_SUCCESS;
         }, Stack::UpperCompletes::Keeps, false, "cancel routine still set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Violations gather over the whole test, so each case starts with an empty list and a
        // fresh Stack.
        violations.clear();
        Stack stack;
        Stack::lower_action = c.lower;
        Stack::upper_completes = c.upper;
        IRP* irp = stack.send();
        if (c.completeLater) {
            auto completer = sim.spawn("completer", [] {
                machine::Scheduler::current().sleepFor(machine::Milliseconds(1));
                complete_fn(held);
            });
            sim.join(completer);
        }
        EXPECT_EQ(Stack::events.size(), 1u);
        IoFreeIrp(irp);
        if (c.violation == nullptr) {
            // The list need not be empty for a correct driver: with Propagates the upper driver's
            // own IRP reaches the top, which is a violation in itself. Only messages about pending
            // count here.
            for (const auto& v : violations) EXPECT_EQ(v.find("pending"), std::string::npos) << v;
        } else {
            EXPECT_TRUE(violated(c.violation)) << (violations.empty() ? "no violation" : violations[0]);
        }
    }
}

}  // namespace

// A filter deletes its device on removal before the driver above it detaches: the object must
// stay whole until that detach, and go with it.
TEST_F(IrpTest, ADeviceDeletedWhileAttachedToLastsUntilTheDetach) {
    auto entry = [](DRIVER_OBJECT*, UNICODE_STRING*) { return STATUS_SUCCESS; };
    DRIVER_OBJECT* lower_driver = nt::LoadDriver("lower", entry);
    DRIVER_OBJECT* upper_driver = nt::LoadDriver("upper", entry);
    DEVICE_OBJECT* lower = nullptr;
    DEVICE_OBJECT* upper = nullptr;
    IoCreateDevice(lower_driver, 64, nullptr, FILE_DEVICE_UNKNOWN, 0, FALSE, &lower);
    IoCreateDevice(upper_driver, 0, nullptr, FILE_DEVICE_UNKNOWN, 0, FALSE, &upper);
    // The returned device is the one now directly below, here the lower one since nothing else was
    // attached to it.
    ASSERT_EQ(IoAttachDeviceToDeviceStack(upper, lower), lower);

    IoDeleteDevice(lower);
    EXPECT_FALSE(nt::PoolHeldBy(lower_driver).empty()) << "the deleted device is still attached to";
    // The deleted device can still be read, and its link to the upper device is intact.
    EXPECT_EQ(lower->AttachedDevice, upper);
    // This drops the last hold on the lower device. From here its pointer is dead, so the
    // remaining checks use the upper device and the pool.
    IoDetachDevice(lower);
    EXPECT_TRUE(nt::PoolHeldBy(lower_driver).empty()) << "the detach let the deleted device go";
    EXPECT_EQ(upper->AttachedTo, nullptr);

    IoDeleteDevice(upper);
    nt::UnloadDriver(upper_driver);
    nt::UnloadDriver(lower_driver);
}
