#pragma once
// One clip of a frame-by-frame sprite animation: its name and its frames in order. A frame is a picture,
// or one cell of a sheet picture cut into columns x rows (numbered left to right, top to bottom), as a
// sprite renderer shows it.

#include <string>
#include <vector>

#include "platform/core/record.h"

namespace platform::render {
class SpriteRenderer;
}

struct SpriteFrame {
    std::string picture;
    int columns = 1;
    int rows = 1;
    int frame = 0;

    /// Makes the renderer show this frame.
    void showOn(platform::render::SpriteRenderer& renderer) const;
    bool operator==(const SpriteFrame&) const = default;

    RECORD(SpriteFrame)
};

struct SpriteSheetData {
    std::string name;
    std::vector<SpriteFrame> sprites;

    RECORD(SpriteSheetData)
};
