// What the streaming engine takes from outside each millisecond, on an engine of its own: the
// capture packets' lengths, statuses and packet count as the controller reports them (with any
// bytes in them), and the ASIO host's ring headers, rewritten between periods while the engine
// reads and writes the rings. Nothing may be touched outside the transfer buffer, the period
// rings and the shared block.
#include <cstring>
#include <vector>

#include "USBCoreDrv/core/core_object.h"
#include "USBCoreDrv/engine/engine_internal.h"
#include "fuzz/core_harness.h"
#include "platform/machine/scheduler.h"
#include "platform/usb/usbd_helpers.h"
#include "shared/rings.h"

namespace {

using namespace pellor;

constexpr size_t kBlockBytes = 16 * 1024;

struct Engine {
    Engine() {
        fdo.lowerDevice = nullptr;
        core.fdo = &fdo;
        core.status = &status;
        if (core::CreateStreamEngine(&core, &engine) != STATUS_SUCCESS) std::abort();
        core.engine = engine;
    }
    machine::SimulatedScheduler sim{3};
    core::FdoExtension fdo{};
    core::CoreObject core{};
    SharedStatus status{};
    core::StreamEngine* engine = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Engine* e = new Engine;
    core::StreamEngine* engine = e->engine;
    fuzz::Bytes in(data, size);

    engine->sampleRate = kSampleRateTable[in.u8() % std::size(kSampleRateTable)];
    engine->periodFrames = std::clamp<ULONG>(in.u16() % 2100, kBufferFramesMin, kBufferFramesMax);
    if (core::ConfigureEngine(engine) != STATUS_SUCCESS) return 0;

    // The shared block, with each channel's ring header somewhere inside it: where the driver
    // put them is its own choice; what the headers say is the host's.
    static std::vector<uint8_t> block(kBlockBytes);
    std::memset(block.data(), 0, block.size());
    engine->asioBlock = block.data();
    engine->asioBlockBytes = block.size();
    SharedRing* headers[kDirectionCount][kChannelsPerClient];
    for (ULONG d = 0; d < kDirectionCount; ++d)
        for (ULONG c = 0; c < kChannelsPerClient; ++c) {
            size_t at = (in.u16() % (kBlockBytes - sizeof(SharedRing))) & ~(alignof(SharedRing) - 1);
            headers[d][c] = reinterpret_cast<SharedRing*>(block.data() + at);
            engine->asioRings[d][c] = (in.u8() & 3) != 0 ? headers[d][c] : nullptr;
        }
    for (ULONG client = 0; client < kClientCount; ++client)
        for (ULONG d = 0; d < kDirectionCount; ++d) engine->channelMask[client][d] = 0;
    engine->channelMask[CLIENT_ASIO][DIR_PLAYBACK] = in.u8() & 0x3F;
    engine->channelMask[CLIENT_ASIO][DIR_CAPTURE] = in.u8() & 0x3F;

    std::vector<uint8_t> buffer(core::kTransferBytes);
    std::vector<uint8_t> urb_storage(GET_ISO_URB_SIZE(8));
    auto* urb = reinterpret_cast<URB*>(urb_storage.data());
    core::UsbStream stream{};
    stream.engine = engine;
    core::IsoTransfer transfer{};
    transfer.buffer = buffer.data();
    transfer.urb = urb;
    transfer.stream = &stream;

    while (!in.empty()) {
        // The host rewrites one header between two periods.
        SharedRing& header = *headers[in.u8() % kDirectionCount][in.u8() % kChannelsPerClient];
        in.take(&header, in.u8() % (sizeof header + 1));

        // A capture transfer as the controller hands it back.
        stream.direction = DIR_CAPTURE;
        std::memset(urb, 0, urb_storage.size());
        const uint8_t shape = in.u8();
        urb->UrbIsochronousTransfer.NumberOfPackets = (shape & 0x80) != 0 ? shape % 12 : 8;
        for (ULONG i = 0; i < 8; ++i) {
            urb->UrbIsochronousTransfer.IsoPacket[i].Length = in.u16() % 400;
            urb->UrbIsochronousTransfer.IsoPacket[i].Status = (in.u8() & 7) == 0 ? USBD_STATUS_XACT_ERROR : USBD_STATUS_SUCCESS;
        }
        in.take(buffer.data(), std::min<size_t>(in.u8() * 12u, buffer.size()));
        core::UnpackCapture(engine, &transfer);
        if (engine->capturePeriodReady) {
            engine->capturePeriodReady = FALSE;
            ClientRing& ring = engine->capturePeriods.ring;
            for (core::RingView ready = core::ReadView(ring, ring.capacity); ready.total() > 0;
                 ready = core::ReadView(ring, ring.capacity)) {
                auto* period = reinterpret_cast<const int32_t*>(
                    core::Element(engine->capturePeriods.storage, ring.elementBytes, ring.readIndex, ring.slotMask));
                core::DeliverCapturePeriod(engine, period);
                core::CommitRead(ring, 1);
            }
        }

        // A playback transfer prepared from what the host left in its rings.
        stream.direction = DIR_PLAYBACK;
        transfer.frames = std::min<ULONG>(engine->plannedTransferFrames, core::kTransferBytes / kUsbBytesPerFrame);
        transfer.nextFrames = transfer.frames;
        std::memset(buffer.data(), 0, buffer.size());
        core::MixPlaybackPeriod(engine);
        core::PackPlayback(engine, &transfer);
    }
    engine->asioBlock = nullptr;
    engine->asioBlockBytes = 0;
    for (auto& direction : engine->asioRings)
        for (auto*& ring : direction) ring = nullptr;
    return 0;
}
