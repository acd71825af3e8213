#pragma once
// The hosts' hold on the phone side beneath the game's native bridge: the stand-in on the desktop and in
// the driver, later the in-process SDK. The file that implements a side registers a factory for it; the
// host makes one link per run, before the game starts, and destroys it after the run ends.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace host {

/// Which phone side answers the game's bridge.
enum class Bridge {
    Android,  // the game's own road to the phone side, answered by the stand-in
    Native,   // the in-process SDK
};

class SdkLink {
public:
    virtual ~SdkLink() = default;
    /// The command texts the game sent since the last call, exactly as sent, oldest first.
    virtual std::vector<std::string> takeSent() = 0;
    /// Hands the game a text as if the phone side had sent it; it arrives in a later frame's native replies.
    virtual void deliver(std::string text) = 0;
};

struct SdkLinkSettings {
    std::filesystem::path contentFolder;  // the stand-in's settings file ships with the content
    std::string channelPatch;             // a JSON merge patch over those settings; empty for none
    bool windowed = false;                // a window can show the video card; the driver has none
};

using SdkLinkFactory = std::unique_ptr<SdkLink> (*)(platform::Engine& engine, const SdkLinkSettings& settings);

/// Called from a static registrar in the file that implements that side.
void registerSdkLink(Bridge bridge, SdkLinkFactory factory);
/// The registered factory, or nullptr while that side is not built.
SdkLinkFactory findSdkLink(Bridge bridge);

struct SdkLinkRegistration {
    SdkLinkRegistration(Bridge bridge, SdkLinkFactory factory) { registerSdkLink(bridge, factory); }
};

}  // namespace host
