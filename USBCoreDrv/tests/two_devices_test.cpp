// One ASIO host on two devices, as the ASIO driver drives them: one shared block, rings
// attached through each device's handle. Freeing or replacing the block through either device
// detaches its rings from both engines; removing one device leaves the other's rings alone.
// Each case runs over many seeds on two modelled processors; PELLOR_SEED replays one.
#include <cstdlib>
#include <string>

#include "USBCoreDrv/tests/asio_fixture.h"

namespace core {
namespace {

using namespace pellor;

constexpr uint64_t kSeeds = 8;
constexpr uint64_t kKey = 0x5EED;
constexpr uint32_t kRingFrames = 4096;
constexpr size_t kRingSpan = sizeof(SharedRing) + kRingFrames * 4 + 24;  // keeps the next header aligned

class TwoDevices : public MachineFixture {
protected:
    template <typename Body>
    void forEachSeed(Body body) {
        const char* processors = std::getenv("PELLOR_PROCESSORS");
        const std::string kept = processors != nullptr ? processors : "";
        setenv("PELLOR_PROCESSORS", "2", 1);
        const uint64_t first = TestSeed(1);
        const uint64_t count = std::getenv("PELLOR_SEED") != nullptr ? 1 : kSeeds;
        for (uint64_t seed = first; seed < first + count && !HasFatalFailure(); ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " (PELLOR_SEED=" + std::to_string(seed) + " replays it)");
            boot(seed, 2);
            machine().plug(0);
            machine().plug(1);
            ASSERT_NE(fdo(0), nullptr);
            ASSERT_NE(fdo(1), nullptr);
            body();
            machine().unplug(0);
            machine().unplug(1);
        }
        if (processors != nullptr) setenv("PELLOR_PROCESSORS", kept.c_str(), 1);
        else unsetenv("PELLOR_PROCESSORS");
    }
    StreamEngine* engine(size_t port) { return fdo(port)->core->engine; }
    bool anyAsioRing(size_t port) {
        for (auto& direction : engine(port)->asioRings)
            for (SharedRing* ring : direction)
                if (ring != nullptr) return true;
        return false;
    }
    // Opens both devices, allocates the block through the first and attaches a capture ring
    // through each; both run.
    void attachOnBoth(AsioHost& host, uint8_t** view, SharedRing* rings[2]) {
        ASSERT_EQ(host.openWith(GENERIC_READ | GENERIC_WRITE, 0), STATUS_SUCCESS);
        ASSERT_EQ(host.openWith(GENERIC_READ | GENERIC_WRITE, 1), STATUS_SUCCESS);
        host.use(0);
        ASSERT_EQ(host.allocate(1 << 20, kKey, view), STATUS_SUCCESS);
        for (size_t device = 0; device < 2; ++device) {
            host.use(device);
            rings[device] = AsioHost::layOutRing(*view, device * kRingSpan, kRingFrames);
            ASSERT_EQ(host.attach(DIR_CAPTURE, 0, rings[device], kKey), STATUS_SUCCESS);
            ASSERT_EQ(host.switchChannels(0, 1, true), STATUS_SUCCESS);
        }
        machine().scheduler().runFor(machine::Milliseconds(20));
        for (size_t device = 0; device < 2; ++device) {
            nt::ProcessScope in_host(host.process());
            EXPECT_NE(std::atomic_ref<uint32_t>(rings[device]->writeIndex).load(), 0u) << "device " << device;
        }
    }
};

// Freed through the device that did not allocate it, the block's rings go from both engines;
// no completion writes into the freed pages, nor into a new block that reuses them.
TEST_F(TwoDevices, FreeingTheBlockThroughEitherDeviceDetachesItsRingsFromBoth) {
    forEachSeed([&] {
        for (size_t through : {size_t{1}, size_t{0}}) {
            SCOPED_TRACE("freed through device " + std::to_string(through));
            AsioHost host("asio host");
            uint8_t* view = nullptr;
            SharedRing* rings[2];
            attachOnBoth(host, &view, rings);
            host.use(through);
            uint8_t* none;
            auto& sim = machine().scheduler();
            NTSTATUS freed = STATUS_PENDING;
            // The free races the completions on the other processor.
            auto freeing = sim.spawn("free", [&] { freed = host.allocate(0, kKey, &none); });
            sim.join(freeing);
            EXPECT_EQ(freed, STATUS_SUCCESS);
            EXPECT_FALSE(anyAsioRing(0));
            EXPECT_FALSE(anyAsioRing(1));
            EXPECT_EQ(host.process().viewCount(), 0u);

            uint8_t* fresh = nullptr;
            ASSERT_EQ(host.allocate(1 << 20, kKey + 1, &fresh), STATUS_SUCCESS);
            sim.runFor(machine::Milliseconds(20));
            nt::ProcessScope in_host(host.process());
            size_t written = 0;
            for (size_t i = 0; i < 2 * kRingSpan; ++i) written += fresh[i] != 0;
            EXPECT_EQ(written, 0u);
        }
    });
}

// Replacing the block with another key through one device detaches the rings of both.
TEST_F(TwoDevices, ReplacingTheBlockDetachesItsRingsFromBoth) {
    forEachSeed([&] {
        AsioHost host("asio host");
        uint8_t* view = nullptr;
        SharedRing* rings[2];
        attachOnBoth(host, &view, rings);
        host.use(1);
        uint8_t* replaced = nullptr;
        EXPECT_EQ(host.allocate(1 << 16, kKey + 1, &replaced), STATUS_SUCCESS);
        EXPECT_FALSE(anyAsioRing(0));
        EXPECT_FALSE(anyAsioRing(1));
    });
}

// A device that goes leaves the other device's rings attached and filling.
TEST_F(TwoDevices, RemovingOneDeviceLeavesTheOthersRingsAlone) {
    forEachSeed([&] {
        AsioHost host("asio host");
        uint8_t* view = nullptr;
        SharedRing* rings[2];
        attachOnBoth(host, &view, rings);
        host.use(1);
        host.closeCurrent();
        machine().unplug(1);
        machine().scheduler().runFor(machine::Milliseconds(20));
        ASSERT_EQ(fdo(1), nullptr);
        ASSERT_TRUE(anyAsioRing(0));
        uint32_t before, after;
        {
            nt::ProcessScope in_host(host.process());
            before = std::atomic_ref<uint32_t>(rings[0]->writeIndex).load();
        }
        machine().scheduler().runFor(machine::Milliseconds(20));
        {
            nt::ProcessScope in_host(host.process());
            after = std::atomic_ref<uint32_t>(rings[0]->writeIndex).load();
        }
        EXPECT_NE(before, after);
        machine().plug(1);  // what forEachSeed expects to unplug
    });
}

}  // namespace
}  // namespace core
