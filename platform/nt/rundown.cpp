/*
 * Counts the users of an object in one atomic word so that its owner can wait until they have
 * left. Acquire adds 2 and release subtracts 2 while bit 0 is clear; a waiting owner swaps the
 * count for the tagged address of a block on its stack, and from then on releases count down in
 * that block. The last one sets the event the owner sleeps on, and the word then stays at
 * EX_RUNDOWN_ACTIVE until it is initialised again.
 */
#include "platform/nt/rundown.h"

#include <atomic>

#include "platform/nt/verifier.h"

namespace {

// The waiting owner's block, on its stack while it waits: the holders it waits for.
struct RundownWaitBlock {
    LONG holders;
    KEVENT released;
};

std::atomic_ref<ULONG_PTR> Word(EX_RUNDOWN_REF* ref) { return std::atomic_ref<ULONG_PTR>(ref->Count); }

}  // namespace

void ExInitializeRundownProtection(EX_RUNDOWN_REF* ref) { Word(ref).store(0, std::memory_order_release); }

void ExReInitializeRundownProtection(EX_RUNDOWN_REF* ref) {
    if (Word(ref).load(std::memory_order_acquire) != EX_RUNDOWN_ACTIVE)
        nt::VerifierViolation("ExReInitializeRundownProtection before the run-down completed");
    Word(ref).store(0, std::memory_order_release);
}

BOOLEAN ExAcquireRundownProtection(EX_RUNDOWN_REF* ref) {
    machine::Scheduler::switchPoint();
    ULONG_PTR word = Word(ref).load(std::memory_order_acquire);
    do {
        // A failed exchange reloads word, so bit 0 is tested again before each attempt and no
        // holder is added once run-down has begun.
        if ((word & EX_RUNDOWN_ACTIVE) != 0) return FALSE;
    } while (!Word(ref).compare_exchange_weak(word, word + EX_RUNDOWN_COUNT_INC, std::memory_order_acq_rel));
    return TRUE;
}

void ExReleaseRundownProtection(EX_RUNDOWN_REF* ref) {
    machine::Scheduler::switchPoint();
    ULONG_PTR word = Word(ref).load(std::memory_order_acquire);
    while ((word & EX_RUNDOWN_ACTIVE) == 0) {
        if (word < EX_RUNDOWN_COUNT_INC) {
            nt::VerifierViolation("ExReleaseRundownProtection without a matching acquire");
            return;
        }
        if (Word(ref).compare_exchange_weak(word, word - EX_RUNDOWN_COUNT_INC, std::memory_order_acq_rel)) return;
    }
    // The owner waits: the word holds its wait block, and the last holder out wakes it.
    auto* block = reinterpret_cast<RundownWaitBlock*>(word & ~EX_RUNDOWN_ACTIVE);
    // Just one release brings the count to zero, and the block lives until that release has set
    // the event.
    if (InterlockedDecrement(&block->holders) == 0) KeSetEvent(&block->released, IO_NO_INCREMENT, FALSE);
}

void ExWaitForRundownProtectionRelease(EX_RUNDOWN_REF* ref) {
    if (KeGetCurrentIrql() != PASSIVE_LEVEL) nt::VerifierViolation("ExWaitForRundownProtectionRelease above PASSIVE_LEVEL");
    machine::Scheduler::switchPoint();
    ULONG_PTR word = Word(ref).load(std::memory_order_acquire);
    for (;;) {
        if (word == 0 || word == EX_RUNDOWN_ACTIVE) {
            if (Word(ref).compare_exchange_weak(word, EX_RUNDOWN_ACTIVE, std::memory_order_acq_rel)) return;
            continue;
        }
        if ((word & EX_RUNDOWN_ACTIVE) != 0) {
            nt::VerifierViolation("two run-downs of one EX_RUNDOWN_REF at once");
            return;
        }
        // A word of 6 means three holders. The exchange below succeeds only if the word is still
        // the one counted here; otherwise the block is dropped and rebuilt from the new word.
        RundownWaitBlock block{static_cast<LONG>(word / EX_RUNDOWN_COUNT_INC), {}};
        // The event must be ready before the exchange publishes the block, as a release may use it
        // at once.
        KeInitializeEvent(&block.released, NotificationEvent, FALSE);
        if (!Word(ref).compare_exchange_weak(word, reinterpret_cast<ULONG_PTR>(&block) | EX_RUNDOWN_ACTIVE,
                                             std::memory_order_acq_rel))
            continue;
        KeWaitForSingleObject(&block.released, Executive, KernelMode, FALSE, nullptr);
        // Every holder has left and none can enter: the block is no longer reachable.
        Word(ref).store(EX_RUNDOWN_ACTIVE, std::memory_order_release);
        return;
    }
}
