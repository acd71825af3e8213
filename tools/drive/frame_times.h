#pragma once
// The frame times that `stats` reports, kept as a summary of fixed size however long the driver runs: the
// count, sum and longest frame exactly, and a histogram of fine logarithmic buckets for the 99th percentile.

#include <array>
#include <cstdint>

namespace drive {

class FrameTimes {
public:
    void add(double ms);
    void clear() { *this = FrameTimes{}; }

    uint64_t count() const { return count_; }
    double mean() const { return count_ ? sum_ / static_cast<double>(count_) : 0; }
    double max() const { return max_; }
    /// The nearest-rank 99th percentile, to within 1 % (the top of its bucket, never past the max).
    double p99() const;

private:
    // Buckets grow by 1 % from a microsecond, which covers up to several minutes a frame.
    static constexpr double kFirstMs = 0.001;
    static constexpr double kGrowth = 1.01;
    static constexpr std::size_t kBuckets = 2048;
    static std::size_t bucketOf(double ms);
    static double upperEdge(std::size_t bucket);

    std::array<uint32_t, kBuckets> buckets_{};
    uint64_t count_ = 0;
    double sum_ = 0;
    double max_ = 0;
};

}  // namespace drive
