#pragma once
// mgrSound: the game's music and sound effects, by file name or by sound-table id, on two sources: one
// for music and one for effects, where a new effect cuts the one playing. The player's two switches live
// in the save ("1" on, "0" off; missing counts as on) and are read at every use. The last music asked for
// is remembered, so switching music back on, or an ad ending, plays it again.

#include <string>

#include "platform/scene/game_object.h"

class mgrSound : public platform::Component {
public:
    static constexpr const char* RECORD_KEY_SOUND = "sound";
    static constexpr const char* RECORD_KEY_MUSIC = "music";

    /// Makes the two "audio" source objects under the manager's object.
    void awake() override;

    static bool musicEnabled();
    static void setMusicEnabled(bool on);
    static bool soundEnabled();
    static void setSoundEnabled(bool on);
    /// The effects volume; 1 before the manager exists.
    static float soundVolume();
    static void setSoundVolume(float volume);

    static void resumeSound();
    static void pauseSound();
    static void resumeMusic();
    static void pauseMusic();

    static void playSoundById(const std::string& id);
    /// A missing sound plays nothing and leaves the sound playing alone.
    static void playSound(const std::string& name);
    /// Plays unless the same name played less than gap seconds ago.
    static void playSoundIfTimeout(const std::string& name, float gap);
    static void playMusicById(const std::string& id, bool loop);
    static void playMusic(const std::string& name, bool loop);

    static const std::string& lastMusicName();
    /// The name of the music loaded on the music source ("__none" before any).
    static std::string musicSourceName();
};
