// Wake-up lateness as a histogram of 1 us buckets up to 100 ms, so a run of any length records
// in fixed memory and a real-time thread only increments a counter. One thread records; read
// it after that thread has stopped recording.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace realtime {

class Lateness {
public:
    static constexpr int64_t kBucketNs = 1000;
    static constexpr size_t kBuckets = 100'000;  // 100 ms; later wake-ups go to the last bucket

    void record(int64_t late_ns) {
        late_ns = std::max<int64_t>(late_ns, 0);
        ++buckets_[std::min<size_t>(static_cast<size_t>(late_ns / kBucketNs), kBuckets - 1)];
        ++count_;
        max_ns_ = std::max(max_ns_, late_ns);
    }

    uint64_t count() const { return count_; }
    uint32_t bucket(size_t i) const { return buckets_[i]; }  // wake-ups [i, i+1) us late; the last: 100 ms or more
    int64_t maxNs() const { return max_ns_; }
    // The upper edge of the bucket holding the given fraction (0..1) of the wake-ups, in ns.
    int64_t percentileNs(double fraction) const {
        if (count_ == 0) return 0;
        auto wanted = static_cast<uint64_t>(fraction * static_cast<double>(count_));
        uint64_t seen = 0;
        for (size_t i = 0; i < kBuckets; ++i) {
            seen += buckets_[i];
            if (seen > wanted || seen == count_) return std::min<int64_t>(static_cast<int64_t>(i + 1) * kBucketNs, max_ns_);
        }
        return max_ns_;
    }

private:
    std::array<uint32_t, kBuckets> buckets_{};
    uint64_t count_ = 0;
    int64_t max_ns_ = 0;
};

}  // namespace realtime
