/*
 * Follows sound from score text to samples to playback. Scores are parsed and rendered, and the
 * samples are checked for a seamless loop, silent ends and a bounded peak; the parser's messages
 * are compared word for word. The audio tests then build an engine and use takePlayed() to see
 * what started, first with clips served from memory and then with the game's own content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/audio/score.h"
#include "platform/audio/synthesizer.h"
#include "platform/core/engine.h"
#include "platform/core/missing.h"

using namespace platform;
using namespace platform::audio;

namespace {

// A loop whose last chord and echoes ring on past its end.
constexpr const char* kLoop = R"(
tempo 120
length 4
loop
voice wave=triangle volume=0.2 release=0.4 echo=0.75 feedback=0.4
  C4:1 E4:1 G4:1 C5+E5:1
voice wave=pluck volume=0.2 release=0.3
  [ C3:0.5 G3:0.5 ]*4
)";

// For scores meant to be valid. Reading the first problem is fine although the list is normally
// empty: the message is evaluated only when the expectation fails.
Score parse(const char* text) {
    std::vector<std::string> problems;
    Score s = parseScore(text, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    return s;
}

// Gives 0 for fewer than two samples, as the loop starts at the second one.
float largestStep(const std::vector<float>& s) {
    float most = 0;
    for (std::size_t i = 1; i < s.size(); ++i) most = std::max(most, std::abs(s[i] - s[i - 1]));
    return most;
}

}  // namespace

TEST(Synthesis, ALoopIsOnePeriodOfTheEndlessPiece) {
    const Score loop = parse(kLoop);
    const Rendered once = render(loop);
    ASSERT_TRUE(once.loop);
    const std::size_t period = once.samples.size();
    // Four beats at tempo 120 last 2 s; the tail that rings past the end must not lengthen the
    // loop.
    EXPECT_EQ(period, static_cast<std::size_t>(2.0 * kSampleRate));

    // The same notes written out six times: by the fifth the echoes of the first have died away, so that
    // period is what a player hears on every repeat.
    Score written = loop;
    // Loop and length are both cleared, since the copy is a one-shot of 24 beats and the stated 4
    // no longer describes it.
    written.loop = false;
    written.length = 0;
    for (auto& v : written.voices) {
        // A copy, because adding to v.notes while walking it would invalidate the iterators.
        const auto notes = v.notes;
        for (int k = 1; k < 6; ++k)
            for (auto n : notes) {
                // Moves the repeat by whole periods of 4 beats: a note at beat 1 comes again at 5,
                // 9, 13, 17 and 21.
                n.start += 4.0 * k;
                v.notes.push_back(n);
            }
    }
    const Rendered six = render(written);
    // The comparison below reads up to the end of the fifth period, so a shorter result must stop
    // the test here.
    ASSERT_GE(six.samples.size(), 5 * period);
    float worst = 0;
    for (std::size_t i = 0; i < period; ++i)
        worst = std::max(worst, std::abs(six.samples[4 * period + i] - once.samples[i]));
    EXPECT_LT(worst, 1e-4f);

    // And so the seam is no bigger a step than any other pair of neighbouring samples.
    const float seam = std::abs(once.samples.front() - once.samples.back());
    EXPECT_LE(seam, largestStep(once.samples));
}

TEST(Synthesis, AOneShotStartsAndEndsInSilence) {
    const Rendered r =
        render(parse("tempo 200\nvoice wave=bell volume=0.5 decay=0.4 sustain=0\n  B5:0.5 E6:2\n"
                     "voice wave=noise volume=0.1 lowpass=6000 decay=0.05 sustain=0\n  x:0.25\n"));
    ASSERT_GT(r.samples.size(), 1000u);
    // Both ends are compared with exactly zero, because a jump from or to silence is heard as a
    // click.
    EXPECT_EQ(r.samples.front(), 0.0f);
    EXPECT_EQ(r.samples.back(), 0.0f);
    float peak = 0;
    for (float s : r.samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 0.95f);

    const std::string wav = encodeWav(r.samples);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // A WAV header of 44 bytes, then two bytes for each sample.
    EXPECT_EQ(wav.size(), 44 + 2 * r.samples.size());
}

TEST(Synthesis, ScoreMistakesNameTheirLine) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"tempo fast\nvoice\n C4", "line 1: 'tempo' needs one positive number"},
        {"C4 D4", "line 1: notes come after a 'voice' line"},
        {"voice wave=banjo\n C4", "line 1: unknown wave 'banjo'"},
        {"voice\n C4 H4:1", "line 2: 'H4:1' is not a note"},
        {"voice\n C4:0", "line 2: 'C4:0': the length after : is a positive number of beats"},
        {"voice\n [ C4 D4", "line 2: '[' is never closed"},
        {"loop\nvoice\n -", "line 3: a loop needs a length"},
    };
    for (auto& c : cases) {
        std::vector<std::string> problems;
        parseScore(c.text, problems);
        ASSERT_FALSE(problems.empty()) << c.text;
        EXPECT_EQ(problems.front(), c.problem);
    }
    std::vector<std::string> problems;
    // The chord is one note with two pitches, lasting beats 0 to 2. The bar line takes no time and
    // the rest takes one beat, so the three A4 start at 3, 3.5 and 4, and the piece ends at 4.5.
    Score s = parseScore("tempo 60\nvoice\n C4+E4:2@0.5 | - [ A4:0.5 ]*3\n", problems);
    ASSERT_TRUE(problems.empty());
    ASSERT_EQ(s.voices[0].notes.size(), 4u);
    EXPECT_EQ(s.voices[0].notes[0].pitches, (std::vector<float>{60, 64}));
    EXPECT_FLOAT_EQ(s.voices[0].notes[0].level, 0.5f);
    EXPECT_DOUBLE_EQ(s.voices[0].notes[3].start, 4.0);
    EXPECT_DOUBLE_EQ(s.beats(), 4.5);
}

TEST(Audio, PlaysByNameRecordsWhatStartedAndReportsAMissingClipOnce) {
    HostServices services;
    services.clock = std::make_shared<VirtualClock>(0);
    Engine engine{services};
    auto& sound = platform::audio::audio();
    const std::string coin = encodeWav(render(parse("voice wave=bell decay=0.2 sustain=0\n E6:0.5\n")).samples);
    const std::string loop = encodeWav(render(parse(kLoop)).samples);
    // Returning false is how the source says it has no such clip, which leads to the entry in the
    // missing list.
    sound.setClipSource([&](const std::string& name, std::string& bytes) {
        if (name == "coin.wav")
            bytes = coin;
        else if (name == "street.wav")
            bytes = loop;
        else
            return false;
        return true;
    });

    sound.playMusic("street.wav");
    sound.playSound("coin.wav");
    sound.playSound("nothing.wav");
    sound.playSound("nothing.wav");
    sound.playSound("coin.wav");
    sound.playMusic("street.wav");  // already playing: not started again
    // The list is in starting order and mixes music with sounds. The missing clip and the second
    // request for the same music started nothing, so they are absent; taking the list also empties
    // it.
    EXPECT_EQ(sound.takePlayed(), (std::vector<std::string>{"street.wav", "coin.wav", "coin.wav"}));
    EXPECT_TRUE(sound.takePlayed().empty());
    EXPECT_EQ(sound.music(), "street.wav");
    EXPECT_EQ(std::count(missingList().begin(), missingList().end(), "sound Assets/Game/sound/nothing.wav"), 1);
    sound.stopMusic();
    EXPECT_EQ(sound.music(), "");
}

TEST(Audio, TheGamesSoundsAreBuiltFromTheirScores) {
    HostServices services;
    services.clock = std::make_shared<VirtualClock>(0);
    services.contentFolder = EATERY_CONTENT_DIR;
    Engine engine{services};
    auto& sound = platform::audio::audio();
    for (const char* name : {"music_street.wav", "music_loading.wav", "pickup_01.wav", "pickup_10.wav",
                             "cash_collect.wav", "unlock_done.wav", "stove_start.wav"})
        EXPECT_TRUE(sound.preload(name)) << name;
    sound.playMusic("music_loading.wav");
    // This clip was not among those preloaded, so playing has to fetch it on demand.
    sound.playSound("pickup_07.wav");
    EXPECT_EQ(sound.takePlayed(), (std::vector<std::string>{"music_loading.wav", "pickup_07.wav"}));
    EXPECT_TRUE(missingList().empty());
}
