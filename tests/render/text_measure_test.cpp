// Text is measured without a window, so a text node knows its size the moment its text is set.

#include <gtest/gtest.h>

#include "platform/core/missing.h"
#include "platform/render/draw_list.h"
#include "platform/render/text_layout.h"

namespace platform::render {
namespace {

// A wrap of 0 sets no limit, so the text stays on one line unless it has line breaks of its own.
TextStyle sized(float size, float wrap = 0) {
    TextStyle s;
    s.size = size;
    s.wrapWidth = wrap;
    return s;
}

TEST(TextMeasure, ChineseEmojiAndLatinHaveWidthOnOneLine) {
    struct Case {
        const char* text;
        float minWidth;
    };
    // The minimums catch glyphs without width: four Chinese characters at about 24 each make 96,
    // three only 72, which is below 90.
    for (Case c : {Case{"Hello", 40}, Case{"中文测试", 90}, Case{"烤串🍢🔥", 90}, Case{"金币 x 100", 80}}) {
        auto m = measureText(c.text, sized(24));
        EXPECT_EQ(m.lines, 1) << c.text;
        EXPECT_GT(m.width, c.minWidth) << c.text;
        EXPECT_FLOAT_EQ(m.height, 24 * 1.2f) << c.text;
    }
    EXPECT_EQ(measureText("", sized(24)).lines, 0);
    EXPECT_FLOAT_EQ(measureText("", sized(24)).width, 0);
}

TEST(TextMeasure, WidthGrowsWithSizeAndOutline) {
    auto small = measureText("烤羊肉串", sized(20));
    auto big = measureText("烤羊肉串", sized(40));
    EXPECT_NEAR(big.width, small.width * 2, 4);
    TextStyle outlined = sized(20);
    outlined.outline = 3;
    auto o = measureText("烤羊肉串", outlined);
    // An outline of 3 goes round both sides, so it adds 2 * 3 = 6 to the width and to the height.
    EXPECT_FLOAT_EQ(o.width, small.width + 6);
    EXPECT_FLOAT_EQ(o.height, small.height + 6);
}

TEST(TextMeasure, WrapsChineseAnywhereAndEnglishAtSpaces) {
    auto chinese = measureText("这是一段很长的中文文本需要换行显示", sized(24, 100));
    // Seventeen characters of about 24 fit four to a line of 100, which makes five lines.
    EXPECT_GT(chinese.lines, 3);
    EXPECT_LE(chinese.width, 100);

    TextLayout english = layoutText("the quick brown fox", sized(24, 110));
    ASSERT_GE(english.lineWidths.size(), 2u);
    for (float w : english.lineWidths) EXPECT_LE(w, 110);
    // No word is split: every line starts with the first letter of a word.
    std::vector<char32_t> firsts;
    int line = -1;
    for (auto& g : english.glyphs)
        if (g.line != line) firsts.push_back(g.codepoint), line = g.line;
    for (char32_t c : firsts) EXPECT_TRUE(c == U't' || c == U'q' || c == U'b' || c == U'f');

    auto breaks = measureText("一\n二\n三", sized(24));
    EXPECT_EQ(breaks.lines, 3);
    EXPECT_FLOAT_EQ(breaks.height, 3 * 24 * 1.2f);
}

TEST(TextMeasure, GlyphsTheFontsLackAreReportedOnceAndStillTakeRoom) {
    EXPECT_TRUE(hasGlyph(U'烤'));
    EXPECT_TRUE(hasGlyph(0x1F525));  // fire, from the colour font
    EXPECT_FALSE(hasGlyph(0xE000));  // private use
    // The list outlives a single test, so its growth is checked and not its length.
    auto before = missingList().size();
    // The literal is split because "\x80b" would be read as one longer hex escape. The bytes EE 80
    // 80 are U+E000, here twice but reported once.
    auto m = measureText(
        "a\xEE\x80\x80"
        "b\xEE\x80\x80",
        sized(24));
    EXPECT_GT(m.width, 0);
    EXPECT_EQ(missingList().size(), before + 1);
    EXPECT_TRUE(isMissing("glyph U+E000"));
}

TEST(TextMeasure, MalformedUtf8NeverBreaksTheLayout) {
    // C3 wants a continuation byte and meets "(", so it becomes one U+FFFD and the "(" is kept. E2
    // 82 is cut short and becomes one more, not two; the last four bytes are a whole U+1F525.
    auto decoded = decodeUtf8("a\xC3(\xE2\x82\xF0\x9F\x94\xA5");
    ASSERT_EQ(decoded.size(), 5u);
    EXPECT_EQ(decoded[0], U'a');
    EXPECT_EQ(decoded[1], 0xFFFDu);
    EXPECT_EQ(decoded[2], U'(');
    EXPECT_EQ(decoded[3], 0xFFFDu);
    EXPECT_EQ(decoded[4], 0x1F525u);
    EXPECT_EQ(decodeUtf8("\xE2"
                         "a"),
              U"\xFFFD"
              "a");
    EXPECT_EQ(decodeUtf8("ok\xF0\x9F"), U"ok\xFFFD");
}

}  // namespace
}  // namespace platform::render
