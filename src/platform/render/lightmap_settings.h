#pragma once
// The scene's set of baked lightmaps, as content installs it: each entry names the picture that holds
// its baked light, and each mesh renderer says which entry lights it and where in it (its
// lightmapIndex and lightmapScaleOffset).
//
// The renderer does not sample lightmaps yet: the street is lit by the sun and the ambient light alone,
// so an installed set changes what content and tests can read, not what is drawn.

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace platform::render {

enum class LightmapsMode {
    NonDirectional,       // light colour only
    CombinedDirectional,  // light colour and its main direction
};

struct LightmapData {
    std::string lightmapColor;  // a picture's name
    std::string lightmapDir;    // a picture's name; "" for none
};

class LightmapSettings : public System {
public:
    explicit LightmapSettings(Engine&) {}

    LightmapsMode lightmapsMode = LightmapsMode::CombinedDirectional;
    /// The whole set; a renderer's lightmapIndex counts into it.
    std::vector<LightmapData> lightmaps;
};

}  // namespace platform::render
