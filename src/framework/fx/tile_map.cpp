/*
 * Covers the camera's view with a small grid of tiles that is moved rather than extended. The
 * constructor sizes the grid and asks for the tile; when it arrives, build creates the copies,
 * places them and starts a timer loop that calls place again and again. The load callback and the
 * loop share ownership of the Grid, so it can outlive the TileMap.
 */
#include "framework/fx/tile_map.h"

#include <cmath>

#include "framework/core/timer.h"
#include "framework/loading/loaded_asset.h"
#include "framework/loading/res_loader.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace {
const platform::RunLocal<glm::vec3> sharedBottomLeft;
constexpr float kEveryFrame = 0.001f;
}  // namespace

glm::vec3& TileMap::bottomLeft() { return *sharedBottomLeft; }

TileMap::TileMap(platform::Ref<platform::render::Camera> camera) : grid_(std::make_shared<Grid>()) {
    grid_->camera = std::move(camera);
    const auto screen = platform::Engine::current().screen();
    // A 1280-pixel width gives ceil(2.5) + 1 = 4 columns; the extra one fills the gap when the
    // view starts partway through a tile.
    grid_->tileWidth = static_cast<int>(std::ceil(float(screen.width) / kTilePixels)) + 1;
    grid_->tileHeight = static_cast<int>(std::ceil(float(screen.height) / kTilePixels)) + 1;
    // The grid, not this value, waits for the tile: it may arrive after this value is gone.
    ResLoader::loadRes<PrefabAsset>(kTileAddress, [grid = grid_](std::shared_ptr<PrefabAsset> asset) {
        if (!asset) {
            platform::logError("TileMap: no tile at {}", kTileAddress);
            return;
        }
        grid->build(asset->prefab, grid);
    });
}

void TileMap::Grid::build(const platform::ObjectTemplate& tile, const std::shared_ptr<Grid>& self) {
    auto& scene = platform::Engine::current().scene();
    tiles.assign(static_cast<std::size_t>(tileWidth), {});
    for (int i = 0; i < tileWidth; ++i)
        for (int j = 0; j < tileHeight; ++j) {
            auto copy = scene.instantiate(tile);
            copy->setName(std::to_string(i) + std::to_string(j));
            tiles[static_cast<std::size_t>(i)].push_back(copy);
        }
    place();
    // The loop is tied to the first tile, and front() needs a non-empty vector.
    if (tiles.empty() || tiles.front().empty()) return;
    Timer::callLoop(
        kEveryFrame, [self] { self->place(); }, platform::Ref<platform::Handled>(tiles.front().front()));
}

void TileMap::Grid::place() {
    auto* cam = camera.tryGet();
    if (!cam) return;
    // Screen points run from the top left, so the bottom-left corner is at the screen's full height.
    const glm::vec2 screen = cam->screenSize();
    bottomLeft() = cam->screenToWorldPoint({0, screen.y, 0});
    // floor, unlike truncation, also holds below zero: x = -1 gives c = -1, so column 0 is centred
    // at -2.56 and spans -5.12 to 0.
    const float c = std::floor(bottomLeft().x / tileSize);
    const float r = std::floor(bottomLeft().y / tileSize);
    for (std::size_t i = 0; i < tiles.size(); ++i)
        for (std::size_t j = 0; j < tiles[i].size(); ++j)
            if (auto* t = tiles[i][j].tryGet())
                t->setPosition({(c + float(i) + 0.5f) * tileSize, (r + float(j) + 0.5f) * tileSize, 0});
}
