#include "platform/render/scene_painter.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/fx/billboards.h"
#include "platform/render/camera.h"
#include "platform/render/glyph_cache.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_layout.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/scene.h"

namespace platform::render {
namespace {

// Lit: a cool sky and a warm ground bounce from the normal, the warm sun through the shadow map, which is
// read with filtered taps for a soft edge. Vertex alpha is how much a part glows (coals, lanterns). Unlit
// shows its colours as they are; the ghost is a see-through tint, premultiplied like all blending. Each is
// its own build of the shaders, since the software rasteriser runs both sides of every branch.
//
// The light of a point is worked out at the corners and only the sun's shadow is read for each pixel: the
// colour is `lit + visible * shaded`, the part the shadow takes away being `shaded`. The models are flat
// faces and broad curves lit by a sun and a sky without highlights, so corners light them much as pixels
// would, and a frame has many more pixels than its models have corners: the software rasteriser's threads
// spend most of the frame on pixels.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform float uShadowStrength;
uniform vec4 uTint;
uniform float uEmission;
out vec3 vLit;
out vec3 vShaded;
out vec3 vShadow;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    gl_Position = uViewProj * world;
    vec3 base = aColor.rgb * uTint.rgb;
    vShaded = vec3(0.0);
    vShadow = vec3(0.0);
#if MODE == 2
    vLit = base * uTint.a;
#else
    // Only faces turned to the camera are drawn, so the normal is the outward one.
    vec3 n = normalize(uNormalMatrix * aNormal);
    float facing = max(dot(n, uToSun), 0.0);
#if MODE == 3
    vLit = mix(aColor.rgb, uTint.rgb, 0.65) * (0.8 + 0.35 * facing) * uTint.a;
#else
    // In full shadow the sun gives (1 - strength) of its light and the sky 0.8 of its own.
    vec3 sun = uSunColor * facing;
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    float glow = clamp(max(1.0 - aColor.a, uEmission), 0.0, 1.0);
    vLit = base * ((ambient * 0.8 + sun * (1.0 - uShadowStrength)) * (1.0 - glow) + 1.2 * glow);
    vShaded = base * (ambient * 0.2 + sun * uShadowStrength) * (1.0 - glow);
    // The sun's view is orthographic: its depth and place need no division and go straight between corners.
    vShadow = (uLightViewProj * world).xyz * 0.5 + 0.5;
#endif
#endif
}
)";

constexpr const char* kMeshFragment = R"(
precision highp float;
precision highp sampler2DShadow;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform vec4 uTint;
in vec3 vLit;
in vec3 vShaded;
in vec3 vShadow;
out vec4 outColor;

void main() {
#if MODE == 0
    float visible = 0.5 * (texture(uShadowMap, vec3(vShadow.xy + vec2(-0.6, -0.25) * uShadowTexel, vShadow.z)) +
                           texture(uShadowMap, vec3(vShadow.xy + vec2(0.6, 0.25) * uShadowTexel, vShadow.z)));
    outColor = vec4(vLit + visible * vShaded, 1.0);
#elif MODE == 1
    outColor = vec4(vLit + vShaded, 1.0);
#else
    outColor = vec4(vLit, uTint.a);
#endif
}
)";

constexpr const char* kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
uniform mat4 uLightModelViewProj;
void main() { gl_Position = uLightModelViewProj * vec4(aPos, 1.0); }
)";
constexpr const char* kDepthFragment = R"(#version 300 es
precision mediump float;
out vec4 outColor;
void main() { outColor = vec4(1.0); }
)";

constexpr const char* kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";
constexpr const char* kQuadFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    // Nothing to add: additive light has colour without coverage, so both count.
    if (max(c.a, max(c.r, max(c.g, c.b))) < 0.004) discard;
    outColor = c;
}
)";

// World text is rasterised at this size and scaled to its height in the world.
constexpr int kWorldTextPixels = 48;
constexpr float kShadowMargin = 3;   // world units around the camera's view, for casters just outside it
constexpr float kShadowReach = 160;  // how far from the camera shadows are drawn, world units
constexpr int kSoftDotSize = 64;
constexpr int kTrianglesPerFlush = 12000;
constexpr float kLowestGround = -2;         // world height; nothing that takes a shadow lies lower
constexpr float kShadowFilterReach = 0.5f;  // world units, more than the map's soft edge samples around a point
// A caster that has stood still this many frames goes into the settled map at its next drawing: long enough
// that someone pausing in a walk does not make the map be drawn again as they set off.
constexpr int kSettleFrames = 30;
constexpr int64_t kSettledRedrawTriangles = 2000;  // what came to rest since, for the settled map to be drawn again

// False when none of the points, seen through the matrix, lies inside the view: all beyond one side.
bool pointsInView(const glm::mat4& viewProj, const glm::vec3* points, int count) {
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int k = 0; k < count; ++k) {
        glm::vec4 p = viewProj * glm::vec4(points[k], 1);
        outside[0] += p.x < -p.w;
        outside[1] += p.x > p.w;
        outside[2] += p.y < -p.w;
        outside[3] += p.y > p.w;
        outside[4] += p.z < -p.w;
        outside[5] += p.z > p.w;
    }
    for (int n : outside)
        if (n == count) return false;
    return true;
}

// False when the box, seen through the matrix, lies wholly beyond one side of the view.
bool boxInView(const glm::mat4& modelViewProj, glm::vec3 lo, glm::vec3 hi) {
    glm::vec3 corners[8];
    for (int k = 0; k < 8; ++k) corners[k] = {k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z};
    return pointsInView(modelViewProj, corners, 8);
}

// False when the shadow of the box cannot fall anywhere in the camera's view: the box, grown by what the
// map's filter reaches, swept along the sunlight down to below the lowest ground, lies wholly beyond one
// side of the view. Most of what the sun's square map takes in is off screen, so this is most casters.
bool shadowReachesView(const glm::mat4& viewProj, const glm::mat4& model, glm::vec3 lo, glm::vec3 hi,
                       glm::vec3 sunDirection) {
    if (sunDirection.y > -0.05f) return true;  // a low sun's shadows run too far to judge cheaply
    glm::vec3 wlo(1e30f), whi(-1e30f);
    for (int k = 0; k < 8; ++k) {
        glm::vec3 p = glm::vec3(model * glm::vec4(k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z, 1));
        wlo = glm::min(wlo, p);
        whi = glm::max(whi, p);
    }
    wlo -= glm::vec3(kShadowFilterReach);
    whi += glm::vec3(kShadowFilterReach);
    glm::vec3 points[16];
    for (int k = 0; k < 8; ++k) {
        glm::vec3 p(k & 1 ? whi.x : wlo.x, k & 2 ? whi.y : wlo.y, k & 4 ? whi.z : wlo.z);
        points[k] = p;
        points[8 + k] = p + sunDirection * (std::max(0.0f, p.y - kLowestGround) / -sunDirection.y);
    }
    return pointsInView(viewProj, points, 16);
}

void premultipliedBytes(glm::vec4 c, uint8_t out[4]) {
    float a = std::clamp(c.a, 0.0f, 1.0f);
    glm::vec3 rgb = glm::clamp(glm::vec3(c), 0.0f, 1.0f) * a;
    out[0] = uint8_t(std::lround(rgb.r * 255));
    out[1] = uint8_t(std::lround(rgb.g * 255));
    out[2] = uint8_t(std::lround(rgb.b * 255));
    out[3] = uint8_t(std::lround(a * 255));
}

}  // namespace

// The quad of a billboard or glyph: corners lo..hi along right and up about the centre.
ScenePainter::Quad ScenePainter::quadAt(GLuint texture, glm::vec3 centre, glm::vec3 right, glm::vec3 up, glm::vec2 lo,
                                        glm::vec2 hi, glm::vec4 uv, glm::vec4 color) {
    Quad q;
    q.depth = 0;
    q.texture = texture;
    uint8_t c[4];
    premultipliedBytes(color, c);
    const glm::vec2 corners[4] = {{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}};
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    for (int k = 0; k < 4; ++k) {
        q.v[k].pos = centre + right * corners[k].x + up * corners[k].y;
        q.v[k].uv = uvs[k];
        std::copy_n(c, 4, q.v[k].color);
    }
    return q;
}

// Additive light: premultiplied colour with no coverage, which the one blend function adds.
void ScenePainter::dropCoverage(Quad& q) {
    for (auto& v : q.v) v.color[3] = 0;
}

struct ScenePainter::Item {
    const void* renderer = nullptr;
    std::shared_ptr<const MeshData> mesh;
    GpuMesh* gpu = nullptr;
    glm::mat4 model{1};
    std::shared_ptr<Material> material;
    bool castShadows = true;  // and within the sun's view of what the camera sees
    bool visible = true;      // in the camera's view; out of it, it may still cast a shadow into the view
    bool settled = false;     // its shadow comes from the settled map
    int stillFrames = 0;
    float depth = 0;
};

ScenePainter::~ScenePainter() {
    for (auto& [key, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (GLuint fbo : {shadowFbo_, settledFbo_})
        if (fbo) glDeleteFramebuffers(1, &fbo);
    for (GLuint texture : {shadowTexture_, settledTexture_})
        if (texture) glDeleteTextures(1, &texture);
    if (quadVao_) glDeleteVertexArrays(1, &quadVao_);
    if (quadVbo_) glDeleteBuffers(1, &quadVbo_);
    if (quadIbo_) glDeleteBuffers(1, &quadIbo_);
}

bool ScenePainter::init(std::string& error) {
    for (int mode = 0; mode < kMeshModes; ++mode) {
        const std::string head = "#version 300 es\n#define MODE " + std::to_string(mode) + "\n";
        if (!mesh_[mode].build(head + kMeshVertex, head + kMeshFragment))
            return error = "mesh shader: " + mesh_[mode].error(), false;
    }
    if (!depth_.build(kDepthVertex, kDepthFragment)) return error = "shadow shader: " + depth_.error(), false;
    if (!quad_.build(kQuadVertex, kQuadFragment)) return error = "sprite shader: " + quad_.error(), false;

    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glGenBuffers(1, &quadIbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
    const auto stride = GLsizei(sizeof(QuadVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(QuadVertex, color)));
    glBindVertexArray(0);
    return true;
}

ScenePainter::GpuMesh* ScenePainter::upload(const std::shared_ptr<const MeshData>& mesh) {
    auto it = meshes_.find(mesh.get());
    if (it != meshes_.end() && it->second.source.lock() == mesh) {
        it->second.used = true;
        return &it->second;
    }
    GpuMesh& m = meshes_[mesh.get()];
    if (!m.vao) {
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ibo);
    }
    m.source = mesh;
    m.used = true;
    m.count = GLsizei(mesh->indices.size());
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->vertices.size() * sizeof(MeshVertex)), mesh->vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * sizeof(uint32_t)), mesh->indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = GLsizei(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    glBindVertexArray(0);
    return &m;
}

void ScenePainter::pruneMeshes() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (!it->second.used && it->second.source.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

glm::mat4 ScenePainter::fitShadow(const Camera& camera, const Lighting& lighting) const {
    // The sun's view covers the ground the camera sees (where rays from the screen's corners meet the
    // ground, no farther than the reach), so the map's texels are spent where the player looks.
    glm::vec2 size = camera.screenSize();
    std::vector<glm::vec3> points;
    glm::vec3 eye = camera.gameObject().position();
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(size.x, 0), glm::vec2(size.x, size.y), glm::vec2(0, size.y)}) {
        Ray ray = camera.screenPointToRay(corner);
        float t = kShadowReach;
        if (ray.direction.y < -1e-4f) t = std::min(t, (0 - ray.origin.y) / ray.direction.y);
        glm::vec3 p = ray.at(std::max(t, 0.0f));
        points.push_back(p);
        points.push_back(p + glm::vec3(0, 6, 0));
    }
    (void)eye;
    glm::vec3 centre(0);
    for (auto& p : points) centre += p;
    centre /= float(points.size());
    glm::vec3 dir = glm::normalize(lighting.sunDirection);
    glm::vec3 up = std::fabs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 view = glm::lookAt(centre - dir * 100.0f, centre, up);
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (auto& p : points) {
        glm::vec3 q = glm::vec3(view * glm::vec4(p, 1));
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    lo -= glm::vec3(kShadowMargin);
    hi += glm::vec3(kShadowMargin);
    // Casters between the sun and the view (tall things, the camera's own side) stay in the map.
    glm::mat4 projection = glm::ortho(lo.x, hi.x, lo.y, hi.y, -hi.z - 60.0f, -lo.z + 20.0f);
    return projection * view;
}

void ScenePainter::allocateShadowMaps() {
    if (shadowAllocated_ == shadowSize_) return;
    for (auto [fbo, texture] : {std::pair{&shadowFbo_, &shadowTexture_}, std::pair{&settledFbo_, &settledTexture_}}) {
        if (!*texture) glGenTextures(1, texture);
        glBindTexture(GL_TEXTURE_2D, *texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize_, shadowSize_, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        if (!*fbo) glGenFramebuffers(1, fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, *fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *texture, 0);
        GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
    shadowAllocated_ = shadowSize_;
    settledValid_ = false;
}

void ScenePainter::drawCasters(const std::vector<Item>& items, bool settled, const glm::mat4& lightViewProj,
                               FrameStats& stats) {
    glViewport(0, 0, shadowSize_, shadowSize_);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // Only the faces turned to the sun go into the map: the depth test would keep them anyway, and the far
    // sides would cost the rasteriser as much again for nothing. The light's view is not mirrored as the
    // camera's is, so with the mesh pass's winding those are the faces it calls back faces.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    depth_.use();
    GLint mvp = depth_.uniform("uLightModelViewProj");
    for (const Item& item : items) {
        if (!item.castShadows || item.settled != settled) continue;
        glm::mat4 m = lightViewProj * item.model;
        glUniformMatrix4fv(mvp, 1, GL_FALSE, glm::value_ptr(m));
        glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW);  // as in the mesh pass
        glBindVertexArray(item.gpu->vao);
        glDrawElements(GL_TRIANGLES, item.gpu->count, GL_UNSIGNED_INT, nullptr);
        stats.drawCalls += 1;
        stats.triangles += item.gpu->count / 3;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePainter::shadowPass(std::vector<Item>& items, const glm::mat4& lightViewProj, FrameStats& stats) {
    allocateShadowMaps();
    // The settled map holds as it is while the sun's view is the same and everything in it is still a
    // caster where it was; then only what moves is drawn over a copy of it.
    std::unordered_map<const void*, Item*> casters;
    for (Item& item : items)
        if (item.castShadows) casters.emplace(item.renderer, &item);
    bool keep = settledValid_ && settledLight_ == lightViewProj;
    for (const Caster& c : settled_) {
        if (!keep) break;
        auto it = casters.find(c.renderer);
        keep = it != casters.end() && it->second->mesh == c.mesh && it->second->model == c.model;
        if (keep) it->second->settled = true;
    }
    // Things that came to rest since are drawn into it too once they are worth a drawing of the whole map.
    int64_t waiting = 0;
    for (const Item& item : items)
        if (item.castShadows && !item.settled && item.stillFrames >= kSettleFrames) waiting += item.gpu->count / 3;
    if (waiting >= kSettledRedrawTriangles) keep = false;
    // While the camera moves the sun's view follows it every frame, and a settled map would be drawn for one
    // frame only: then every caster goes straight into the frame's map, and the settled one is drawn again
    // once the view holds for a frame.
    const bool viewHeld = lightViewProj == lastLight_;
    lastLight_ = lightViewProj;
    if (!keep && !viewHeld) {
        settledValid_ = false;
        settled_.clear();
        for (Item& item : items) item.settled = false;
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        drawCasters(items, false, lightViewProj, stats);
        return;
    }
    if (!keep) {
        // Drawn again with every caster that has stood still long enough.
        settled_.clear();
        for (Item& item : items) {
            item.settled = item.castShadows && item.stillFrames >= kSettleFrames;
            if (item.settled) settled_.push_back({item.renderer, item.mesh, item.model, 0});
        }
        settledLight_ = lightViewProj;
        settledValid_ = true;
        glBindFramebuffer(GL_FRAMEBUFFER, settledFbo_);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        drawCasters(items, true, lightViewProj, stats);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, settledFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowFbo_);
    glBlitFramebuffer(0, 0, shadowSize_, shadowSize_, 0, 0, shadowSize_, shadowSize_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    drawCasters(items, false, lightViewProj, stats);
}

void ScenePainter::meshPass(const std::vector<Item>& items, bool transparent, bool shadows, FrameStats& stats) {
    int current = -1;
    int sinceFlush = 0;
    GLint model = -1, normal = -1, tint = -1, emission = -1;
    for (const Item& item : items) {
        ShaderKind kind = item.material->kind();
        if (!item.visible || (kind == ShaderKind::Ghost) != transparent) continue;
        int mode = kind == ShaderKind::Ghost ? kGhost : kind == ShaderKind::Unlit ? kUnlit : shadows ? kShadowed : kLit;
        if (mode != current) {
            GpuProgram& p = mesh_[current = mode];
            p.use();
            model = p.uniform("uModel");
            normal = p.uniform("uNormalMatrix");
            tint = p.uniform("uTint");
            emission = p.uniform("uEmission");
        }
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item.model));
        glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix3fv(normal, 1, GL_FALSE, glm::value_ptr(n));
        glm::vec4 c = item.material->color("_Color", glm::vec4(1));
        glUniform4f(tint, c.r, c.g, c.b, c.a);
        glUniform1f(emission, item.material->getFloat("_Emission", 0));
        // The view mirrors depth (the scene looks along +z), so outward faces wind clockwise on screen;
        // a mirrored object turns that round again.
        glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW);
        glBindVertexArray(item.gpu->vao);
        glDrawElements(GL_TRIANGLES, item.gpu->count, GL_UNSIGNED_INT, nullptr);
        stats.drawCalls += 1;
        stats.triangles += item.gpu->count / 3;
        // The software rasteriser starts on what it was given only when told to; handing it the frame in
        // parts keeps its threads busy while the rest is still being sent.
        sinceFlush += item.gpu->count / 3;
        if (sinceFlush >= kTrianglesPerFlush) {
            glFlush();
            sinceFlush = 0;
        }
    }
}

void ScenePainter::draw(Scene& scene, const Lighting& lighting, TextureCache& pictures, GlyphCache& glyphs,
                        FrameStats& stats) {
    Ref<Camera> cameraRef = Camera::main();
    Camera* camera = cameraRef.tryGet();
    if (!camera) return;
    GLint frameFbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frameFbo);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);

    const glm::mat4 viewProj = camera->viewProjection();
    const glm::vec3 eye = camera->gameObject().position();
    const glm::vec3 forward = camera->gameObject().forward();
    const glm::mat4 lightViewProj = fitShadow(*camera, lighting);
    const bool shadows = lighting.shadowStrength > 0;
    const glm::vec3 sunDirection = glm::normalize(lighting.sunDirection);
    std::vector<Item> items;
    std::vector<Caster> casters;
    for (auto& r : scene.findAll<MeshRenderer>()) {
        // Models on the interface's layer are drawn by the screens that show them, not by the world camera.
        if (!r->enabled() || r->gameObject().layer() == fx::kUiLayer) continue;
        auto mesh = r->mesh();
        if (!mesh || mesh->empty()) continue;
        Item item;
        item.model = r->gameObject().localToWorld();
        item.visible = boxInView(viewProj * item.model, mesh->boundsMin, mesh->boundsMax);
        // A caster outside the sun's view of the ground in sight would land in no texel of the map, and one
        // whose shadow falls off screen in none that is read (what is in sight shadows something in sight).
        item.castShadows =
            shadows && r->castShadows && boxInView(lightViewProj * item.model, mesh->boundsMin, mesh->boundsMax) &&
            (item.visible || shadowReachesView(viewProj, item.model, mesh->boundsMin, mesh->boundsMax, sunDirection));
        if (!item.visible && !item.castShadows) continue;
        item.material = r->sharedMaterial();
        if (item.castShadows && item.material->kind() == ShaderKind::Ghost) {
            item.castShadows = false;  // see-through things cast no shadow
            if (!item.visible) continue;
        }
        item.renderer = r.get();
        item.mesh = mesh;
        item.gpu = upload(mesh);
        if (item.castShadows) {
            auto before = history_.find(item.renderer);
            if (before != history_.end() && before->second.mesh == mesh && before->second.model == item.model)
                item.stillFrames = std::min(before->second.stillFrames + 1, kSettleFrames);
            casters.push_back({item.renderer, mesh, item.model, item.stillFrames});
        }
        glm::vec3 centre = glm::vec3(item.model * glm::vec4((mesh->boundsMin + mesh->boundsMax) * 0.5f, 1));
        item.depth = glm::dot(centre - eye, forward);
        items.push_back(std::move(item));
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    history_.clear();
    for (const Caster& c : casters) history_.emplace(c.renderer, c);

    if (shadows) shadowPass(items, lightViewProj, stats);

    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(frameFbo));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    const glm::vec3 toSun = -glm::normalize(lighting.sunDirection);
    const glm::vec3 sun = lighting.sunColor * lighting.sunIntensity;
    for (GpuProgram& p : mesh_) {
        p.use();
        glUniformMatrix4fv(p.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniformMatrix4fv(p.uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
        glUniform3f(p.uniform("uToSun"), toSun.x, toSun.y, toSun.z);
        glUniform3f(p.uniform("uSunColor"), sun.r, sun.g, sun.b);
        glUniform3f(p.uniform("uSky"), lighting.skyAmbient.r, lighting.skyAmbient.g, lighting.skyAmbient.b);
        glUniform3f(p.uniform("uGround"), lighting.groundAmbient.r, lighting.groundAmbient.g, lighting.groundAmbient.b);
        glUniform1f(p.uniform("uShadowStrength"), shadows ? lighting.shadowStrength : 0);
        glUniform2f(p.uniform("uShadowTexel"), 1.0f / float(shadowSize_), 1.0f / float(shadowSize_));
        glUniform1i(p.uniform("uShadowMap"), 1);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glActiveTexture(GL_TEXTURE0);
    meshPass(items, false, shadows, stats);

    // See-through things, farthest first, over the opaque ones without hiding each other.
    std::reverse(items.begin(), items.end());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    meshPass(items, true, shadows, stats);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    quadPass(scene, *camera, pictures, glyphs, stats);
    glFlush();  // the world is drawn while the interface is laid out
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    pruneMeshes();
}

GLuint ScenePainter::softDot() {
    if (softDot_.id()) return softDot_.id();
    std::vector<uint8_t> rgba(size_t(kSoftDotSize) * kSoftDotSize * 4);
    for (int y = 0; y < kSoftDotSize; ++y)
        for (int x = 0; x < kSoftDotSize; ++x) {
            float dx = (float(x) + 0.5f) / kSoftDotSize * 2 - 1, dy = (float(y) + 0.5f) / kSoftDotSize * 2 - 1;
            float t = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            auto a = uint8_t(std::lround(t * t * (3 - 2 * t) * 255));
            uint8_t* p = rgba.data() + (size_t(y) * kSoftDotSize + x) * 4;
            p[0] = p[1] = p[2] = p[3] = a;  // premultiplied white
        }
    softDot_.create(kSoftDotSize, kSoftDotSize, rgba.data());
    return softDot_.id();
}

void ScenePainter::quadPass(Scene& scene, const Camera& camera, TextureCache& pictures, GlyphCache& glyphs,
                            FrameStats& stats) {
    std::vector<Quad> list;
    const glm::vec3 eye = camera.gameObject().position();
    const glm::vec3 forward = camera.gameObject().forward();
    const glm::vec3 camRight = camera.gameObject().right(), camUp = camera.gameObject().up();

    // A flat thing of this reach about its centre that the camera cannot see is left out before any work.
    const glm::mat4 viewProj = camera.viewProjection();
    auto inView = [&](glm::vec3 centre, float reach) {
        return boxInView(viewProj, centre - glm::vec3(reach), centre + glm::vec3(reach));
    };
    auto push = [&](GLuint texture, glm::vec3 centre, glm::vec3 right, glm::vec3 up, glm::vec2 lo, glm::vec2 hi,
                    glm::vec4 uv, glm::vec4 color, float depthBias) {
        list.push_back(quadAt(texture, centre, right, up, lo, hi, uv, color));
        list.back().depth = glm::dot(centre - eye, forward) - depthBias;
    };

    for (auto& s : scene.findAll<SpriteRenderer>()) {
        if (!s->enabled() || s->picture.empty()) continue;
        const Picture* p = pictures.find(s->picture);
        if (!p) continue;
        GameObject& o = s->gameObject();
        int cols = std::max(1, s->columns), rows = std::max(1, s->rows);
        int frame = std::clamp(s->frame, 0, cols * rows - 1);
        glm::vec4 uv = p->uv;
        float fw = (uv.z - uv.x) / float(cols), fh = (uv.w - uv.y) / float(rows);
        glm::vec4 cell(uv.x + fw * float(frame % cols), uv.y + fh * float(frame / cols), 0, 0);
        cell.z = cell.x + fw;
        cell.w = cell.y + fh;
        float aspect = (float(p->pixels.w) / float(rows)) / std::max(1.0f, float(p->pixels.z) / float(cols));
        glm::vec3 scale = o.lossyScale();
        float w = s->width * scale.x, h = s->width * aspect * scale.y;
        if (!inView(o.position(), std::abs(w) + std::abs(h))) continue;
        glm::vec3 right = s->billboard ? camRight : o.right(), up = s->billboard ? camUp : o.up();
        push(pictures.pageTexture(p->page).id(), o.position(), right, up, {-w / 2, -h / 2}, {w / 2, h / 2}, cell,
             s->tint(), 0);
    }

    for (auto& t : scene.findAll<TextMesh>()) {
        if (!t->enabled() || t->text.empty()) continue;
        GameObject& o = t->gameObject();
        // No line is wider than a glyph's height for each byte of the text, nor taller than its lines.
        const float height = std::abs(t->height * o.lossyScale().y) * (1 + std::max(0.0f, t->outline));
        if (!inView(o.position(), height * float(t->text.size() + 1))) continue;
        TextStyle style;
        style.size = float(kWorldTextPixels);
        style.lineSpacing = 1.0f;
        const int ring = int(std::lround(std::max(0.0f, t->outline) * kWorldTextPixels));
        style.outline = float(ring);
        TextLayout layout = layoutText(t->text, style);
        if (layout.glyphs.empty()) continue;
        const float unit = t->height * o.lossyScale().y / layout.lineHeight;
        glm::vec3 right = t->billboard ? camRight : o.right(), up = t->billboard ? camUp : o.up();
        const glm::vec3 centre = o.position();
        // Centred on the object, each line centred on its own.
        for (int pass = ring > 0 ? 0 : 1; pass < 2; ++pass) {
            for (const PlacedGlyph& g : layout.glyphs) {
                int width = pass == 0 ? ring : 0;
                if (pass == 0 && g.face != FontFace::Regular) continue;
                const CachedGlyph& cg = glyphs.get(g.codepoint, g.face, layout.pixelSize, false, width);
                if (!cg.picture) continue;
                float lineShift = (layout.width - (layout.lineWidths[size_t(g.line)] + 2 * float(ring))) * 0.5f;
                glm::vec2 at(g.x + lineShift + cg.offset.x - layout.width * 0.5f,
                             g.top + cg.offset.y - layout.height * 0.5f);
                // Pixels run down the screen; the world's up is the other way.
                glm::vec2 lo(at.x * unit, -(at.y + cg.size.y) * unit), hi((at.x + cg.size.x) * unit, -at.y * unit);
                glm::vec4 uv = cg.picture->uv;
                glm::vec4 color = g.face == FontFace::Emoji ? glm::vec4(1, 1, 1, t->tint().a)
                                  : pass == 0               ? t->outlineTint()
                                                            : t->tint();
                push(glyphs.pages().pageTexture(cg.picture->page).id(), centre, right, up, lo, hi,
                     {uv.x, uv.y, uv.z, uv.w}, color, pass * 0.001f);
            }
        }
    }
    std::stable_sort(list.begin(), list.end(), [](const Quad& a, const Quad& b) { return a.depth > b.depth; });

    // Effects come after, batch by batch in the order they were made. Additive light is premultiplied
    // colour with no coverage, which the one blend function adds.
    for (const fx::BillboardBatch& batch : fx::billboards()) {
        GLuint texture = 0;
        glm::vec4 uv;
        if (batch.layer == fx::kUiLayer || batch.count == 0 || !batchTexture(batch, pictures, texture, uv)) continue;
        for (std::size_t i = 0; i < batch.count; ++i) {
            const fx::Billboard& b = batch.items[i];
            float h = b.size * 0.5f;
            if (!inView(b.position, std::abs(h) * 1.5f)) continue;
            float a = glm::radians(b.rotation), c = std::cos(a), sn = std::sin(a);
            glm::vec3 right = camRight * c + camUp * sn, up = camUp * c - camRight * sn;
            push(texture, b.position, right, up, {-h, -h}, {h, h}, uv, b.color, 0);
            if (batch.blend == fx::Blend::Additive) dropCoverage(list.back());
        }
    }
    submitQuads(list, viewProj, stats);
}

void ScenePainter::drawOverlay(const std::vector<fx::BillboardBatch>& batches, const glm::mat4& toScreen,
                               glm::vec2 right, glm::vec2 up, float alpha, TextureCache& pictures, FrameStats& stats) {
    std::vector<Quad> list;
    for (const fx::BillboardBatch& batch : batches) {
        GLuint texture = 0;
        glm::vec4 uv;
        if (batch.count == 0 || !batchTexture(batch, pictures, texture, uv)) continue;
        for (std::size_t i = 0; i < batch.count; ++i) {
            const fx::Billboard& b = batch.items[i];
            float a = glm::radians(b.rotation), c = std::cos(a), sn = std::sin(a);
            glm::vec2 r = right * c + up * sn, u = up * c - right * sn;
            float h = b.size * 0.5f;
            list.push_back(quadAt(texture, glm::vec3(toScreen * glm::vec4(b.position, 1)) * glm::vec3(1, 1, 0),
                                  glm::vec3(r, 0), glm::vec3(u, 0), {-h, -h}, {h, h}, uv,
                                  b.color * glm::vec4(1, 1, 1, alpha)));
            if (batch.blend == fx::Blend::Additive) dropCoverage(list.back());
        }
    }
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Screen pixels from the top left, y down, as the UI has them.
    submitQuads(list, glm::ortho(0.0f, float(viewport[2]), float(viewport[3]), 0.0f, -1.0f, 1.0f), stats);
    glBindVertexArray(0);
}

void ScenePainter::drawModelsOverlay(const GameObject& root, const glm::mat4& worldToClip, const Lighting& lighting,
                                     FrameStats& stats) {
    std::vector<Item> items;
    for (auto& r : root.getComponentsInChildren<MeshRenderer>()) {
        if (!r->enabled()) continue;
        auto mesh = r->mesh();
        if (!mesh || mesh->empty()) continue;
        Item item;
        item.mesh = mesh;
        item.gpu = upload(mesh);
        item.model = r->gameObject().localToWorld();
        item.material = r->sharedMaterial();
        item.castShadows = false;
        items.push_back(std::move(item));
    }
    if (items.empty()) return;
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    const glm::vec3 toSun = -glm::normalize(lighting.sunDirection);
    const glm::vec3 sun = lighting.sunColor * lighting.sunIntensity;
    for (GpuProgram& p : mesh_) {
        p.use();
        glUniformMatrix4fv(p.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(worldToClip));
        glUniformMatrix4fv(p.uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(glm::mat4(1)));
        glUniform3f(p.uniform("uToSun"), toSun.x, toSun.y, toSun.z);
        glUniform3f(p.uniform("uSunColor"), sun.r, sun.g, sun.b);
        glUniform3f(p.uniform("uSky"), lighting.skyAmbient.r, lighting.skyAmbient.g, lighting.skyAmbient.b);
        glUniform3f(p.uniform("uGround"), lighting.groundAmbient.r, lighting.groundAmbient.g, lighting.groundAmbient.b);
        glUniform1f(p.uniform("uShadowStrength"), 0);
    }
    meshPass(items, false, false, stats);
    meshPass(items, true, false, stats);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(0);
}

bool ScenePainter::batchTexture(const fx::BillboardBatch& batch, TextureCache& pictures, GLuint& texture,
                                glm::vec4& uv) {
    texture = softDot();
    uv = {0, 0, 1, 1};
    if (batch.texture.empty()) return true;
    const Picture* p = pictures.find(batch.texture);
    if (!p) return false;
    texture = pictures.pageTexture(p->page).id();
    uv = p->uv;
    return true;
}

void ScenePainter::submitQuads(const std::vector<Quad>& list, const glm::mat4& viewProj, FrameStats& stats) {
    if (list.empty()) return;
    quad_.use();
    glUniformMatrix4fv(quad_.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform1i(quad_.uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(quadVao_);
    // One upload for the pass, then a draw for each run of one texture.
    quads_.clear();
    std::vector<std::pair<GLuint, uint32_t>> runs;  // texture, first quad
    for (const Quad& q : list) {
        if (runs.empty() || runs.back().first != q.texture) runs.emplace_back(q.texture, uint32_t(quads_.size() / 4));
        quads_.insert(quads_.end(), std::begin(q.v), std::end(q.v));
    }
    std::vector<uint32_t> indices;
    indices.reserve(quads_.size() / 4 * 6);
    for (uint32_t q = 0; q < quads_.size() / 4; ++q)
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads_.size() * sizeof(QuadVertex)), quads_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    const auto total = uint32_t(quads_.size() / 4);
    for (size_t r = 0; r < runs.size(); ++r) {
        uint32_t first = runs[r].second, last = r + 1 < runs.size() ? runs[r + 1].second : total;
        glBindTexture(GL_TEXTURE_2D, runs[r].first);
        glDrawElements(GL_TRIANGLES, GLsizei((last - first) * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(uintptr_t(first) * 6 * sizeof(uint32_t)));
        stats.drawCalls += 1;
        stats.triangles += int64_t(last - first) * 2;
    }
    quads_.clear();
}

}  // namespace platform::render
