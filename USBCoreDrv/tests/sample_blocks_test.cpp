// Every build of the data path's loops against the per-sample forms, over random samples (with
// the extremes that clip), odd lengths and every lane layout, alone and with other sets apart or
// overlapping; the samples around each destination keep a fill pattern or their random values,
// so nothing outside it is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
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
            for (size_t s : {0u, 1u, 2u, 3u}) ASSERT_EQ(wide[s], kFill) << blocks->name;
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
            for (size_t frames : {0u, 1u, 3u, 7u, 16u, 33u, 256u}) {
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

// Where each lane k of a set lies in a scratch buffer: offset of its first sample and its
// stride; -1: no lane.
struct Layout {
    const char* name;
    int offset[4];
    uint32_t stride;
};
const Layout kLayouts[] = {
    {"four mono rings", {0, 700, 1400, 2100}, 1},
    {"four adjacent columns of a six-channel ring", {0, 1, 2, 3}, 6},
    {"two stereo rings", {0, 1, 1000, 1001}, 2},
    {"a four-channel ring", {0, 1, 2, 3}, 4},
    {"columns in another order", {3, 2, 1, 0}, 6},
    {"lanes 1 and 3 missing", {0, -1, 700, -1}, 1},
    {"overlapping mono rings", {0, 5, 1400, 2100}, 1},
    {"both pairs in the same stereo columns", {0, 1, 0, 1}, 2},
    {"no lanes", {-1, -1, -1, -1}, 1},
};

// One, two or three sets of lanes over a scratch buffer: each set a layout placed at a base
// offset, apart from the others or over them.
struct SetsCase {
    std::vector<const Layout*> layouts;
    std::vector<size_t> bases;
    std::string name() const {
        std::string text;
        for (size_t s = 0; s < layouts.size(); ++s) text += std::string(s ? " + " : "") + layouts[s]->name + " at " + std::to_string(bases[s]);
        return text;
    }
};

std::vector<SetsCase> AllSetsCases() {
    std::vector<SetsCase> cases;
    for (const Layout& a : kLayouts) {
        cases.push_back({{&a}, {0}});
        for (const Layout& b : kLayouts) {
            cases.push_back({{&a, &b}, {0, 3000}});  // apart: one pass
            cases.push_back({{&a, &b}, {0, 2}});     // over each other: the order of the writes shows
        }
    }
    cases.push_back({{&kLayouts[0], &kLayouts[1], &kLayouts[2]}, {0, 3000, 4500}});
    return cases;
}

template <typename Set>
std::vector<Set> SetsOver(const SetsCase& c, std::vector<int32_t>& buffer) {
    std::vector<Set> sets(c.layouts.size());
    for (size_t s = 0; s < sets.size(); ++s)
        for (size_t k = 0; k < 4; ++k)
            if (c.layouts[s]->offset[k] >= 0) sets[s].lane[k] = {buffer.data() + c.bases[s] + c.layouts[s]->offset[k], c.layouts[s]->stride};
    return sets;
}

uint8_t ExpectedMeter(const std::vector<int32_t>& period, size_t frames, size_t column) {
    uint8_t level = 0;
    for (size_t f = 0; f < frames; ++f) level = std::max(level, MeterLevel(period[4 * f + column]));
    return level;
}

// Out to the sets as one lane after another and one set after another would write, with the
// meters of the period; in from them as the clipped sums in set order onto zero, with their
// meters. Sets that overlap, or of shapes one pass does not serve, must come out the same.
TEST(SampleBlocks, SetsOfLanesMoveAsOneLaneAfterAnotherWouldInEveryLayout) {
    std::mt19937_64 random(kSeed);
    const std::vector<SetsCase> cases = AllSetsCases();
    for (const SampleBlocks* blocks : Builds()) {
        for (const SetsCase& c : cases) {
            for (size_t frames : {0u, 1u, 5u, 64u, 67u}) {
                const std::string where = std::string(blocks->name) + ": " + c.name() + ", frames " + std::to_string(frames) + " seed " + std::to_string(kSeed);
                std::vector<int32_t> period = RandomSamples(random, 4 * frames);
                std::vector<int32_t> scratch = RandomSamples(random, 6000);

                std::vector<int32_t> out = scratch, expected = scratch;
                std::vector<Lanes> sets = SetsOver<Lanes>(c, out), reference = SetsOver<Lanes>(c, expected);
                ColumnPeaks peaks{};
                blocks->fanOut(period.data(), sets.data(), sets.size(), frames, &peaks);
                for (const Lanes& set : reference)
                    for (size_t k = 0; k < 4; ++k)
                        for (size_t f = 0; set.lane[k].samples != nullptr && f < frames; ++f)
                            set.lane[k].samples[f * set.lane[k].stride] = period[4 * f + k];
                ASSERT_EQ(out, expected) << "fan-out, " << where;
                uint8_t meter[4];
                MeterBytes(peaks, meter);
                for (size_t k = 0; k < 4; ++k) ASSERT_EQ(meter[k], ExpectedMeter(period, frames, k)) << "fan-out meter " << k << ", " << where;

                std::vector<Lanes> from = SetsOver<Lanes>(c, scratch);
                std::vector<ConstLanes> sources(from.size());
                for (size_t s = 0; s < from.size(); ++s)
                    for (size_t k = 0; k < 4; ++k) sources[s].lane[k] = {from[s].lane[k].samples, from[s].lane[k].stride};
                std::vector<int32_t> mixed = RandomSamples(random, 4 * frames), unmetered = mixed, want(4 * frames, 0);
                ColumnPeaks mix_peaks{};
                blocks->mix(mixed.data(), sources.data(), sources.size(), frames, &mix_peaks);
                blocks->mix(unmetered.data(), sources.data(), sources.size(), frames, nullptr);
                for (const ConstLanes& set : sources)
                    for (size_t k = 0; k < 4; ++k)
                        for (size_t f = 0; set.lane[k].samples != nullptr && f < frames; ++f)
                            want[4 * f + k] = SaturatingAdd(want[4 * f + k], set.lane[k].samples[f * set.lane[k].stride]);
                ASSERT_EQ(mixed, want) << "mix, " << where;
                ASSERT_EQ(unmetered, want) << "mix without meters, " << where;
                MeterBytes(mix_peaks, meter);
                for (size_t k = 0; k < 4; ++k) ASSERT_EQ(meter[k], ExpectedMeter(want, frames, k)) << "mix meter " << k << ", " << where;
            }
        }
    }
}

// Meters taken over a period in pieces are those of the whole period.
TEST(SampleBlocks, PeaksAreTheLargestMeterLevelOfEachColumn) {
    std::mt19937_64 random(kSeed);
    for (const SampleBlocks* blocks : Builds()) {
        for (size_t frames : {0u, 1u, 7u, 256u, 259u}) {
            std::vector<int32_t> period = RandomSamples(random, 4 * frames);
            for (int32_t& s : period) s >>= random() % 31;  // quiet and loud samples, both signs
            ColumnPeaks peaks{};
            const size_t split = frames / 3;
            blocks->peaks(period.data(), split, &peaks);
            blocks->peaks(period.data() + 4 * split, frames - split, &peaks);
            uint8_t meter[4];
            MeterBytes(peaks, meter);
            for (size_t c = 0; c < 4; ++c)
                ASSERT_EQ(meter[c], ExpectedMeter(period, frames, c)) << blocks->name << " column " << c << " frames " << frames << " seed " << kSeed;
        }
    }
}

}  // namespace
}  // namespace core
