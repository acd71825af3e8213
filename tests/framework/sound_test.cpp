/*
 * Drives the static sound calls against the real audio system with made-up clips. The fixture
 * installs a clip source that answers from a set of names and notes what was asked for, then puts
 * the sound component on a scene object. Tests play something and compare three traces: the clips
 * started, the clips read, and the switches stored in FileRecord.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "framework/data/file_record.h"
#include "framework/sound/sound_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/scene/scene.h"
#include "support/headless_engine.h"
#include "support/silent_wav.h"

namespace {

struct Sound : ::testing::Test {
    HeadlessEngine game;
    std::set<std::string> available{"click.wav", "coin.wav", "bgm_load.wav"};
    std::vector<std::string> reads;

    void SetUp() override {
        platform::audio::audio().setClipSource([this](const std::string& name, std::string& bytes) {
            reads.push_back(name);
            if (!available.count(name)) return false;
            bytes = silentWav();
            return true;
        });
        game.engine.scene().create("GameRoot")->addComponent<mgrSound>();
    }
    // Taking the list also empties it, so a check sees just what started since the previous one.
    std::vector<std::string> played() { return platform::audio::audio().takePlayed(); }
};

}  // namespace

TEST_F(Sound, ANewPlayerHearsMusicAndEffects) {
    EXPECT_TRUE(mgrSound::musicEnabled());
    EXPECT_TRUE(mgrSound::soundEnabled());
    mgrSound::playSound("click.wav");
    mgrSound::playMusic("bgm_load.wav", true);
    EXPECT_EQ(played(), (std::vector<std::string>{"click.wav", "bgm_load.wav"}));
    EXPECT_EQ(mgrSound::musicSourceName(), "bgm_load.wav");
}

TEST_F(Sound, TheSwitchesLiveInTheSaveAndMusicComesBackWhenSwitchedOn) {
    mgrSound::setMusicEnabled(false);
    EXPECT_EQ(FileRecord::getData("music"), "0");
    mgrSound::playMusic("bgm_load.wav", true);  // only remembered
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(mgrSound::lastMusicName(), "bgm_load.wav");
    mgrSound::setMusicEnabled(true);
    EXPECT_EQ(played(), (std::vector<std::string>{"bgm_load.wav"}));
    EXPECT_EQ(platform::audio::audio().music(), "bgm_load.wav");

    mgrSound::setMusicEnabled(false);
    EXPECT_EQ(platform::audio::audio().music(), "");
    mgrSound::setMusicEnabled(true);
    EXPECT_EQ(platform::audio::audio().music(), "bgm_load.wav");

    mgrSound::setSoundEnabled(false);
    EXPECT_EQ(FileRecord::getData("sound"), "0");
    EXPECT_EQ(mgrSound::soundVolume(), 0.0f);
    // Forgets the reads made for the music, so an empty list speaks for the muted call alone.
    reads.clear();
    mgrSound::playSound("coin.wav");
    EXPECT_TRUE(reads.empty());  // nothing is even loaded
    mgrSound::setSoundEnabled(true);
    EXPECT_EQ(mgrSound::soundVolume(), 1.0f);
}

TEST_F(Sound, AMissingEffectPlaysNothingAndStopsNothing) {
    mgrSound::playSound("coin.wav");
    played();
    mgrSound::playSound("nothing.wav");
    mgrSound::playSound("nothing.wav");
    EXPECT_TRUE(played().empty());
    // Two plays but one read: a failed load is remembered and not tried again. The count is taken
    // before playMusic asks for the same name.
    EXPECT_EQ(std::count(reads.begin(), reads.end(), "nothing.wav"), 1);
    mgrSound::playMusic("nothing.wav", true);
    EXPECT_TRUE(game.logged("load sound error:nothing.wav"));
}

TEST_F(Sound, AnEffectWithAGapPlaysOncePerGap) {
    mgrSound::playSoundIfTimeout("coin.wav", 1.0f);
    game.seconds(0.5);
    mgrSound::playSoundIfTimeout("coin.wav", 1.0f);
    EXPECT_EQ(played().size(), 1u);
    // 0.5 + 0.6 = 1.1 s after the first play, past the 1 s gap. The refused call in between must
    // not restart the gap, or just 0.6 s would have passed.
    game.seconds(0.6);
    mgrSound::playSoundIfTimeout("coin.wav", 1.0f);
    EXPECT_EQ(played().size(), 1u);
}
