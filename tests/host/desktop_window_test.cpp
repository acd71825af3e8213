/*
 * Starts a graphical host without the game itself, opens its window and checks that a single
 * stepped frame is drawn there.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "host/desktop_window.h"
#include "host/game_host.h"
#include "platform/core/engine.h"
#include "platform/render/renderer.h"

TEST(DesktopWindow, IsTheRenderersOwnAndEveryFrameIsDrawnIntoIt) {
    namespace fs = std::filesystem;
    host::GameOptions options;
    options.dataFolder = fs::temp_directory_path() / "eatery-desktop-window-test";
    options.contentFolder = EATERY_CONTENT_DIR;
    options.screen = {288, 512};
    options.graphics = true;
    options.withGame = false;
    host::GameHost game(options);
    game.start();

    SDL_Window* window = host::openGameWindow(game.engine(), "Eatery");
    auto& renderer = game.engine().system<platform::render::Renderer>();
    // Asserted, not just expected, because the size checks below read from this window.
    ASSERT_EQ(renderer.window(), window);
    auto size = host::drawableSize(window);
    EXPECT_EQ(size.width, 288);
    EXPECT_EQ(size.height, 512);

    // A frame stepped by the host, with nothing else asked of the renderer, reaches the window.
    game.step();
    // A draw time above zero shows that the step really drew.
    EXPECT_GT(renderer.stats().drawMs, 0);
    game.stop();
    // Deleted after stop, so the host is no longer running on this folder.
    fs::remove_all(options.dataFolder);
}
