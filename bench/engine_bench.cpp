// The streaming engine's cost, as ratios measured side by side in one run:
//  - the completion routines' data work for one millisecond at 192000 Hz with every channel of
//    the endpoint and ASIO clients running, against a memcpy of the same bytes and against a copy
//    of them through the 128-bit registers;
//  - a full-duplex run of the whole simulated machine at 48000 Hz, as simulated time per wall
//    time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "USBCoreDrv/control/core_link.h"
#include "USBCoreDrv/core/core_object.h"
#include "USBCoreDrv/engine/engine_internal.h"
#include "USBCoreDrv/shared_memory/ring_access.h"
#include "bench/ratio_reporter.h"
#include "platform/usb/usbd_helpers.h"

namespace {

using namespace core;
using namespace pellor;

constexpr uint32_t kRate = 192000;
constexpr uint32_t kPeriod = 256;
constexpr uint32_t kFramesPerMs = kRate / 1000;
constexpr uint32_t kRingFrames = 4096;
constexpr size_t kAsioRingBytes = sizeof(SharedRing) + kRingFrames * 4;

// An engine with the endpoint's interleaved rings and the ASIO driver's mono rings attached,
// every channel of both clients running, the meters on, and no device: the data steps are
// driven by hand.
struct EngineBench {
    EngineBench() {
        core.fdo = &fdo;
        core.status = &status;
        if (!NT_SUCCESS(CreateStreamEngine(&core, &engine))) std::abort();
        core.engine = engine;
        engine->sampleRate = status.sampleRate = kRate;
        engine->periodFrames = status.bufferFrames = kPeriod;
        status.metersEnabled = 1;
        if (!NT_SUCCESS(ConfigureEngine(engine))) std::abort();
        // The ASIO rings lie in one shared block, as the core checks every ring against it.
        asioBlock.assign(2 * kChannelsPerClient * kAsioRingBytes, 0);
        engine->asioBlock = asioBlock.data();
        engine->asioBlockBytes = asioBlock.size();
        for (uint32_t dir = 0; dir < 2; ++dir) {
            endpointData[dir].assign(kRingFrames * kChannelsPerClient, 0x10000);
            InitRing(&endpointRing[dir], kRingFrames, 4 * kChannelsPerClient, endpointData[dir].data(), kChannelsPerClient);
            for (uint32_t ch = 0; ch < kChannelsPerClient; ++ch) {
                engine->clientRings[dir][ch] = &endpointRing[dir];
                auto* ring = reinterpret_cast<SharedRing*>(asioBlock.data() + (dir * kChannelsPerClient + ch) * kAsioRingBytes);
                *ring = SharedRing{kRingFrames, 0, 0, 2 * kRingFrames - 1, kRingFrames - 1, 4, sizeof(SharedRing), 0, 0};
                engine->asioRings[dir][ch] = ring;
            }
            engine->channelMask[CLIENT_ENDPOINT][dir] = 0x3F;
            engine->channelMask[CLIENT_ASIO][dir] = 0x3F;
        }
        transferUrb.resize(GET_ISO_URB_SIZE(kPacketsPerTransfer));
        transferBuffer.resize(kTransferBytes);
        stream.engine = engine;
        transfer.urb = reinterpret_cast<URB*>(transferUrb.data());
        transfer.buffer = transferBuffer.data();
        transfer.stream = &stream;
        // The meters are taken only while a stream runs: the engine must see one of each.
        engine->captureStream = engine->playbackStream = &stream;
    }
    ~EngineBench() {
        engine->captureStream = engine->playbackStream = nullptr;  // not the engine's to stop
        DestroyStreamEngine(engine);
    }

    // A few milliseconds cross periods' ends both ways, so every ring of both clients must move;
    // a ring the core refused would make the figure measure less than it claims.
    void checkEveryRingMoves() {
        bool captured = false, played = false;
        std::vector<bool> asio_moved(2 * kChannelsPerClient, false);
        for (int ms = 0; ms < 4; ++ms) {
            millisecond();
            captured = captured || endpointRing[DIR_CAPTURE].writeIndex != 0;
            played = played || endpointRing[DIR_PLAYBACK].readIndex != 0;
            for (uint32_t ch = 0; ch < kChannelsPerClient; ++ch) {
                if (engine->asioRings[DIR_CAPTURE][ch]->writeIndex != 0) asio_moved[ch] = true;
                if (engine->asioRings[DIR_PLAYBACK][ch]->readIndex != 0) asio_moved[kChannelsPerClient + ch] = true;
            }
        }
        bool all = captured && played;
        for (bool moved : asio_moved) all = all && moved;
        if (!all) {
            std::fprintf(stderr, "engine_bench: a client ring did not move; the bench would not measure every channel\n");
            std::exit(1);
        }
    }

    // One millisecond: a full capture transfer unpacked and delivered, playback mixed and packed.
    void millisecond() {
        for (uint32_t dir = 0; dir < 2; ++dir) {
            endpointRing[dir].readIndex = 0;
            endpointRing[dir].writeIndex = dir == DIR_PLAYBACK ? kRingFrames : 0;
            for (SharedRing* ring : engine->asioRings[dir]) {
                ring->readIndex = 0;
                ring->writeIndex = dir == DIR_PLAYBACK ? kRingFrames : 0;
            }
        }
        auto& iso = transfer.urb->UrbIsochronousTransfer;
        iso.NumberOfPackets = kPacketsPerTransfer;
        for (uint32_t i = 0; i < kPacketsPerTransfer; ++i) iso.IsoPacket[i].Length = kFramesPerMs / 8 * kUsbBytesPerFrame;
        stream.direction = DIR_CAPTURE;
        UnpackCapture(engine, &transfer);
        ClientRing& periods = engine->capturePeriods.ring;
        while (ReadView(periods, 1).total() > 0) {
            DeliverCapturePeriod(engine, reinterpret_cast<const int32_t*>(
                                             Element(engine->capturePeriods.storage, periods.elementBytes, periods.readIndex, periods.slotMask)));
            CommitRead(periods, 1);
        }
        stream.direction = DIR_PLAYBACK;
        transfer.frames = kFramesPerMs;
        transfer.nextFrames = kFramesPerMs;
        // A period is mixed when the last transfer asked for one, as the playback completion
        // does (a millisecond is less than a period): three periods every four milliseconds.
        if (engine->playbackPeriodNeeded || ReadView(engine->playbackPeriods.ring, 1).total() == 0) {
            MixPlaybackPeriod(engine);
            engine->playbackPeriodNeeded = FALSE;
        }
        PackPlayback(engine, &transfer);
        ULONG ignored;
        while (PopPacketFrames(engine, &ignored)) {}
    }

    // What one millisecond moves: wire bytes both ways, the period rings, every client sample.
    static size_t bytesPerMillisecond() {
        size_t per_frame = 2 * (kUsbBytesPerFrame + kPeriodBytesPerFrame + 2 * kChannelsPerClient * 4);
        return kFramesPerMs * per_frame;
    }

    machine::SimulatedScheduler sim{1};
    FdoExtension fdo{};
    CoreObject core{};
    SharedStatus status{};
    StreamEngine* engine = nullptr;
    std::vector<int32_t> endpointData[2];
    ClientRing endpointRing[2];
    std::vector<uint8_t> asioBlock;
    std::vector<uint8_t> transferUrb;
    std::vector<uint8_t> transferBuffer;
    UsbStream stream{};
    IsoTransfer transfer{};
};

void CompletionWork192k(benchmark::State& state) {
    EngineBench bench;
    bench.checkEveryRingMoves();
    for (auto _ : state) {
        bench.millisecond();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(EngineBench::bytesPerMillisecond()));
}
BENCHMARK(CompletionWork192k);

void MemcpyOfTheSameBytes(benchmark::State& state) {
    std::vector<uint8_t> from(EngineBench::bytesPerMillisecond(), 1), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(from.size()));
}
BENCHMARK(MemcpyOfTheSameBytes);

// The same bytes copied through the 128-bit registers, the widest a completion routine may use
// without saving the processor's extended state: every byte of the engine's work passes through
// them, so this copy is the floor of that work on this machine.
#if defined(__SSE2__)
[[gnu::noinline]] void CopyThrough128BitRegisters(uint8_t* to, const uint8_t* from, size_t bytes) {
    size_t at = 0;
    for (; at + 64 <= bytes; at += 64) {
        __m128i block[4];
        for (size_t i = 0; i < 4; ++i) block[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at + 16 * i));
        for (size_t i = 0; i < 4; ++i) _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at + 16 * i), block[i]);
    }
    std::memcpy(to + at, from + at, bytes - at);
}

void Copy128OfTheSameBytes(benchmark::State& state) {
    std::vector<uint8_t> from(EngineBench::bytesPerMillisecond(), 1), to(from.size());
    for (auto _ : state) {
        CopyThrough128BitRegisters(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(from.size()));
}
BENCHMARK(Copy128OfTheSameBytes);
#endif

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("data path loops: %s\n", core::ChooseSampleBlocks().name);
    bench::RatioReporter reporter({{"completion work / memcpy of the same bytes", "CompletionWork192k", "MemcpyOfTheSameBytes"},
                                   {"completion work / 128-bit copy of the same bytes", "CompletionWork192k", "Copy128OfTheSameBytes"},
                                   {"128-bit copy / memcpy of the same bytes", "Copy128OfTheSameBytes", "MemcpyOfTheSameBytes"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const double ns = reporter.cpuNs("CompletionWork192k"); ns > 0)
        std::printf("completion work per ms at 192 kHz: %.3f us (%.3f%% of the millisecond)\n", ns / 1000, ns / 1e4);
    benchmark::Shutdown();
    return 0;
}
