#pragma once
// Draws a model on a scene object. Setting the model makes sure every named part of it is a child object
// (created when the object has none of that name), each drawing its own part, so the game finds
// "carryArea" and animations turn limbs.

#include <memory>
#include <string>

#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/scene/prefab.h"

namespace platform::render {

class MeshRenderer : public Component {
public:
    COMPONENT(MeshRenderer)

    // Authored fields.
    std::string model;  // a model's name, or "name#part/part" for one named part of it
    std::string shader = "Standard";
    std::string color;  // a tint, "#RRGGBB" or "#RRGGBBAA"; "" for none
    bool castShadows = true;

    // Where baked light comes from (lightmap_settings.h): an entry of the scene's set, -1 for none, and
    // the scale (x, y) and offset (z, w) of this mesh's corner of that picture. Set by loaded content.
    int lightmapIndex = -1;
    glm::vec4 lightmapScaleOffset{1, 1, 0, 0};

    void awake() override;

    void setModel(const std::string& name);
    /// Draws a mesh made in code (a floor, a generated stage) instead of a model.
    void setMesh(std::shared_ptr<const MeshData> mesh);
    /// The mesh drawn; null while the model is missing.
    std::shared_ptr<const MeshData> mesh();

    /// This renderer's own material, made from `shader` and `color` when first asked for.
    Material& material();
    std::shared_ptr<Material> sharedMaterial();
    void setMaterial(std::shared_ptr<Material> material);
    /// Draws with another material until restoreMaterial(); swapping twice keeps the first original.
    void swapMaterial(std::shared_ptr<Material> material);
    void restoreMaterial();
    bool materialSwapped() const { return saved_ != nullptr; }

private:
    void resolve();
    void ensureChildren(const std::string& modelName, const std::string& path, const ModelNode& node);

    std::shared_ptr<const MeshData> mesh_;
    std::string resolvedFor_;
    bool resolved_ = false;
    bool ownMesh_ = false;
    std::shared_ptr<Material> material_;
    std::shared_ptr<Material> saved_;
};

}  // namespace platform::render
