/*
 * Plays named WAV clips through SDL_mixer, opening the device only once a clip that exists has to
 * be decoded. Effects, music and preloading share one path: clip() looks in the cache, else
 * fetches the bytes, opens the device and decodes, and it remembers failures too. Stopping and
 * volume calls touch the mixer only while open_ is set, so they do not open a device themselves.
 * Volumes are stored either way and reach the channels later.
 */
#include "platform/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/assets/content_folder.h"
#include "platform/core/log.h"
#include "platform/core/missing.h"

namespace platform::audio {
namespace {

// Channel 0 is kept for music; effects take any other free channel.
constexpr int kMusicChannel = 0;
constexpr int kChannels = 16;
// The rate and the one channel the clips are synthesised in: mixing in the same format spares resampling,
// and a clip is kept as small as its file.
constexpr int kDeviceRate = 22050;
constexpr int kDeviceChannels = 1;
constexpr int kDeviceBuffer = 1024;

// Rounds to the nearest mixer step: 0.3 gives 38.4 + 0.5, cut to 38, and 1 gives 128.
int mixerVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {}

// With no open device no chunk was decoded, so there is nothing to free. Otherwise channels halt
// first, since they read the chunks, and the chunks are freed while the mixer is still open.
AudioSystem::~AudioSystem() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, c] : clips_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioSystem::openDevice() {
    // One attempt per run: a failure is remembered, so later clips neither retry nor log it again.
    if (triedOpen_) return open_;
    triedOpen_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning("audio: no audio device ({}); sounds are silent", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kDeviceBuffer) != 0) {
        logWarning("audio: the mixer did not open ({}); sounds are silent", Mix_GetError());
        // Undone here because the destructor skips its clean-up while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // Keeps Mix_PlayChannel(-1, ...) off channel 0, so an effect cannot take the music's place.
    Mix_ReserveChannels(1);
    // Applies a volume set before the device was open, which setMusicVolume could only store.
    Mix_Volume(kMusicChannel, mixerVolume(musicVolume_));
    open_ = true;
    return true;
}

// An empty source brings back defaultSource, as clip() tests it before calling.
void AudioSystem::setClipSource(ClipSource source) { source_ = std::move(source); }

bool AudioSystem::defaultSource(const std::string& name, std::string& bytes) {
    const auto& folder = engine_.host().contentFolder;
    if (folder.empty()) return false;
    std::string error;
    if (!content_) {
        // Kept even when open() fails, so that warning is logged once.
        content_ = std::make_unique<assets::ContentFolder>();
        if (!content_->open(folder, error)) logWarning("audio: {}", error);
    }
    const std::string address = kSoundFolder + name;
    const assets::StoredAsset* asset = content_->asset(address, error);
    if (!asset) return false;
    bytes = asset->bytes;
    // The clip is kept decoded from here on; its file need not stay in memory beside it.
    content_->forget(content_->manifest().bundleFileFor(address));
    return true;
}

const AudioSystem::Clip& AudioSystem::clip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    Clip c;
    std::string bytes;
    c.found = source_ ? source_(name, bytes) : defaultSource(name, bytes);
    if (!c.found) {
        reportMissing(std::string("sound ") + kSoundFolder + name);
    } else if (openDevice()) {
        // Loading converts to the device's format, so the mixer must be open by now. The chunk
        // holds its own samples, which lets `bytes` go at return; the 1 closes the reader.
        c.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!c.chunk) {
            c.found = false;
            reportMissing(std::string("sound ") + kSoundFolder + name + " (unreadable: " + Mix_GetError() + ")");
        }
    }
    // A map does not move its entries, so references handed out earlier survive this insert.
    return clips_[name] = c;
}

bool AudioSystem::preload(const std::string& name) { return clip(name).found; }

void AudioSystem::playSound(const std::string& name) {
    if (name.empty()) return;
    const Clip& c = clip(name);
    if (!c.found) return;
    notePlayed(name);
    if (!c.chunk) return;
    // Gives -1 when all 15 effect channels are busy; the sound is then dropped.
    const int channel = Mix_PlayChannel(-1, c.chunk, 0);
    if (channel >= 0) Mix_Volume(channel, mixerVolume(soundVolume_));
}

void AudioSystem::stopSounds() {
    if (!open_) return;
    // Halting channel -1 would stop the music too.
    for (int c = 0; c < kChannels; ++c)
        if (c != kMusicChannel) Mix_HaltChannel(c);
}

void AudioSystem::playMusic(const std::string& name, bool loop) {
    if (name.empty()) return;
    // With a device the name alone is not enough: a track started without looping may have ended,
    // and then it starts again.
    if (name == musicName_ && (!open_ || Mix_Playing(kMusicChannel))) return;
    const Clip& c = clip(name);
    // A missing clip leaves the current music and its name as they were.
    if (!c.found) return;
    musicName_ = name;
    notePlayed(name);
    if (!c.chunk) return;
    // A looping chunk restarts on the very next sample, which a streamed track does not promise.
    Mix_PlayChannel(kMusicChannel, c.chunk, loop ? -1 : 0);
    Mix_Volume(kMusicChannel, mixerVolume(musicVolume_));
}

void AudioSystem::stopMusic() {
    musicName_.clear();
    if (open_) Mix_HaltChannel(kMusicChannel);
}

void AudioSystem::setSoundVolume(float volume) {
    soundVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!open_) return;
    for (int c = 0; c < kChannels; ++c)
        if (c != kMusicChannel) Mix_Volume(c, mixerVolume(soundVolume_));
}

void AudioSystem::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_Volume(kMusicChannel, mixerVolume(musicVolume_));
}

void AudioSystem::notePlayed(const std::string& name) {
    played_.push_back(name);
    if (played_.size() > kPlayedKept) played_.pop_front();
}

std::vector<std::string> AudioSystem::takePlayed() {
    std::vector<std::string> out(played_.begin(), played_.end());
    played_.clear();
    return out;
}

AudioSystem& audio() { return Engine::current().system<AudioSystem>(); }

}  // namespace platform::audio
