#pragma once
// A corner of the street for the renderer's tests: lit, shadowed models under a strip of UI.

#include "platform/core/engine.h"
#include "platform/render/draw_list.h"

namespace sample {

/// Adds the sample models to the engine's renderer and places them, with the camera rig, in its scene.
void buildStreet(platform::Engine& engine);
/// A top bar, a title, buttons with a nine-sliced picture and a radial cooldown, as the UI would hand it.
platform::render::DrawList sampleUi(platform::Engine& engine);
/// The sample's pictures (SVG, rasterised at twice their size).
void loadPictures(platform::Engine& engine);
/// A headless engine of the game's design screen size.
platform::HostServices sampleHost();

}  // namespace sample
