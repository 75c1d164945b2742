// Every build of the data path's loops against the per-sample forms, over random samples (with
// the extremes that clip), odd lengths and every lane layout; the samples around each
// destination keep a fill pattern, so nothing outside it is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "USBCoreDrv/engine/sample_blocks.h"
#include "USBCoreDrv/engine/sample_format.h"

namespace core {
namespace {

constexpr int32_t kFill = static_cast<int32_t>(0xA5A5A5A5);
constexpr uint64_t kSeed = 16;

std::vector<const SampleBlocks*> Builds() {
    std::vector<const SampleBlocks*> builds{&PortableSampleBlocks()};
    if (const SampleBlocks* shuffle = ShuffleSampleBlocks()) builds.push_back(shuffle);
    return builds;
}

// Random samples, one in four at or next to a limit so that sums clip.
std::vector<int32_t> RandomSamples(std::mt19937_64& random, size_t count) {
    std::vector<int32_t> samples(count);
    for (int32_t& s : samples) {
        switch (random() % 8) {
        case 0: s = INT32_MAX - static_cast<int32_t>(random() % 256); break;
        case 1: s = INT32_MIN + static_cast<int32_t>(random() % 256); break;
        default: s = static_cast<int32_t>(random());
        }
    }
    return samples;
}

TEST(SampleBlocks, WideningAndNarrowingMatchTheWireFormPerSample) {
    std::mt19937_64 random(kSeed);
    for (const SampleBlocks* blocks : Builds()) {
        for (size_t count = 0; count <= 70; ++count) {
            std::vector<uint8_t> wire(3 * count);
            for (uint8_t& b : wire) b = static_cast<uint8_t>(random());
            std::vector<int32_t> wide(count + 8, kFill);
            blocks->widen(wire.data(), wide.data() + 4, count);
            for (size_t s = 0; s < count; ++s)
                ASSERT_EQ(wide[4 + s], WireToSample(&wire[3 * s])) << blocks->name << " count " << count << " sample " << s << " seed " << kSeed;
            for (size_t s : {0, 1, 2, 3}) ASSERT_EQ(wide[s], kFill) << blocks->name;
            for (size_t s = count + 4; s < wide.size(); ++s) ASSERT_EQ(wide[s], kFill) << blocks->name << " count " << count;

            std::vector<int32_t> samples = RandomSamples(random, count);
            std::vector<uint8_t> narrow(3 * count + 16, 0xA5), expected(narrow);
            blocks->narrow(samples.data(), narrow.data() + 8, count);
            for (size_t s = 0; s < count; ++s) SampleToWire(samples[s], &expected[8 + 3 * s]);
            ASSERT_EQ(narrow, expected) << blocks->name << " count " << count << " seed " << kSeed;
        }
    }
}

TEST(SampleBlocks, ColumnCopiesAndClippedAddsMatchPerSampleForEveryStride) {
    struct Strides {
        uint32_t to, from;
    };
    const Strides cases[] = {{1, 1}, {1, 4}, {4, 1}, {2, 4}, {4, 2}, {6, 4}, {4, 6}, {3, 5}, {4, 4}};
    std::mt19937_64 random(kSeed);
    for (const SampleBlocks* blocks : Builds()) {
        for (const Strides& c : cases) {
            for (size_t frames : {0, 1, 3, 7, 16, 33, 256}) {
                std::vector<int32_t> from = RandomSamples(random, frames * c.from + 1);
                // The column starts after two guard samples; between its samples the fill.
                std::vector<int32_t> before(2 + frames * c.to + 2, kFill);
                std::vector<int32_t> column_samples = RandomSamples(random, frames);
                for (size_t f = 0; f < frames; ++f) before[2 + f * c.to] = column_samples[f];
                for (bool add : {false, true}) {
                    std::vector<int32_t> to = before, expected = before;
                    (add ? blocks->add : blocks->copy)({to.data() + 2, c.to}, {from.data(), c.from}, frames);
                    for (size_t f = 0; f < frames; ++f) {
                        int32_t& out = expected[2 + f * c.to];
                        out = add ? SaturatingAdd(out, from[f * c.from]) : from[f * c.from];
                    }
                    ASSERT_EQ(to, expected) << blocks->name << (add ? " add" : " copy") << " strides " << c.to << "/" << c.from
                                            << " frames " << frames << " seed " << kSeed;
                }
            }
        }
    }
}

TEST(SampleBlocks, FourLanesMoveAsOneLaneAfterAnotherWouldInEveryLayout) {
    // Where each lane k lies in a scratch buffer: offset of its first sample and its stride;
    // -1: no lane. Overlapping lanes must end as if written in lane order.
    struct Layout {
        const char* name;
        int offset[4];
        uint32_t stride;
    };
    const Layout layouts[] = {
        {"four mono rings", {0, 700, 1400, 2100}, 1},
        {"four adjacent columns of a six-channel ring", {0, 1, 2, 3}, 6},
        {"two stereo rings", {0, 1, 1000, 1001}, 2},
        {"a four-channel ring", {0, 1, 2, 3}, 4},
        {"columns in another order", {3, 2, 1, 0}, 6},
        {"lanes 1 and 3 missing", {0, -1, 700, -1}, 1},
        {"overlapping mono rings", {0, 5, 1400, 2100}, 1},
        {"both pairs in the same stereo columns", {0, 1, 0, 1}, 2},
    };
    std::mt19937_64 random(kSeed);
    for (const SampleBlocks* blocks : Builds()) {
        for (const Layout& layout : layouts) {
            for (size_t frames : {0, 1, 5, 64, 67}) {
                const size_t buffer_samples = 3000;
                std::vector<int32_t> period = RandomSamples(random, 4 * frames);
                std::vector<int32_t> scratch = RandomSamples(random, buffer_samples);
                auto lanes_over = [&](std::vector<int32_t>& buffer) {
                    Lanes lanes{};
                    for (size_t k = 0; k < 4; ++k)
                        if (layout.offset[k] >= 0) lanes.lane[k] = {buffer.data() + layout.offset[k], layout.stride};
                    return lanes;
                };
                // Out to the lanes.
                std::vector<int32_t> out = scratch, expected = scratch;
                blocks->deinterleave(period.data(), lanes_over(out), frames);
                Lanes reference = lanes_over(expected);
                for (size_t k = 0; k < 4; ++k)
                    for (size_t f = 0; reference.lane[k].samples != nullptr && f < frames; ++f)
                        reference.lane[k].samples[f * layout.stride] = period[4 * f + k];
                ASSERT_EQ(out, expected) << blocks->name << ": " << layout.name << ", frames " << frames << " seed " << kSeed;

                // In from the lanes, copied and added.
                for (bool add : {false, true}) {
                    std::vector<int32_t> in = period, want = period;
                    Lanes from = lanes_over(scratch);
                    ConstLanes source{};
                    for (size_t k = 0; k < 4; ++k) source.lane[k] = {from.lane[k].samples, from.lane[k].stride};
                    (add ? blocks->interleaveAdd : blocks->interleave)(in.data(), source, frames);
                    for (size_t k = 0; k < 4; ++k)
                        for (size_t f = 0; source.lane[k].samples != nullptr && f < frames; ++f) {
                            int32_t sample = source.lane[k].samples[f * layout.stride];
                            want[4 * f + k] = add ? SaturatingAdd(want[4 * f + k], sample) : sample;
                        }
                    ASSERT_EQ(in, want) << blocks->name << (add ? " add: " : " copy: ") << layout.name << ", frames " << frames
                                        << " seed " << kSeed;
                }
            }
        }
    }
}

TEST(SampleBlocks, PeaksAreTheLargestMeterLevelOfEachColumn) {
    std::mt19937_64 random(kSeed);
    for (const SampleBlocks* blocks : Builds()) {
        for (size_t frames : {0, 1, 7, 256, 259}) {
            std::vector<int32_t> period = RandomSamples(random, 4 * frames);
            for (int32_t& s : period) s >>= random() % 31;  // quiet and loud samples, both signs
            uint8_t peak[4];
            blocks->peaks(period.data(), frames, peak);
            for (size_t c = 0; c < 4; ++c) {
                uint8_t expected = 0;
                for (size_t f = 0; f < frames; ++f) expected = std::max(expected, MeterLevel(period[4 * f + c]));
                ASSERT_EQ(peak[c], expected) << blocks->name << " column " << c << " frames " << frames << " seed " << kSeed;
            }
        }
    }
}

}  // namespace
}  // namespace core
