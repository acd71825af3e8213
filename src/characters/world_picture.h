#pragma once
// Pictures shown in the world by a sprite renderer (the guide's words, the emoji bubbles' faces): loaded once
// by address, decoded into the renderer's pictures under that address, then shown.

#include <functional>
#include <string>

#include "platform/core/ref.h"

namespace platform::render {
class SpriteRenderer;
}

namespace roles {
/// Makes the picture at address ready; calls back true once the renderer holds it (at once when it already
/// does), false when it cannot be loaded. Through the download queue when queued is true.
void preparePicture(const std::string& address, std::function<void(bool)> done, bool queued = false);
/// Prepares the picture and shows it on the renderer while the renderer lives.
void showPicture(const platform::Ref<platform::render::SpriteRenderer>& renderer, const std::string& address);
}  // namespace roles
