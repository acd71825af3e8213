#pragma once
// TileMap: a background of square tiles that always covers the view of a camera looking along +z at the
// x-y plane. The grid has one tile more than the screen needs each way and jumps by whole tiles as the
// camera moves, so the tiles seem to stay put while the view slides over them.
//
//     TileMap background(camera);   // loads the tile and keeps placing it until the first tile goes
//
// The grid lives on after this value is dropped: it ends when its first tile is destroyed.

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace platform {
struct ObjectTemplate;
}

class TileMap {
public:
    static inline const std::string kTileAddress = "Assets/Game/res/prefab/Tile.prefab";
    static constexpr float kTilePixels = 512;  // a tile's side on the screen
    static constexpr float kTileSize = 5.12f;  // a tile's side in world units

    /// Sizes the grid from the screen and starts loading the tile.
    explicit TileMap(platform::Ref<platform::render::Camera> camera);

    platform::Ref<platform::render::Camera> camera() const { return grid_->camera; }
    int tileWidth() const { return grid_->tileWidth; }
    int tileHeight() const { return grid_->tileHeight; }
    float tileSize() const { return grid_->tileSize; }
    /// By column, then row; empty until the tile has loaded.
    const std::vector<std::vector<platform::Ref<platform::GameObject>>>& tiles() const { return grid_->tiles; }
    glm::vec3 center() const { return grid_->center; }
    /// The world point under the screen's bottom-left corner at the last placing, shared by every grid.
    static glm::vec3& bottomLeft();

private:
    struct Grid {
        platform::Ref<platform::render::Camera> camera;
        std::vector<std::vector<platform::Ref<platform::GameObject>>> tiles;
        int tileWidth = 0;
        int tileHeight = 0;
        float tileSize = kTileSize;
        glm::vec3 center{0.0f};

        void build(const platform::ObjectTemplate& tile, const std::shared_ptr<Grid>& self);
        void place();
    };

    std::shared_ptr<Grid> grid_;
};
