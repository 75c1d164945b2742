// The two isochronous streams: their transfers, the schedule that sizes playback packets from
// what capture measured, and the completion routines that do each millisecond's work at
// DISPATCH_LEVEL. Nothing here allocates once a stream runs.
#include <algorithm>
#include <cstring>

#include "USBCoreDrv/core/pool_tags.h"
#include "USBCoreDrv/core/core_log.h"
#include "USBCoreDrv/core/core_object.h"
#include "USBCoreDrv/engine/engine_internal.h"
#include "USBCoreDrv/shared_memory/ring_access.h"
#include "USBCoreDrv/device/usb_requests.h"
#include "platform/nt/pool.h"
#include "platform/usb/usbd_helpers.h"

namespace core {

namespace {

constexpr ULONG kWaitSliceMs = 100;
constexpr ULONG kPatientSlices = 40;  // after 4 s a stuck stack is logged (and still awaited)

NTSTATUS CaptureComplete(DEVICE_OBJECT*, IRP* irp, PVOID context);
NTSTATUS PlaybackComplete(DEVICE_OBJECT*, IRP* irp, PVOID context);

bool IsIsochronous(const USBD_PIPE_INFORMATION& pipe) { return pipe.PipeType == UsbdPipeTypeIsochronous; }
bool IsIn(const USBD_PIPE_INFORMATION& pipe) { return (pipe.EndpointAddress & 0x80) != 0; }

// Playback: the last isochronous OUT pipe. Capture: the last isochronous IN pipe whose
// interval is not 7, else the last isochronous IN pipe.
void ChoosePipes(const StreamEngine* engine, const USBD_PIPE_INFORMATION** capture,
                 const USBD_PIPE_INFORMATION** playback) {
    const USBD_PIPE_INFORMATION* last_in = nullptr;
    *capture = *playback = nullptr;
    for (const InterfacePipes& list : engine->interfacePipes) {
        for (ULONG i = 0; i < list.count; ++i) {
            const USBD_PIPE_INFORMATION& pipe = list.pipes[i];
            if (!IsIsochronous(pipe)) continue;
            if (!IsIn(pipe)) *playback = &pipe;
            else if (pipe.Interval != 7) *capture = &pipe;
            if (IsIn(pipe)) last_in = &pipe;
        }
    }
    if (*capture == nullptr) *capture = last_in;
}

[[nodiscard]] NTSTATUS ResetPipe(StreamEngine* engine, const USBD_PIPE_INFORMATION& pipe) {
    URB urb{};
    urb.UrbHeader.Function = URB_FUNCTION_SYNC_RESET_PIPE_AND_CLEAR_STALL;
    urb.UrbHeader.Length = sizeof(_URB_PIPE_REQUEST);
    urb.UrbPipeRequest.PipeHandle = pipe.PipeHandle;
    return SubmitUrb(engine->devicePipe, &urb);
}

void PrepareIsoTransfer(StreamEngine* engine, IsoTransfer* t) {
    bool capture = t->stream->direction == pellor::DIR_CAPTURE;
    if (capture) {
        t->length = kTransferBytes;
        for (ULONG i = 0; i < kPacketsPerTransfer; ++i) t->packetOffsets[i] = kCaptureSlotBytes * i;
    } else {
        t->frames = engine->plannedTransferFrames;
        ULONG offset = 0;
        for (ULONG i = 0; i < kPacketsPerTransfer; ++i) {
            t->packetOffsets[i] = offset;
            offset += engine->plannedPacketFrames[i] * pellor::kUsbBytesPerFrame;
        }
        t->length = t->frames * pellor::kUsbBytesPerFrame;
        // Plan the following transfer from what capture measured.
        t->nextFrames = 0;
        for (ULONG& planned : engine->plannedPacketFrames) {
            if (!PopPacketFrames(engine, &planned)) planned = engine->nominalFrames;
            planned = std::min(planned, kMaxPacketFrames);  // a packet never outgrows its slot
            t->nextFrames += planned;
        }
        engine->plannedTransferFrames = t->nextFrames;
        std::memset(t->buffer, 0, t->length);
    }
    std::memset(t->urb, 0, GET_ISO_URB_SIZE(kPacketsPerTransfer));
    _URB_ISOCH_TRANSFER& iso = t->urb->UrbIsochronousTransfer;
    iso.Hdr.Length = GET_ISO_URB_SIZE(kPacketsPerTransfer);
    iso.Hdr.Function = URB_FUNCTION_ISOCH_TRANSFER;
    iso.PipeHandle = t->stream->pipe.PipeHandle;
    iso.TransferFlags = USBD_START_ISO_TRANSFER_ASAP | USBD_SHORT_TRANSFER_OK | (capture ? USBD_TRANSFER_DIRECTION_IN : 0);
    iso.TransferBufferLength = t->length;
    iso.TransferBuffer = t->buffer;
    iso.StartFrame = 0;
    iso.NumberOfPackets = kPacketsPerTransfer;
    for (ULONG i = 0; i < kPacketsPerTransfer; ++i) iso.IsoPacket[i].Offset = t->packetOffsets[i];
}

// Hands the slot's IRP to the USB stack with the direction's completion routine.
[[nodiscard]] NTSTATUS SendTransfer(StreamEngine* engine, IsoTransfer* t) {
    IRP* irp = t->irp;
    IoReuseIrp(irp, STATUS_SUCCESS);
    IO_STACK_LOCATION* next = IoGetNextIrpStackLocation(irp);
    next->MajorFunction = IRP_MJ_INTERNAL_DEVICE_CONTROL;
    next->Parameters.DeviceIoControl.IoControlCode = IOCTL_INTERNAL_USB_SUBMIT_URB;
    next->Parameters.Others.Argument1 = t->urb;
    bool capture = t->stream->direction == pellor::DIR_CAPTURE;
    IoSetCompletionRoutine(irp, capture ? CaptureComplete : PlaybackComplete, t, TRUE, TRUE, TRUE);
    return IoCallDriver(engine->lowerDevice, irp);
}

void Retire(UsbStream* stream) {
    if (InterlockedDecrement(&stream->outstanding) != 0) return;
    StreamEngine* engine = stream->engine;
    StoreShared(stream->direction == pellor::DIR_CAPTURE ? engine->captureAlive : engine->playbackAlive, BOOLEAN{FALSE});
    KeSetEvent(&stream->idle, IO_NO_INCREMENT, FALSE);
}

bool AnyPacketHas(const URB* urb, USBD_STATUS status) {
    const _URB_ISOCH_TRANSFER& iso = urb->UrbIsochronousTransfer;
    for (ULONG i = 0; i < iso.NumberOfPackets && i < kPacketsPerTransfer; ++i)
        if (iso.IsoPacket[i].Status == status) return true;
    return false;
}

// A packet that says the device no longer answers or has gone ends its slot; any other packet
// error (a CRC error on the wire, a packet the controller skipped) costs only that packet's frames.
bool DeviceLost(const URB* urb) {
    return AnyPacketHas(urb, USBD_STATUS_DEV_NOT_RESPONDING) || AnyPacketHas(urb, USBD_STATUS_DEVICE_GONE);
}

// Whether a completed transfer goes round again. A transfer whose packets all failed on a bus
// that still works (the controller skipped them, or the data arrived corrupted) keeps its slot,
// so occasional bus errors never thin out the transfers in flight.
bool ShouldProcess(StreamEngine* engine, IRP* irp, const URB* urb, bool capture) {
    NTSTATUS status = irp->IoStatus.Status;
    if (LoadShared(engine->stopping)) return false;
    bool failed = status == STATUS_CANCELLED || status == STATUS_DEVICE_NOT_CONNECTED || irp->Cancel || !NT_SUCCESS(status);
    USBD_STATUS urb_status = urb->UrbHeader.Status;
    if (!failed) return !capture || urb->UrbIsochronousTransfer.ErrorCount == 0 || !DeviceLost(urb);
    if (irp->Cancel) return false;
    if (urb_status == USBD_STATUS_CANCELED) return AnyPacketHas(urb, USBD_STATUS_ISO_NOT_ACCESSED_BY_HW);
    return urb_status == USBD_STATUS_ISOCH_REQUEST_FAILED && !DeviceLost(urb);
}

// Under the direction's lock, which registration also takes. Once per period reached: a
// transfer longer than the period calls back several times, so the client never falls behind.
void RunPositionCallbacks(StreamEngine* engine, ULONG direction, ULONG frames) {
    for (ULONG i = 0; i < kServicedPositionCallbacks; ++i) {
        PositionCallback& entry = engine->core->positionCallbacks[direction][i];
        if (entry.period == 0) continue;
        entry.accumulator += frames;
        for (; entry.accumulator >= entry.period; entry.accumulator -= entry.period)
            if (entry.function != nullptr && entry.context != nullptr) entry.function(0, entry.context, entry.period);
    }
}

NTSTATUS CaptureComplete(DEVICE_OBJECT*, IRP* irp, PVOID context) {
    NT_ASSERT(KeGetCurrentIrql() == DISPATCH_LEVEL);  // the USB stack completes from its DPC
    auto* t = static_cast<IsoTransfer*>(context);
    UsbStream* stream = t->stream;
    StreamEngine* engine = stream->engine;
    if (!ShouldProcess(engine, irp, t->urb, true)) {
        Retire(stream);
        return STATUS_MORE_PROCESSING_REQUIRED;
    }
    KIRQL irql;
    KeAcquireSpinLock(&engine->captureLock, &irql);
    UnpackCapture(engine, t);
    if (engine->capturePeriodReady) {
        engine->capturePeriodReady = FALSE;
        pellor::ClientRing& ring = engine->capturePeriods.ring;
        for (RingView ready = ReadView(ring, ring.capacity); ready.total() > 0; ready = ReadView(ring, ring.capacity)) {
            auto* period = reinterpret_cast<const int32_t*>(
                Element(engine->capturePeriods.storage, ring.elementBytes, ring.readIndex, ring.slotMask));
            DeliverCapturePeriod(engine, period);
            CommitRead(ring, 1);
        }
    }
    ULONG period_frames = engine->periodFrames;
    engine->captureEventFrames += t->frames;
    if (ChannelMaskOf(engine, pellor::CLIENT_ASIO, pellor::DIR_CAPTURE) != 0 && engine->captureEventFrames >= period_frames) {
        SignalAsioPeriod(engine, period_frames);
        engine->captureEventFrames -= period_frames;
    }
    RunPositionCallbacks(engine, pellor::DIR_CAPTURE, t->frames);
    t->frames = 0;
    PrepareIsoTransfer(engine, t);
    KeReleaseSpinLock(&engine->captureLock, irql);
    static_cast<void>(SendTransfer(engine, t));  // one the stack refuses comes back here and is retired
    return STATUS_MORE_PROCESSING_REQUIRED;
}

NTSTATUS PlaybackComplete(DEVICE_OBJECT*, IRP* irp, PVOID context) {
    NT_ASSERT(KeGetCurrentIrql() == DISPATCH_LEVEL);  // the USB stack completes from its DPC
    auto* t = static_cast<IsoTransfer*>(context);
    UsbStream* stream = t->stream;
    StreamEngine* engine = stream->engine;
    if (!ShouldProcess(engine, irp, t->urb, false)) {
        Retire(stream);
        return STATUS_MORE_PROCESSING_REQUIRED;
    }
    KIRQL irql;
    KeAcquireSpinLock(&engine->playbackLock, &irql);
    if (engine->playbackStarting) {
        engine->playbackStarting = FALSE;
        StoreShared(engine->playbackFirstFrame, t->urb->UrbIsochronousTransfer.StartFrame);
        StoreShared(engine->playbackFirstKnown, BOOLEAN{TRUE});
    }
    PrepareIsoTransfer(engine, t);
    ULONG period_frames = engine->periodFrames;
    if (engine->playbackPeriodNeeded) {
        if (t->frames < period_frames) {
            MixPlaybackPeriod(engine);
        } else {
            engine->mixDebt += static_cast<LONG>(t->frames);
            while (engine->mixDebt > 0) {
                engine->mixDebt -= static_cast<LONG>(period_frames);
                MixPlaybackPeriod(engine);
            }
        }
        engine->playbackPeriodNeeded = FALSE;
    }
    RunPositionCallbacks(engine, pellor::DIR_PLAYBACK, t->frames);
    engine->playbackEventFrames += t->nextFrames;
    PackPlayback(engine, t);
    ULONG signal_frames = 0;
    if (engine->playbackEventFrames >= engine->playbackPeriodFrames) {
        ULONG periods = engine->playbackEventFrames / engine->playbackPeriodFrames;
        engine->periodsThisTransfer = periods;
        signal_frames = periods * engine->playbackPeriodFrames;
        engine->playbackEventFrames -= signal_frames;
    }
    KeReleaseSpinLock(&engine->playbackLock, irql);
    static_cast<void>(SendTransfer(engine, t));  // one the stack refuses comes back here and is retired
    if (signal_frames != 0) SignalAsioPeriod(engine, signal_frames);
    return STATUS_MORE_PROCESSING_REQUIRED;
}

UsbStream* CreateStream(StreamEngine* engine, ULONG direction, const USBD_PIPE_INFORMATION& pipe) {
    auto* stream = static_cast<UsbStream*>(ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(UsbStream), kStreamTag));
    if (stream == nullptr) return nullptr;
    std::memset(static_cast<void*>(stream), 0, sizeof *stream);
    stream->engine = engine;
    stream->direction = direction;
    stream->pipe = pipe;
    KeInitializeEvent(&stream->idle, NotificationEvent, FALSE);
    return stream;
}

void FreeStream(UsbStream* stream) {
    for (ULONG i = 0; i < stream->transferCount; ++i) {
        IsoTransfer* t = stream->transfers[i];
        std::memset(t->buffer, 0, kTransferBytes);
        ExFreePoolWithTag(t->urb, kStreamTag);
        ExFreePoolWithTag(t, kStreamTag);
    }
    ExFreePoolWithTag(stream, kStreamTag);
}

[[nodiscard]] NTSTATUS SubmitStreamTransfers(StreamEngine* engine, UsbStream* stream, ULONG count) {
    ULONG direction = stream->direction;
    NTSTATUS result = STATUS_SUCCESS;
    KSPIN_LOCK* lock = direction == pellor::DIR_CAPTURE ? &engine->captureLock : &engine->playbackLock;
    for (ULONG slot = 0; slot < count; ++slot) {
        auto* t = static_cast<IsoTransfer*>(ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(IsoTransfer), kStreamTag));
        auto* urb = static_cast<URB*>(ExAllocatePoolWithTag(NonPagedPoolNx, GET_ISO_URB_SIZE(kPacketsPerTransfer), kStreamTag));
        IRP*& irp = engine->irps[direction][slot];
        if (irp == nullptr) irp = IoAllocateIrp(static_cast<CCHAR>(engine->lowerDevice->StackSize + 1), FALSE);
        if (t == nullptr || urb == nullptr || irp == nullptr) {
            if (t != nullptr) ExFreePoolWithTag(t, kStreamTag);
            if (urb != nullptr) ExFreePoolWithTag(urb, kStreamTag);
            return STATUS_INSUFFICIENT_RESOURCES;
        }
        std::memset(t, 0, sizeof *t);
        t->slot = slot;
        t->irp = irp;
        t->urb = urb;
        t->buffer = engine->transferBuffers[direction][slot];
        t->stream = stream;
        KIRQL irql;
        KeAcquireSpinLock(lock, &irql);  // earlier slots may already be completing
        PrepareIsoTransfer(engine, t);
        KeReleaseSpinLock(lock, irql);
        stream->transfers[stream->transferCount++] = t;
        InterlockedIncrement(&stream->outstanding);
        NTSTATUS sent = SendTransfer(engine, t);
        if (!NT_SUCCESS(sent)) result = sent;
    }
    return result;
}

// Starts one direction on its reset pipe: stream, transfers. Null when it could not run.
[[nodiscard]] NTSTATUS StartStream(StreamEngine* engine, ULONG direction, const USBD_PIPE_INFORMATION& pipe, ULONG transfers,
                     UsbStream** started) {
    StoreShared(*started, static_cast<UsbStream*>(nullptr));
    UsbStream* stream = CreateStream(engine, direction, pipe);
    if (stream == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    NTSTATUS status = SubmitStreamTransfers(engine, stream, transfers);
    if (!NT_SUCCESS(status) || stream->outstanding == 0) {
        StopUsbStream(engine, stream);
        return status;
    }
    StoreShared(*started, stream);  // the other direction's completions may be reading it
    return STATUS_SUCCESS;
}

}  // namespace

NTSTATUS StartUsbStreams(StreamEngine* engine) {
    if (engine->captureStream != nullptr || engine->playbackStream != nullptr) {
        engine->streaming = TRUE;
        return STATUS_INVALID_PARAMETER;
    }
    StoreShared(engine->stopping, BOOLEAN{FALSE});
    engine->streaming = FALSE;
    engine->capturePeriodReady = FALSE;
    engine->playbackPeriodNeeded = FALSE;
    engine->captureFill = 0;
    std::memset(engine->captureHeldAtStart, 0, sizeof engine->captureHeldAtStart);
    engine->captureStarting = TRUE;
    engine->playbackPos = 0;
    // Both streams number their periods from here; the ASIO client, if it runs, starts again
    // at the next capture period.
    engine->mixDebt = 0;
    engine->capturePeriodsDelivered = 0;
    engine->periodsMixed = 0;
    engine->capturePackets = 0;
    engine->captureStreamFrames = 0;
    engine->captureSquared = FALSE;
    engine->captureSquareExcess = 0;
    engine->playbackStarting = TRUE;
    StoreShared(engine->playbackFirstKnown, BOOLEAN{FALSE});
    engine->asioStartsSeen = LoadShared(engine->asioStartRequests) - 1;
    StoreShared(engine->asioFirstMix, kNoAsioMix);
    engine->status->asioHeartbeat = 0;
    ZeroMeters(engine);

    const USBD_PIPE_INFORMATION* capture;
    const USBD_PIPE_INFORMATION* playback;
    ChoosePipes(engine, &capture, &playback);
    // Both pipes are reset before either stream is sent, so that the two start in the same bus
    // frame: a reset between them could push playback a frame later, and the capture periods
    // would fall a millisecond later against the playback ones (the round trip with them).
    // A reset the device refused leaves the pipe usable (its FIFO may hold older frames); one it
    // never answered means it does not answer at all, and no stream is started on it.
    for (const USBD_PIPE_INFORMATION* pipe : {capture, playback}) {
        if (pipe == nullptr) continue;
        NTSTATUS reset = ResetPipe(engine, *pipe);
        if (reset == STATUS_IO_TIMEOUT) return reset;
        LogIfFailed(reset, "ResetPipe");
    }
    if (capture != nullptr) {
        NTSTATUS status = StartStream(engine, pellor::DIR_CAPTURE, *capture, kCaptureTransfers, &engine->captureStream);
        if (engine->captureStream == nullptr) return status;
        StoreShared(engine->captureAlive, BOOLEAN{TRUE});
    }
    if (playback != nullptr) {
        NTSTATUS status =
            StartStream(engine, pellor::DIR_PLAYBACK, *playback, std::min<ULONG>(engine->mixer.usbBufferCount, kMaxTransfers),
                        &engine->playbackStream);
        if (!NT_SUCCESS(status)) return status;
        if (engine->playbackStream != nullptr) {
            StoreShared(engine->playbackAlive, BOOLEAN{TRUE});
            engine->streaming = TRUE;
        }
    } else if (capture != nullptr) {
        engine->streaming = TRUE;
    }
    if (capture == nullptr && playback == nullptr) {
        StopStreaming(engine);
        return STATUS_INVALID_PARAMETER;
    }
    return STATUS_SUCCESS;
}

void StopUsbStream(StreamEngine* engine, UsbStream* stream) {
    StoreShared(engine->stopping, BOOLEAN{TRUE});
    // No fixed pause after cancelling: the wait below ends as soon as the stack has given every
    // transfer back, so a restart (a rate change) leaves the outputs silent no longer than needed.
    for (ULONG i = 0; i < stream->transferCount; ++i) IoCancelIrp(stream->transfers[i]->irp);
    LARGE_INTEGER slice;
    slice.QuadPart = -static_cast<LONGLONG>(kWaitSliceMs) * 10 * 1000;
    for (ULONG waited = 0; LoadShared(stream->outstanding) > 0; ++waited) {
        // The records stay until the USB stack has given back every transfer.
        if (KeWaitForSingleObject(&stream->idle, Executive, KernelMode, FALSE, &slice) == STATUS_TIMEOUT &&
            waited == kPatientSlices)
            CORE_LOG("StopUsbStream: %d transfers still in the USB stack\n", static_cast<int>(stream->outstanding));
    }
    KeClearEvent(&stream->idle);
    FreeStream(stream);
}

void SignalAsioPeriod(StreamEngine* engine, ULONG frames) {
    pellor::SharedStatus* status = engine->status;
    if (AnyAsioChannelOn(engine)) {
        if (ChannelMaskOf(engine, pellor::CLIENT_ASIO, pellor::DIR_CAPTURE) != 0) status->asioFrameCount = 0;
        else status->asioFrameCount += frames;
        SignalEventSlot(engine->core, pellor::EVENT_ASIO_PERIOD);
    }
    if (status->asioHeartbeat > 0) --status->asioHeartbeat;
}

}  // namespace core
