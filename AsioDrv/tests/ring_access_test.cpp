// The driver's ring copies at the edges: full, wrapped, and a layout that must be refused.
#include <gtest/gtest.h>

#include <vector>

#include "AsioDrv/ring_access.h"

namespace {

using asiodrv::kRingBytes;
using asiodrv::kRingCapacityFrames;

// The constructor runs ringInit, so each test starts with an empty ring. The 64 bytes behind the
// ring keep 0xEE unless something writes past its data.
struct RingMemory {
    RingMemory() : bytes(kRingBytes + 64, 0xEE) { asiodrv::ringInit(ring(), kRingCapacityFrames); }
    pellor::SharedRing* ring() { return reinterpret_cast<pellor::SharedRing*>(bytes.data()); }
    int32_t* data() { return reinterpret_cast<int32_t*>(bytes.data() + pellor::kSharedRingDataOffset); }
    alignas(8) std::vector<uint8_t> bytes;
};

// Each value is one above the last, so a sample in the wrong slot can be told by its number.
std::vector<int32_t> Counting(uint32_t frames, int32_t first) {
    std::vector<int32_t> samples(frames);
    for (uint32_t i = 0; i < frames; ++i) samples[i] = first + static_cast<int32_t>(i);
    return samples;
}

TEST(RingAccess, InitialisesTheHeaderTheCoreChecksAndZeroesOnlyItsData) {
    RingMemory memory;
    const pellor::SharedRing& r = *memory.ring();
    EXPECT_EQ(r.capacity, 16384u);
    // Indices run over twice the capacity, 2 * 16384 - 1 = 32767, so a full ring (distance 16384)
    // differs from an empty one (distance 0). The slot mask then folds an index onto the 16384
    // data slots.
    EXPECT_EQ(r.indexMask, 32767u);
    EXPECT_EQ(r.slotMask, 16383u);
    EXPECT_EQ(r.elementBytes, 4u);
    EXPECT_EQ(r.dataOffset, 40u);
    EXPECT_EQ(r.writeIndex | r.readIndex | r.pendingRead, 0u);
    EXPECT_EQ(r.dataAddress, reinterpret_cast<uint64_t>(memory.data()));
    EXPECT_EQ(memory.data()[kRingCapacityFrames - 1], 0);
    EXPECT_EQ(memory.bytes[kRingBytes], 0xEE) << "nothing past the ring's data";
}

TEST(RingAccess, RefusesACapacityThatIsNotAPowerOfTwoAndWritesNothing) {
    RingMemory memory;
    // The 7 is a marker that would be lost if ringInit cleared the header before it checked the
    // capacity.
    memory.ring()->writeIndex = 7;
    EXPECT_EQ(asiodrv::ringInit(memory.ring(), 3000), -1);
    EXPECT_EQ(memory.ring()->writeIndex, 7u);
    EXPECT_EQ(memory.ring()->capacity, kRingCapacityFrames);
}

TEST(RingAccess, AFullRingTakesOnlyWhatFits) {
    RingMemory memory;
    // The read index is still 0, so 16380 frames count as unread and 4 of the 16384 are free.
    memory.ring()->writeIndex = 16380;
    EXPECT_EQ(asiodrv::ringFill(memory.ring()), 16380u);
    const auto samples = Counting(64, 1);
    EXPECT_EQ(asiodrv::ringWrite(memory.ring(), samples.data(), 64), 4u);
    EXPECT_EQ(memory.ring()->writeIndex, 16384u);
    EXPECT_EQ(asiodrv::ringFill(memory.ring()), kRingCapacityFrames) << "full and empty differ";
    // Samples 1 to 4 go to slots 16380 to 16383. A fifth would land in slot 0, which still counts
    // as unread.
    EXPECT_EQ(memory.data()[16383], 4);
    EXPECT_EQ(memory.data()[0], 0) << "no wrap onto unread data";
}

TEST(RingAccess, WrappedIndicesCopyBothSpansInOrder) {
    RingMemory memory;
    pellor::SharedRing* r = memory.ring();
    // Write 16 frames across the end of the data: 8 at the end, 8 at the start.
    r->writeIndex = r->readIndex = 32760;
    // Index 32760 masks to slot 16376, so 100 to 107 fill slots 16376 to 16383 and 108 to 115 fill
    // slots 0 to 7. The write index becomes 32776 and wraps at 32768 to 8.
    const auto samples = Counting(16, 100);
    ASSERT_EQ(asiodrv::ringWrite(r, samples.data(), 16), 16u);
    EXPECT_EQ(r->writeIndex, 8u);
    EXPECT_EQ(asiodrv::ringFill(r), 16u);
    EXPECT_EQ(memory.data()[16376], 100);
    EXPECT_EQ(memory.data()[7], 115);

    // The -1 values mark what ringRead must leave alone when 20 frames are asked for and 16 are
    // there.
    std::vector<int32_t> out(20, -1);
    EXPECT_EQ(asiodrv::ringRead(r, out.data(), 20), 16u) << "a short ring gives what it holds";
    EXPECT_EQ(std::vector<int32_t>(out.begin(), out.begin() + 16), samples);
    EXPECT_EQ(out[16], -1) << "the rest of the half stays as it was";
    EXPECT_EQ(r->readIndex, 8u);
    EXPECT_EQ(asiodrv::ringFill(r), 0u);
}

TEST(RingAccess, ResetEmptiesTheRing) {
    RingMemory memory;
    memory.ring()->writeIndex = 300;
    memory.ring()->readIndex = 100;
    asiodrv::ringReset(memory.ring());
    EXPECT_EQ(asiodrv::ringFill(memory.ring()), 0u);
    // The index is checked as well, because a fill of 0 could also come from moving one index up
    // to the other.
    EXPECT_EQ(memory.ring()->writeIndex, 0u);
}

}  // namespace
