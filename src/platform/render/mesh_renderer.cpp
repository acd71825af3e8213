/*
 * Ties a scene object to the mesh it draws. A change of model leads to resolve, which looks the
 * name up in the library, takes the mesh of the named node and lets ensureChildren give each child
 * part a renderer of its own; those call setModel in turn, so the whole tree unfolds by recursion.
 * A mesh set by hand switches this lookup off until setModel is called again. Materials are made
 * on first use.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/missing.h"
#include "platform/core/record_impl.h"
#include "platform/render/model_library.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace platform::render {

COMPONENT_FIELDS(MeshRenderer, model, shader, color, castShadows)

void MeshRenderer::awake() { resolve(); }

void MeshRenderer::setModel(const std::string& name) {
    model = name;
    ownMesh_ = false;
    resolved_ = false;
    resolve();
}

void MeshRenderer::setMesh(std::shared_ptr<const MeshData> mesh) {
    mesh_ = std::move(mesh);
    ownMesh_ = true;
    resolved_ = true;
}

std::shared_ptr<const MeshData> MeshRenderer::mesh() {
    // The comparison catches a `model` field written directly, without setModel.
    if (!ownMesh_ && (!resolved_ || resolvedFor_ != model)) resolve();
    return mesh_;
}

void MeshRenderer::resolve() {
    if (ownMesh_) return;
    // Marked before the lookup, so a missing model is not searched for again on each mesh() call.
    resolved_ = true;
    resolvedFor_ = model;
    mesh_.reset();
    if (model.empty()) return;
    std::string name = model, path;
    if (auto hash = model.find('#'); hash != std::string::npos) {
        name = model.substr(0, hash);
        path = model.substr(hash + 1);
    }
    auto found = engine().system<Renderer>().models().find(name);
    if (!found) return;
    const ModelNode* node = found->root.find(path);
    if (!node) {
        reportMissing("model part " + model);
        return;
    }
    mesh_ = node->mesh;
    ensureChildren(name, path, *node);
}

void MeshRenderer::ensureChildren(const std::string& modelName, const std::string& path, const ModelNode& node) {
    for (const ModelNode& part : node.children) {
        Ref<GameObject> child = gameObject().find(part.name);
        if (!child) {
            child = gameObject().scene().create(part.name, object());
            child->setLocalPosition(part.position);
            child->setLocalEulerAngles(part.euler);
            child->setLocalScale(part.scale);
        }
        // A child that already has a renderer keeps its own settings.
        if (child->getComponent<MeshRenderer>()) continue;
        auto r = child->addComponent<MeshRenderer>();
        r->shader = shader;
        r->color = color;
        r->castShadows = castShadows;
        // Part "left" under "stool#legs" gets "stool#legs/left"; directly under "stool" it gets
        // "stool#left".
        r->setModel(modelName + "#" + (path.empty() ? part.name : path + "/" + part.name));
    }
}

Material& MeshRenderer::material() { return *sharedMaterial(); }

std::shared_ptr<Material> MeshRenderer::sharedMaterial() {
    if (!material_) {
        material_ = std::make_shared<Material>(shader.empty() ? "Standard" : shader);
        glm::vec4 tint;
        if (!color.empty() && parseHexColor(color, tint)) material_->setColor("_Color", tint);
    }
    return material_;
}

void MeshRenderer::setMaterial(std::shared_ptr<Material> material) {
    if (material) material_ = std::move(material);
}

void MeshRenderer::swapMaterial(std::shared_ptr<Material> material) {
    if (!material) return;
    // Only the first swap saves, so a second one cannot overwrite the original.
    if (!saved_) saved_ = sharedMaterial();
    material_ = std::move(material);
}

void MeshRenderer::restoreMaterial() {
    if (!saved_) return;
    material_ = std::move(saved_);
    saved_.reset();
}

}  // namespace platform::render
