/*
 * Sorts frame times into logarithmic buckets, so that a percentile comes from counting up through
 * them.
 */
#include "drive/frame_times.h"

#include <algorithm>
#include <cmath>

namespace drive {

std::size_t FrameTimes::bucketOf(double ms) {
    // Written negated so that NaN also lands in bucket 0.
    if (!(ms > kFirstMs)) return 0;
    auto b = static_cast<std::size_t>(std::ceil(std::log(ms / kFirstMs) / std::log(kGrowth)));
    return std::min(b, kBuckets - 1);
}

double FrameTimes::upperEdge(std::size_t bucket) { return kFirstMs * std::pow(kGrowth, static_cast<double>(bucket)); }

void FrameTimes::add(double ms) {
    if (!std::isfinite(ms) || ms < 0) ms = 0;
    ++buckets_[bucketOf(ms)];
    ++count_;
    sum_ += ms;
    max_ = std::max(max_, ms);
}

double FrameTimes::p99() const {
    if (count_ == 0) return 0;
    // With 250 frames the rank is ceil(247.5) = 248, and the loop stops at the bucket holding the
    // 248th shortest time.
    auto rank = static_cast<uint64_t>(std::ceil(0.99 * static_cast<double>(count_)));
    rank = std::max<uint64_t>(rank, 1);
    uint64_t seen = 0;
    for (std::size_t b = 0; b < kBuckets; ++b) {
        seen += buckets_[b];
        if (seen >= rank) return std::min(upperEdge(b), max_);
    }
    return max_;
}

}  // namespace drive
