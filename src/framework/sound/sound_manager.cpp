/*
 * Turns requests by name or sound-table id into audio backend calls, gated by the saved switches.
 * Effects pass from playSound, which remembers whether a name exists, to playClip, which cuts the
 * effect playing. Music keeps two names: the one to resume, in the shared state, and the one
 * loaded, as the name of the music source object; resumeMusic compares them to choose how to start
 * again. Volume changes are ignored until awake has made the sources.
 */
#include "framework/sound/sound_manager.h"

#include <map>

#include "framework/data/db.h"
#include "framework/data/file_record.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace {

struct SoundState {
    platform::Ref<platform::GameObject> soundAudioSource;
    platform::Ref<platform::GameObject> musicAudioSource;
    std::map<std::string, bool> clipCache;  // found or not, by name
    std::string lastMusicName;
    // The engine time from which a name may play again, not when it last played.
    std::map<std::string, double> soundPlayTime;
    float volume = 1;
};

platform::RunLocal<SoundState> state;

bool switchOn(const char* key) {
    auto value = FileRecord::getData(key);
    return !value || value->empty() || *value == "1";
}

platform::audio::AudioSystem& backend() { return platform::audio::audio(); }

void playClip(const std::string& name) {
    if (!mgrSound::soundEnabled() || mgrSound::soundVolume() <= 0) return;
    backend().stopSounds();
    backend().playSound(name);
}

}  // namespace

void mgrSound::awake() {
    auto& scene = gameObject().scene();
    state->soundAudioSource = scene.create("audio", object());
    state->musicAudioSource = scene.create("audio", object());
    state->musicAudioSource->setName("__none");
    backend().setSoundVolume(state->volume);
}

bool mgrSound::musicEnabled() { return switchOn(RECORD_KEY_MUSIC); }

void mgrSound::setMusicEnabled(bool on) {
    // Saved first, because resumeMusic may go through playMusic, which reads the switch and would
    // only note the name while it is off.
    FileRecord::setData(RECORD_KEY_MUSIC, on ? "1" : "0");
    on ? resumeMusic() : pauseMusic();
}

bool mgrSound::soundEnabled() { return switchOn(RECORD_KEY_SOUND); }

void mgrSound::setSoundEnabled(bool on) {
    FileRecord::setData(RECORD_KEY_SOUND, on ? "1" : "0");
    on ? resumeSound() : pauseSound();
}

float mgrSound::soundVolume() { return state->soundAudioSource ? state->volume : 1.0f; }

void mgrSound::setSoundVolume(float volume) {
    if (!state->soundAudioSource) return;
    state->volume = volume;
    backend().setSoundVolume(volume);
}

void mgrSound::resumeSound() { setSoundVolume(1); }

void mgrSound::pauseSound() {
    setSoundVolume(0);
    backend().stopSounds();
}

void mgrSound::resumeMusic() {
    auto& s = *state;
    if (s.lastMusicName.empty()) return;
    // The names differ when another track was asked for while music was off: with "a" loaded and
    // "b" noted, playMusic has to load "b".
    if (musicSourceName() == s.lastMusicName) {
        backend().playMusic(s.lastMusicName, true);
        return;
    }
    playMusic(s.lastMusicName, true);
}

void mgrSound::pauseMusic() { backend().stopMusic(); }

void mgrSound::playSoundById(const std::string& id) {
    if (auto* row = db::get_sound_db(id)) playSound(row->fileName);
}

void mgrSound::playSound(const std::string& name) {
    if (name.empty() || !soundEnabled()) return;
    auto& cache = state->clipCache;
    auto found = cache.find(name);
    // Missing names are cached as well, so a name is looked up in the backend once.
    if (found == cache.end()) found = cache.emplace(name, backend().preload(name)).first;
    if (found->second) playClip(name);
}

void mgrSound::playSoundIfTimeout(const std::string& name, float gap) {
    if (!soundEnabled()) return;
    double now = platform::Engine::current().time();
    auto& times = state->soundPlayTime;
    if (auto at = times.find(name); at != times.end() && now < at->second) return;
    // A call at 10 s with a gap of 0.5 stores 10.5; one at 10.3 is dropped without extending the
    // wait, and one at 10.5 plays.
    times[name] = now + gap;
    playSound(name);
}

void mgrSound::playMusicById(const std::string& id, bool loop) {
    if (auto* row = db::get_sound_db(id)) playMusic(row->fileName, loop);
}

void mgrSound::playMusic(const std::string& name, bool loop) {
    if (name.empty()) return;
    auto& s = *state;
    if (!musicEnabled()) {
        s.lastMusicName = name;
        return;
    }
    // A failed load returns before anything changes, so the current track and the remembered name
    // stay.
    if (!backend().preload(name)) {
        platform::logWarning("load sound error:{}", name);
        return;
    }
    backend().playMusic(name, loop);
    s.lastMusicName = name;
    if (s.musicAudioSource) s.musicAudioSource->setName(name);
}

const std::string& mgrSound::lastMusicName() { return state->lastMusicName; }

std::string mgrSound::musicSourceName() {
    return state->musicAudioSource ? state->musicAudioSource->name() : std::string("__none");
}
