#pragma once
// Draws the scene through the main camera: a shadow map from the sun fitted to what the camera sees, the
// opaque models nearest first, then see-through ones, sprites and world text farthest first.

#include <glm/glm.hpp>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/fx/billboards.h"
#include "platform/render/frame_stats.h"
#include "platform/render/gpu.h"
#include "platform/render/lighting.h"
#include "platform/render/model.h"

namespace platform {
class Scene;
class GameObject;
}  // namespace platform

namespace platform::render {

class Camera;
class TextureCache;
class GlyphCache;

class ScenePainter {
public:
    ScenePainter() = default;
    ~ScenePainter();
    ScenePainter(const ScenePainter&) = delete;
    ScenePainter& operator=(const ScenePainter&) = delete;

    bool init(std::string& error);
    void draw(Scene& scene, const Lighting& lighting, TextureCache& pictures, GlyphCache& glyphs, FrameStats& stats);
    void setShadowMapSize(int texels) { shadowSize_ = texels; }
    /// Effects over whatever is drawn so far, in the order given (the UI draws its effects this way, from a
    /// custom command): `toScreen` carries a particle's world position to screen pixels, and `right` and
    /// `up` are the screen vectors of one world unit along a particle's sides before it spins.
    void drawOverlay(const std::vector<fx::BillboardBatch>& batches, const glm::mat4& toScreen, glm::vec2 right,
                     glm::vec2 up, float alpha, TextureCache& pictures, FrameStats& stats);

    /// Models over whatever is drawn so far (a model the UI shows, from a custom command): the meshes of the
    /// branch under `root`, lit by the sun without shadows, `worldToClip` carrying their world positions to
    /// the frame's clip space. Depth is cleared first, so they hide only one another.
    void drawModelsOverlay(const GameObject& root, const glm::mat4& worldToClip, const Lighting& lighting,
                           FrameStats& stats);

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
        std::weak_ptr<const MeshData> source;
        bool used = false;
    };
    struct Item;
    /// A caster as it was drawn into the map: which renderer, its mesh and where it stood.
    struct Caster {
        const void* renderer = nullptr;
        std::shared_ptr<const MeshData> mesh;
        glm::mat4 model{1};
        int stillFrames = 0;  // frames it has stood as it is now, mesh and place
    };
    struct QuadVertex {
        glm::vec3 pos;
        glm::vec2 uv;
        uint8_t color[4];
    };
    struct Quad {
        float depth;
        GLuint texture;
        QuadVertex v[4];
    };

    GpuMesh* upload(const std::shared_ptr<const MeshData>& mesh);
    void pruneMeshes();
    glm::mat4 fitShadow(const Camera& camera, const Lighting& lighting) const;
    void shadowPass(std::vector<Item>& items, const glm::mat4& lightViewProj, FrameStats& stats);
    void allocateShadowMaps();
    /// Draws the casters marked for the layer into the bound depth target, the sun's view as given.
    void drawCasters(const std::vector<Item>& items, bool settled, const glm::mat4& lightViewProj, FrameStats& stats);
    void meshPass(const std::vector<Item>& items, bool transparent, bool shadows, FrameStats& stats);
    void quadPass(Scene& scene, const Camera& camera, TextureCache& pictures, GlyphCache& glyphs, FrameStats& stats);
    /// The texture and picture corners a batch is drawn with; false when its picture is missing.
    bool batchTexture(const fx::BillboardBatch& batch, TextureCache& pictures, GLuint& texture, glm::vec4& uv);
    static Quad quadAt(GLuint texture, glm::vec3 centre, glm::vec3 right, glm::vec3 up, glm::vec2 lo, glm::vec2 hi,
                       glm::vec4 uv, glm::vec4 color);
    static void dropCoverage(Quad& q);
    void submitQuads(const std::vector<Quad>& list, const glm::mat4& viewProj, FrameStats& stats);
    GLuint softDot();

    enum MeshMode { kShadowed, kLit, kUnlit, kGhost, kMeshModes };
    GpuProgram mesh_[kMeshModes];  // by mode
    GpuProgram depth_, quad_;
    GLuint shadowFbo_ = 0, shadowTexture_ = 0;
    // What stands still keeps its depth from frame to frame: the casters that have not moved for a while
    // are drawn into a map of their own only when one of them moves or goes, or the sun's view changes, and
    // each frame starts from a copy of it, adding only what moves.
    GLuint settledFbo_ = 0, settledTexture_ = 0;
    std::vector<Caster> settled_;  // what the settled map holds
    glm::mat4 settledLight_{0};    // the sun's view it was drawn with
    bool settledValid_ = false;
    glm::mat4 lastLight_{0};                           // the sun's view of the frame before
    std::unordered_map<const void*, Caster> history_;  // each caster of the last frame, by renderer
    int shadowSize_ = 1024;
    int shadowAllocated_ = 0;
    GLuint quadVao_ = 0, quadVbo_ = 0, quadIbo_ = 0;
    std::vector<QuadVertex> quads_;
    GpuTexture softDot_;
    std::unordered_map<const MeshData*, GpuMesh> meshes_;
};

}  // namespace platform::render
