#pragma once
// Joins the UI to the renderer: the renderer draws the UI's list each frame, and the pictures of every UI
// package reach the renderer's atlas pages as their packages load (their sheets decoded on first draw).

namespace platform::render {
class Renderer;
}

namespace platform::ui {

class UiSystem;

void connectToRenderer(UiSystem& ui, render::Renderer& renderer);

}  // namespace platform::ui
