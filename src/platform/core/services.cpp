/*
 * Supplies time and chance to the engine: system clock readings, a parser that puts local date
 * text on the same 1970-based millisecond scale, and a seeded generator. Bounded draws go through
 * next, which moves one shared state, so the order of calls decides the values that follow.
 */
#include "platform/core/services.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace platform {

int64_t SystemClock::localWallMs() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
    std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&secs, &local);
    // tm_gmtoff is in seconds east of UTC at that instant, daylight saving included: UTC+2 gives
    // 7200, which adds 7,200,000 ms.
    return ms + static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

int64_t SystemClock::monotonicMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {
// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, so a leap day falls at its end. 1970-01-01 becomes year
    // 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

int64_t VirtualClock::parseLocal(const std::string& text) {
    int y, mo, d, h = 0, mi = 0, s = 0;
    int end = 0;
    // The whole text must be read: "2026-01-05" or "2026-01-05T09:00:00", nothing after it.
    int n = std::sscanf(text.c_str(), "%d-%d-%d%n", &y, &mo, &d, &end);
    if (n == 3 && text[static_cast<std::size_t>(end)] == 'T') {
        int time = 0;
        n = std::sscanf(text.c_str() + end, "T%d:%d:%d%n", &h, &mi, &s, &time) == 3 ? 6 : 0;
        end += time;
    }
    if ((n != 3 && n != 6) || static_cast<std::size_t>(end) != text.size() || mo < 1 || mo > 12 || d < 1 || d > 31 ||
        h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
        throw std::invalid_argument("not a local time of the form 2026-01-05T09:00:00: " + text);
    if (y < 1 || y > 9999) throw std::invalid_argument("the year must lie between 1 and 9999: " + text);
    int64_t days = daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    return ((days * 24 + h) * 60 + mi) * 60000LL + s * 1000LL;
}

namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

// Mixing the seed gives even seed 0 a non-zero state; from an all-zero state next would return
// only zeros.
Random::Random(uint64_t seed) {
    for (auto& s : s_) s = splitmix(seed);
}

uint64_t Random::next() {
    const uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

// An empty span returns lo without calling next, so it leaves the sequence unmoved.
int Random::range(int lo, int hi) { return hi <= lo ? lo : draw(lo, static_cast<int64_t>(hi) - lo); }

// hi + 1 would overflow at the top of the int range, so the span is counted in 64 bits.
int Random::rangeInclusive(int lo, int hi) { return hi <= lo ? lo : draw(lo, static_cast<int64_t>(hi) - lo + 1); }

int Random::draw(int lo, int64_t count) {
    uint64_t span = static_cast<uint64_t>(count);
    // Rejection keeps the draw uniform.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For a span of 6, limit is 2^64 - 4, a multiple of 6, so each remainder is equally likely and
    // the top four values are drawn again.
    uint64_t r;
    do r = next();
    while (r >= limit);
    return static_cast<int>(lo + static_cast<int64_t>(r % span));
}

float Random::value01() {
    // 24 bits over [0, 2^24] inclusive, so both 0 and 1 can come out.
    uint64_t r = next() % ((1ULL << 24) + 1);
    // A float holds every integer up to 2^24 exactly, so r converts without rounding.
    return static_cast<float>(r) / static_cast<float>(1ULL << 24);
}

}  // namespace platform
