#pragma once
// The services a host hands to the engine. Nothing in the game reaches the real clock, the environment or
// the file system by any other way, so a test or the driver can replace each of them.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {

/// The local wall clock and a monotonic clock, both in milliseconds.
class Clock {
public:
    virtual ~Clock() = default;
    /// Local wall-clock time in milliseconds since 1970-01-01 00:00 *local* time (time-zone offset applied).
    virtual int64_t localWallMs() const = 0;
    /// Milliseconds since an arbitrary start; never goes back.
    virtual int64_t monotonicMs() const = 0;
    /// Called once a frame with the frame's length; a virtual clock advances by it.
    virtual void advance(double /*seconds*/) {}
    /// Moves the wall clock only (the driver's `clock shift`); the real clock ignores it.
    virtual void shiftWall(int64_t /*ms*/) {}

    /// Whole seconds of the local wall clock.
    int64_t localWallSeconds() const { return localWallMs() / 1000; }
    /// 100-nanosecond ticks since 0001-01-01 00:00 local time, the unit of the game's saved times.
    int64_t ticksSinceYearOne() const { return (localWallMs() + kUnixEpochFromYearOneMs) * 10000; }
    /// Milliseconds since 0001-01-01 00:00 local time.
    int64_t msSinceYearOne() const { return localWallMs() + kUnixEpochFromYearOneMs; }

    static constexpr int64_t kUnixEpochFromYearOneMs = 62135596800000LL;
    /// The wall clock stays within the years 1 to 9999, where every reading above fits its 64 bits.
    static constexpr int64_t kEarliestLocalWallMs = -kUnixEpochFromYearOneMs;  // 0001-01-01T00:00:00
    static constexpr int64_t kLatestLocalWallMs = 253402300799999LL;           // 9999-12-31T23:59:59.999
    static constexpr bool isWithinRange(int64_t localWallMs) {
        return localWallMs >= kEarliestLocalWallMs && localWallMs <= kLatestLocalWallMs;
    }
};

/// The run clock: one monotonic time for everything inside a run that is neither saved nor compared with a saved
/// time (timer loops, tick gates, cool-downs, throttles). It starts at the wall clock's reading when the engine
/// starts and then moves only with the monotonic clock, so its stamps look like wall-clock times (0 still means
/// "never") while a wall clock set back or forward changes nothing.
class RunClock {
public:
    explicit RunClock(const Clock& clock)
        : clock_(&clock), startWallMs_(clock.localWallMs()), startMonotonicMs_(clock.monotonicMs()) {}
    /// Milliseconds on the local wall clock's scale (since 1970-01-01 local), moving only forward.
    int64_t localMs() const { return startWallMs_ + (clock_->monotonicMs() - startMonotonicMs_); }
    /// Milliseconds since 0001-01-01 00:00 local time, the scale of the game's own stamps.
    int64_t msSinceYearOne() const { return localMs() + Clock::kUnixEpochFromYearOneMs; }

private:
    const Clock* clock_;
    int64_t startWallMs_;
    int64_t startMonotonicMs_;
};

/// The system clock with the machine's time zone.
class SystemClock : public Clock {
public:
    int64_t localWallMs() const override;
    int64_t monotonicMs() const override;
};

/// A clock that starts at a given local wall time and moves only when the engine advances it.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(int64_t startLocalWallMs) : wallMs_(startLocalWallMs) {}
    int64_t localWallMs() const override { return wallMs_ + wholeElapsedMs(); }
    int64_t monotonicMs() const override { return wholeElapsedMs(); }
    void advance(double seconds) override { elapsedMs_ += seconds * 1000.0; }
    void shiftWall(int64_t ms) override { wallMs_ += ms; }

    /// Parses "2026-01-05T09:00:00" as a local wall time; throws std::invalid_argument on a bad text.
    static int64_t parseLocal(const std::string& text);

private:
    int64_t wallMs_;
    // Sixty frames of 1/60 s add up to a hair under 1000 ms in floating point; the tolerance keeps whole
    // seconds whole, so the clock reads exactly one second later after sixty frames.
    int64_t wholeElapsedMs() const { return static_cast<int64_t>(std::floor(elapsedMs_ + 1e-6)); }
    double elapsedMs_ = 0;
};

/// One seeded generator (xoshiro256**), so the same seed gives the same game on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 1);
    /// Uniform integer with lo <= k < hi; lo when hi <= lo.
    int range(int lo, int hi);
    /// Uniform integer with lo <= k <= hi; lo when hi <= lo.
    int rangeInclusive(int lo, int hi);
    /// Uniform float over 0..1 with both ends included.
    float value01();
    /// Uniform float over lo..hi, both ends included.
    float rangeFloat(float lo, float hi) { return lo + (hi - lo) * value01(); }
    uint64_t next();

private:
    int draw(int lo, int64_t count);

    uint64_t s_[4];
};

enum class Orientation { Portrait, Landscape };

struct ScreenInfo {
    int width = 576;
    int height = 1024;
    Orientation orientation() const { return height >= width ? Orientation::Portrait : Orientation::Landscape; }
};

/// What the host gives the engine for one run.
struct HostServices {
    std::shared_ptr<Clock> clock;
    uint64_t seed = 1;
    std::filesystem::path dataFolder;     // the persistent data folder
    std::filesystem::path contentFolder;  // the built content (bundles, manifest)
    ScreenInfo screen;
    /// True when the host draws (a window or the driver's `shot`); false keeps the renderer off.
    bool graphics = false;
    /// A JSON merge patch (RFC 7386) over the shipped config tables, applied where the tables are loaded;
    /// empty for none. Tests and the driver use it to try other numbers without other content.
    std::string tablesPatch;
};

}  // namespace platform
