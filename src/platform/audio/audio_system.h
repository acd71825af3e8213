#pragma once
// Sound and music through SDL2_mixer: effects started by name on any free channel, and one music track
// that loops on its own channel. Clips are WAV assets, read on first use from the built content at
// "Assets/Game/sound/<name>" (or from a source a test gives) and kept for the run.
//
// A clip that cannot be found is reported once in the missing list and plays nothing. Without an audio
// device (a machine with none) everything still answers and the names are still recorded, silently.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"

struct Mix_Chunk;

namespace platform::assets {
class ContentFolder;
}

namespace platform::audio {

/// Where sound clips come from in content.
constexpr const char* kSoundFolder = "Assets/Game/sound/";

class AudioSystem : public System {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    /// Finds a clip's WAV bytes by name; false when there is none.
    using ClipSource = std::function<bool(const std::string& name, std::string& bytes)>;
    /// Replaces where clips are read from (the built content by default). Clips already read stay.
    void setClipSource(ClipSource source);
    /// Reads a clip now, so that its first play does not wait for it; false when it is missing.
    bool preload(const std::string& name);

    /// Starts an effect by file name ("coin.wav"); several may sound at once.
    void playSound(const std::string& name);
    void stopSounds();
    /// Starts music by file name in place of the music playing; the same music again leaves it playing.
    void playMusic(const std::string& name, bool loop = true);
    void stopMusic();
    /// The name of the music playing, "" when none.
    const std::string& music() const { return musicName_; }

    void setSoundVolume(float volume);
    float soundVolume() const { return soundVolume_; }
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    /// The file names started since the last call, in order (the driver's `sounds`).
    std::vector<std::string> takePlayed();
    /// True when a real (or dummy) audio device is open.
    bool deviceOpen() const { return open_; }

private:
    struct Clip {
        bool found = false;
        Mix_Chunk* chunk = nullptr;  // null without a device
    };
    const Clip& clip(const std::string& name);
    bool openDevice();
    bool defaultSource(const std::string& name, std::string& bytes);

    Engine& engine_;
    ClipSource source_;
    std::unique_ptr<assets::ContentFolder> content_;  // opened on the first clip read from content
    std::map<std::string, Clip> clips_;               // names found missing too, so each is reported once
    std::vector<std::string> played_;
    std::string musicName_;
    float soundVolume_ = 1;
    float musicVolume_ = 1;
    bool open_ = false;
    bool triedOpen_ = false;
};

/// The running engine's audio system.
AudioSystem& audio();

}  // namespace platform::audio
