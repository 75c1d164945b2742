// The engine's creation, configuration for a rate and period, and teardown.
#include <cstring>
#include <utility>

#include "USBCoreDrv/core/pool_tags.h"
#include "USBCoreDrv/core/core_object.h"
#include "USBCoreDrv/engine/engine_internal.h"
#include "USBCoreDrv/shared_memory/ring_access.h"
#include "USBCoreDrv/engine/routing.h"
#include "USBCoreDrv/engine/sample_blocks.h"
#include "platform/nt/pool.h"
#include "shared/asio_schedule.h"

namespace core {

namespace {

constexpr ULONG kMicroframesPerSecond = 8000;
constexpr ULONG kNominalPrefillSteps = 800;
constexpr ULONG kCaptureSquareMicroframesMin = 48;

// Clearing the whole record after the free leaves a null storage pointer, so a second call, or one
// on a ring that never had storage, frees nothing.
void FreePeriodRing(PeriodRing* ring) {
    if (ring->storage != nullptr) ExFreePoolWithTag(ring->storage, kRingTag);
    *ring = PeriodRing{};
}

[[nodiscard]] NTSTATUS AllocatePeriodRing(PeriodRing* ring, ULONG periods, ULONG period_bytes) {
    FreePeriodRing(ring);
    ULONG bytes = periods * period_bytes;
    ring->storage = static_cast<UCHAR*>(ExAllocatePoolWithTag(NonPagedPoolNx, bytes, kRingTag));
    if (ring->storage == nullptr) return STATUS_NO_MEMORY;
    std::memset(ring->storage, 0, bytes);
    ring->storageBytes = bytes;
    InitRing(&ring->ring, periods, period_bytes, ring->storage, pellor::kUsbChannels);
    return STATUS_SUCCESS;
}

}  // namespace

void PushPacketFrames(StreamEngine* engine, const ULONG* frames, ULONG count) {
    pellor::ClientRing& fifo = engine->packetFrameFifo;
    const ULONG room = WriteView(fifo, count).total();
    if (room == 0) return;
    // The indexes are masked only when a slot is addressed. The slots are filled before
    // CommitWrite counts them, so a reader never finds an entry that is not yet written.
    for (ULONG i = 0; i < room; ++i) engine->packetFrameStorage[(fifo.writeIndex + i) & fifo.slotMask] = frames[i];
    CommitWrite(fifo, room);
}

// On an empty FIFO this returns false and leaves the output untouched; callers then put
// nominalFrames in its place.
bool PopPacketFrames(StreamEngine* engine, ULONG* frames) {
    pellor::ClientRing& fifo = engine->packetFrameFifo;
    RingView ready = ReadView(fifo, 1);
    if (ready.total() == 0) return false;
    *frames = engine->packetFrameStorage[fifo.readIndex & fifo.slotMask];
    CommitRead(fifo, 1);
    return true;
}

// Spreads a rate that 8000 does not divide over whole-frame packets by carrying the remainder. At
// 44100 Hz the base is 5 and the remainder 4100: the accumulator goes 0, 4100, 8200, and the steps
// return 5, 5, then 6 as it falls back to 4300. At 48000 Hz the remainder is 0 and each step
// returns 6.
ULONG NominalStep(StreamEngine* engine) {
    if (engine->nominalAccumulator < kMicroframesPerSecond) {
        engine->nominalAccumulator += engine->nominalRemainder;
        return engine->nominalFrames;
    }
    engine->nominalAccumulator = engine->nominalAccumulator + engine->nominalRemainder - kMicroframesPerSecond;
    return engine->nominalFrames + 1;
}

void ResetPeriodPositions(StreamEngine* engine) {
    struct Side {
        KSPIN_LOCK* lock;
        PeriodRing* ring;
        ULONG* position;
    };
    // The two locks are taken one after the other, never nested, so no lock order arises between
    // the directions.
    for (Side side : {Side{&engine->captureLock, &engine->capturePeriods, &engine->captureFill},
                      Side{&engine->playbackLock, &engine->playbackPeriods, &engine->playbackPos}}) {
        KIRQL irql;
        KeAcquireSpinLock(side.lock, &irql);
        side.ring->ring.readIndex = side.ring->ring.writeIndex = 0;
        // Storage is null before the first successful configuration or after a failed one.
        if (side.ring->storage != nullptr) std::memset(side.ring->storage, 0, side.ring->storageBytes);
        *side.position = 0;
        KeReleaseSpinLock(side.lock, irql);
    }
}

void SilencePlaybackPeriods(StreamEngine* engine) {
    KIRQL irql;
    KeAcquireSpinLock(&engine->playbackLock, &irql);
    if (engine->playbackPeriods.storage != nullptr) std::memset(engine->playbackPeriods.storage, 0, engine->playbackPeriods.storageBytes);
    KeReleaseSpinLock(&engine->playbackLock, irql);
}

// The completions publish the meters while control clears them: each byte is one shared store.
void ZeroMeters(StreamEngine* engine) {
    for (uint8_t& meter : engine->status->outputMeters) StoreShared(meter, uint8_t{0});
    for (uint8_t& meter : engine->status->inputMeters) StoreShared(meter, uint8_t{0});
}

NTSTATUS ConfigureEngine(StreamEngine* engine) {
    // The plan below sizes every buffer the data path writes: a rate outside the table could
    // ask for more frames per microframe than a packet slot holds, a period outside the range
    // more than the period rings were made for.
    ULONG rate = engine->sampleRate;
    ULONG frames = engine->periodFrames;
    if (!pellor::IsSupportedSampleRate(rate) || frames < pellor::kBufferFramesMin || frames > pellor::kBufferFramesMax ||
        rate / kMicroframesPerSecond + 1 > kMaxPacketFrames)
        return STATUS_INVALID_PARAMETER;
    engine->status->asioHeartbeat = 0;
    engine->captureEventFrames = engine->playbackEventFrames = engine->playbackPeriodFrames = frames;

    // Deep rings for periods shorter than one millisecond's worth of frames.
    ULONG frames_per_ms = (rate + 999) / 1000;
    ULONG periods = frames >= frames_per_ms ? 4 : 8;
    ULONG period_bytes = frames * kPeriodBytesPerFrame;
    NTSTATUS result = AllocatePeriodRing(&engine->capturePeriods, periods, period_bytes);
    if (NT_SUCCESS(result)) result = AllocatePeriodRing(&engine->playbackPeriods, periods, period_bytes);
    if (!NT_SUCCESS(result)) return result;
    engine->captureFill = engine->playbackPos = 0;

    engine->nominalFrames = rate / kMicroframesPerSecond;
    engine->nominalRemainder = rate % kMicroframesPerSecond;
    engine->nominalAccumulator = 0;
    std::memset(engine->packetFrameStorage, 0, sizeof engine->packetFrameStorage);
    InitRing(&engine->packetFrameFifo, kPacketFrameFifoEntries, sizeof(ULONG), engine->packetFrameStorage, 1);
    for (ULONG i = 0; i < kNominalPrefillSteps; ++i) {
        const ULONG step = NominalStep(engine);
        PushPacketFrames(engine, &step, 1);
    }

    engine->plannedTransferFrames = 0;
    for (ULONG& planned : engine->plannedPacketFrames) {
        if (!PopPacketFrames(engine, &planned)) planned = engine->nominalFrames;
        engine->plannedTransferFrames += planned;
    }

    // Where the capture stream is squared with the DAC: after a whole number of the clock's
    // patterns (80 microframes at 44100 Hz, where it makes exactly 441 frames) counted from the
    // DAC's first frame, and late enough that the ADC's backlog from before the stream has gone
    // (at 192000 Hz a full FIFO drains 2 frames a packet: 26 microframes).
    const ULONG pattern = pellor::ClockPatternMicroframes(rate);
    const ULONG span = (kCaptureSquareMicroframesMin + pattern - 1) / pattern * pattern;
    engine->captureSquareFrames =
        pellor::DacStartLevelFrames(rate) + static_cast<ULONG>(uint64_t{span} * rate / kMicroframesPerSecond);
    engine->captureSquarePacket = pellor::DacStartPacket(rate) + span;
    engine->asioPeriodsAhead = pellor::AsioPeriodsAhead(rate, frames, engine->mixer.usbBufferCount);
    ZeroMeters(engine);
    return STATUS_SUCCESS;
}

NTSTATUS CreateStreamEngine(CoreObject* core, StreamEngine** result) {
    auto* engine = static_cast<StreamEngine*>(ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(StreamEngine), kEngineTag));
    if (engine == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    std::memset(static_cast<void*>(engine), 0, sizeof *engine);
    engine->core = core;
    engine->lowerDevice = core->fdo->lowerDevice;
    engine->devicePipe = DevicePipe{core->fdo->lowerDevice, &core->fdo->controlLock.deviceUnanswered};
    engine->status = core->status;
    engine->mixer = pellor::DefaultMixerState();
    engine->sampleRate = engine->mixer.sampleRate;
    engine->periodFrames = engine->mixer.bufferFrames;
    engine->status->sampleRate = engine->mixer.sampleRate;
    engine->status->bufferFrames = engine->mixer.bufferFrames;
    engine->status->usbBufferCount = engine->mixer.usbBufferCount;
    engine->status->metersEnabled = engine->mixer.metersEnabled;
    KeInitializeSpinLock(&engine->captureLock);
    KeInitializeSpinLock(&engine->playbackLock);
    engine->blocks = &ChooseSampleBlocks();

    // The transfer buffers: slots 0-9 playback, then 10-19 capture, from one block.
    ULONG bytes = pellor::kDirectionCount * kMaxTransfers * kTransferBytes;
    engine->transferBlock = static_cast<UCHAR*>(ExAllocatePoolWithTag(NonPagedPoolNx, bytes, kTransferTag));
    if (engine->transferBlock == nullptr) {
        ExFreePoolWithTag(engine, kEngineTag);
        return STATUS_INSUFFICIENT_RESOURCES;
    }
    std::memset(engine->transferBlock, 0, bytes);
    for (ULONG direction = 0; direction < pellor::kDirectionCount; ++direction)
        for (ULONG slot = 0; slot < kMaxTransfers; ++slot)
            engine->transferBuffers[direction][slot] =
                engine->transferBlock + (direction * kMaxTransfers + slot) * kTransferBytes;
    *result = engine;
    return STATUS_SUCCESS;
}

void DestroyStreamEngine(StreamEngine* engine) {
    // Streaming stops first because completions still use the IRPs, rings and buffers released
    // below.
    StopStreaming(engine);
    // IRPs are kept from one stream to the next and reused by SubmitStreamTransfers, so they are
    // freed only here.
    for (auto& direction : engine->irps)
        for (IRP*& irp : direction)
            if (irp != nullptr) IoFreeIrp(std::exchange(irp, nullptr));
    FreePeriodRing(&engine->capturePeriods);
    FreePeriodRing(&engine->playbackPeriods);
    FreeRouteBuses(engine);
    ExFreePoolWithTag(engine->transferBlock, kTransferTag);
    ExFreePoolWithTag(engine, kEngineTag);
}

}  // namespace core
