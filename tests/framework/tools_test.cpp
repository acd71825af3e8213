/*
 * Checks the Tools helpers group by group: random draws, parsing, the clock, text, compression and
 * vectors. Tests that draw random values or read the clock build a HeadlessEngine first; the
 * others call the functions directly. Unreadable numbers come back as the caller's fallback or as
 * 0, whereas broken gzip data throws.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <regex>
#include <set>

#include "framework/core/tools.h"
#include "support/headless_engine.h"

TEST(ToolsRandom, InclusiveRangesAndPercentChances) {
    HeadlessEngine game;
    EXPECT_EQ(Tools::random(0), 1);
    EXPECT_EQ(Tools::random(5, 5), 5);
    std::set<int> seen;
    // With 300 draws, missing one of three values is practically impossible, so this shows that
    // both ends belong to the range.
    for (int i = 0; i < 300; ++i) seen.insert(Tools::random(1, 3));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));

    EXPECT_FALSE(Tools::randomEnable(0));
    EXPECT_FALSE(Tools::randomEnable(-5));
    // The argument's type sets the scale: an int is a percentage, a float a fraction. So 1 is a
    // one percent chance while 1.0f is certain.
    EXPECT_FALSE(Tools::randomEnable(0.0f));
    int hits = 0, always = 0, alwaysF = 0;
    for (int i = 0; i < 10000; ++i) {
        hits += Tools::randomEnable(1);
        always += Tools::randomEnable(100);
        alwaysF += Tools::randomEnable(1.0f);
    }
    EXPECT_EQ(always, 10000);
    EXPECT_EQ(alwaysF, 10000);
    // About 100 hits are expected with a spread of about 10, so the limits are some five spreads
    // away and a chance failure is very unlikely.
    EXPECT_GT(hits, 50);
    EXPECT_LT(hits, 160);
}

TEST(ToolsRandom, DrawingSeveralTakesDistinctPositions) {
    HeadlessEngine game;
    std::vector<int> list{1, 2, 3, 4};
    // A count of 0 gives no result at all, not even the items passed in to be put first.
    EXPECT_FALSE(Tools::randomFromArrWithCount(list, 0, std::vector<int>{9}).has_value());
    std::vector<int> empty;
    EXPECT_FALSE(Tools::randomFromArrWithCount(empty, 2).has_value());

    auto all = Tools::randomFromArrWithCount(list, 10);
    ASSERT_TRUE(all);
    // Asking for 10 of 4 gives all four once. The multiset ignores order but would reveal a
    // duplicate.
    EXPECT_EQ(std::multiset<int>(all->begin(), all->end()), (std::multiset<int>{1, 2, 3, 4}));
    EXPECT_EQ(list.size(), 4u);

    // The final true removes drawn items from the source, leaving 4 - 2 = 2. The passed item comes
    // first, so the result has 1 + 2 entries.
    auto some = Tools::randomFromArrWithCount(list, 2, std::vector<int>{9}, true);
    ASSERT_EQ(some->size(), 3u);
    EXPECT_EQ((*some)[0], 9);
    EXPECT_EQ(list.size(), 2u);

    std::vector<int> shuffled{1, 2, 3, 4, 5, 6};
    Tools::shuffle(shuffled);
    EXPECT_EQ(std::multiset<int>(shuffled.begin(), shuffled.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Tools::randomFromArr(std::vector<int>{}), 0);
}

TEST(ToolsParse, NumbersReadTheSameInEveryLocale) {
    // A comma-decimal locale, where available, must not change how remote values read.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the text the pointer refers to.
    std::string saved = previous ? previous : "C";
    // Where this locale is not installed the call changes nothing, and the cases run in the
    // current one.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    struct Case {
        const char* text;
        float expected;
    };
    // A comma is accepted as a thousands separator, as in 1,234.5, but not as a decimal sign:
    // "0,5" gives the fallback -7.
    for (auto c : std::vector<Case>{{"0.5", 0.5f},
                                    {" -1.25 ", -1.25f},
                                    {"+3", 3.0f},
                                    {"1e3", 1000.0f},
                                    {"1,234.5", 1234.5f},
                                    {"0,5", -7.0f},
                                    {"abc", -7.0f},
                                    {"", -7.0f},
                                    {"1.2.3", -7.0f}})
        EXPECT_FLOAT_EQ(Tools::safeParseFloat(c.text, -7.0f), c.expected) << c.text;
    std::setlocale(LC_NUMERIC, saved.c_str());

    EXPECT_EQ(Tools::safeParseInt(" 42 ", -1), 42);
    EXPECT_EQ(Tools::safeParseInt("+7", -1), 7);
    EXPECT_EQ(Tools::safeParseInt("-7", -1), -7);
    EXPECT_EQ(Tools::safeParseInt("4.2", -1), -1);
    // 2^31 is one more than a 32-bit int can hold. It must give the fallback and not wrap around;
    // the long version reads it.
    EXPECT_EQ(Tools::safeParseInt("2147483648", -1), -1);
    EXPECT_EQ(Tools::safeParseLong("2147483648", -1), 2147483648LL);
}

TEST(ToolsParse, ListsAndTruthValues) {
    // Bad and empty pieces turn into 0 and are not dropped, so later values keep their positions.
    EXPECT_EQ(Tools::safeParseIT("1;x;;3"), (std::vector<int32_t>{1, 0, 0, 3}));
    EXPECT_TRUE(Tools::safeParseST("").empty());
    // A trailing separator adds an empty last item, while an empty text has no items.
    EXPECT_EQ(Tools::safeParseST("a;"), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(Tools::safeParseFT("0.5;2"), (std::vector<float>{0.5f, 2.0f}));
    for (auto [text, expected] : std::vector<std::pair<const char*, bool>>{
             {"", false}, {"0", false}, {"FALSE", false}, {"false", false}, {"no", true}, {"00", true}, {"1", true}})
        EXPECT_EQ(Tools::safeParseBool(text), expected) << text;
}

TEST(ToolsClock, CountsFromYearOneAndComparesCalendarDays) {
    HeadlessEngine game("2026-01-05T23:59:59");
    int64_t ms = Tools::nowMillisecond();
    // About 2025 years of 365.2425 days make 63.9 million million milliseconds. A count from 1970
    // would be near 1.8 million million.
    EXPECT_GT(ms, 63'000'000'000'000LL);
    EXPECT_LT(ms, 64'000'000'000'000LL);
    int64_t s = Tools::nowSecond();
    EXPECT_EQ(s, ms / 1000);
    // The clock stands one second before midnight. One second later is another day, while 86399
    // seconds earlier is 00:00:00 of the same day.
    EXPECT_FALSE(Tools::isOneDay(s, s + 1));
    EXPECT_TRUE(Tools::isOneDay(s, s - 86399));
    EXPECT_EQ(Tools::formatFullTime(), "2026-01-05 23:59:59");
    EXPECT_TRUE(Tools::isArrivedDay(2026, 1, 5));
    // Dates compare as a whole: December 31 has the larger month and day but lies a year back, and
    // February 1 has the smaller day but is still to come.
    EXPECT_TRUE(Tools::isArrivedDay(2025, 12, 31));
    EXPECT_FALSE(Tools::isArrivedDay(2026, 1, 6));
    EXPECT_FALSE(Tools::isArrivedDay(2026, 2, 1));
}

TEST(ToolsText, TimesAndAmounts) {
    // Negative times show as zero. Hours appear from 3600 s on and are not padded: 36061 = 10 x
    // 3600 + 61.
    for (auto [sec, text] : std::vector<std::pair<int64_t, const char*>>{{0, "00:00"},
                                                                         {-3, "00:00"},
                                                                         {59, "00:59"},
                                                                         {61, "01:01"},
                                                                         {3599, "59:59"},
                                                                         {3600, "1:00:00"},
                                                                         {36061, "10:01:01"}})
        EXPECT_EQ(Tools::formatTime(sec), text) << sec;
    // 123.456 is cut to one decimal, where rounding would give 123.5. A zero decimal is left out.
    EXPECT_EQ(Tools::formatNumber(123456), "123.4K");
    EXPECT_EQ(Tools::formatNumber(123000), "123K");
    EXPECT_EQ(Tools::formatNumber(999), "999");
}

TEST(ToolsText, IdentifiersHaveTheirShape) {
    HeadlessEngine game;
    std::string uuid = Tools::generateUUID();
    EXPECT_TRUE(
        std::regex_match(uuid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << uuid;
    // The first two hex digits stay as they are; the other 30 go in threes, 12 bits to two
    // characters. That makes 2 + 20 = 22, and the last fff becomes "__".
    EXPECT_EQ(Tools::compressUuid("00000000-0000-0000-0000-000000000fff"), "00AAAAAAAAAAAAAAAAAA__");
    EXPECT_EQ(Tools::compressUuid(uuid).size(), 22u);
}

TEST(ToolsZip, GzipAndBase64RoundTrip) {
    std::string text = "烤羊肉串 x 4; lamb skewers, repeated repeated repeated";
    auto packed = Tools::zipString(text);
    ASSERT_GE(packed.size(), 2u);
    // A gzip stream begins with these two bytes.
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    EXPECT_EQ(Tools::unzipString(packed), text);
    std::vector<uint8_t> bytes(text.begin(), text.end());
    EXPECT_EQ(Tools::unzipBase64ToBytes(Tools::zipBytesToBase64(bytes)), bytes);
    EXPECT_EQ(Tools::toBase64({'f', 'o'}), "Zm8=");
    EXPECT_THROW(Tools::unzipBytes({1, 2, 3}), std::runtime_error);
}

TEST(ToolsVector, CirclePointsAndFlatTurns) {
    // Steps of 90 degrees give 360 / 90 = 4 points. The second lies at 90 degrees on radius 2,
    // near (0, 2).
    auto points = Tools::getCircleBorderPosPointArr({0, 0}, 2, 90);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_NEAR(points[1].x, 0, 1e-5);
    EXPECT_NEAR(points[1].y, 2, 1e-5);
    // The height is dropped before scaling to length 1: (0, 5, 3) becomes (0, 0, 1).
    glm::vec3 turned = Tools::rotateY(0, {0, 5, 3});
    EXPECT_NEAR(turned.z, 1, 1e-6);
    EXPECT_EQ(turned.y, 0);
}
