// The UI side of ObjExtentions: anchoring nodes to the screen's edges and small node conveniences.

#include <algorithm>
#include <vector>

#include "framework/app/build_config.h"
#include "framework/core/obj_extentions.h"
#include "framework/loading/res_loader.h"
#include "framework/ui/director.h"
#include "framework/ui/panel_base.h"
#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/ui/component.h"
#include "platform/ui/loader.h"
#include "platform/ui/ui_system.h"

namespace ui = platform::ui;

namespace {

void placeNow(ui::Node& node, float signX, float signY, bool bDisableH, bool bDisableV) {
    float x = bDisableH ? node.x() : node.originX + signX * ObjExtentions::uiOffsetX();
    float y = bDisableV ? node.y() : node.originY + signY * ObjExtentions::uiOffsetY();
    node.setPosition({x, y});
}

// Every anchored node is placed again when the screen changes shape (a phone turned, a window resized), so
// that it sits where a fresh start at that shape would put it.
struct Anchored {
    platform::Ref<ui::Node> node;
    float signX, signY;
    bool bDisableH, bDisableV;
};
struct AnchorState {
    std::vector<Anchored> anchored;
    glm::vec2 placedFor{0};
    platform::PhaseHookId hook = 0;
};
platform::RunLocal<AnchorState> anchors;

void placeAgainOnNewShape() {
    auto& s = *anchors;
    auto size = ui::UiSystem::current().rootSize();
    if (size == s.placedFor) return;
    s.placedFor = size;
    // The screens first, so that the nodes placed inside them measure from their new edges.
    for (auto& panel : Director::panels(-1))
        if (panel) panel->fitToScreen();
    std::erase_if(s.anchored, [](const Anchored& a) { return !a.node; });
    for (auto& a : s.anchored) placeNow(*a.node, a.signX, a.signY, a.bDisableH, a.bDisableV);
}

void place(ui::Node& node, float signX, float signY, bool bDisableH, bool bDisableV) {
    ObjExtentions::initOriginPos(node);
    placeNow(node, signX, signY, bDisableH, bDisableV);
    auto& s = *anchors;
    std::erase_if(s.anchored, [&](const Anchored& a) { return !a.node || a.node.tryGet() == &node; });
    s.anchored.push_back({platform::Ref<ui::Node>(&node), signX, signY, bDisableH, bDisableV});
    s.placedFor = ui::UiSystem::current().rootSize();
    if (!s.hook) s.hook = platform::Engine::current().onPhase(platform::Phase::LateUpdate, placeAgainOnNewShape);
}

}  // namespace

float ObjExtentions::uiOffsetX() { return (ui::UiSystem::current().rootSize().x - float(GConst::designWidth)) * 0.5f; }

float ObjExtentions::uiOffsetY() {
    // Past the tallest height the design allows for, the top and bottom edges move no further.
    float height = std::min(ui::UiSystem::current().rootSize().y, float(GConst::maxUiHeight));
    return (height - float(GConst::designHeight)) * 0.5f;
}

void ObjExtentions::initOriginPos(ui::Node& node) {
    if (node.hasOriginPos) return;
    node.originX = node.x();
    node.originY = node.y();
    node.hasOriginPos = true;
}

void ObjExtentions::WidgetLeftTop(ui::Node& node, bool bDisableH, bool bDisableV) {
    place(node, -1, -1, bDisableH, bDisableV);
}
void ObjExtentions::WidgetRightTop(ui::Node& node, bool bDisableH, bool bDisableV) {
    place(node, 1, -1, bDisableH, bDisableV);
}
void ObjExtentions::WidgetLeftBottom(ui::Node& node, bool bDisableH, bool bDisableV) {
    place(node, -1, 1, bDisableH, bDisableV);
}
void ObjExtentions::WidgetRightBottom(ui::Node& node, bool bDisableH, bool bDisableV) {
    place(node, 1, 1, bDisableH, bDisableV);
}

glm::vec2 ObjExtentions::GetGlobalPosition(const ui::Node& node) {
    return node.localToGlobal({0, 0}) / ui::UiSystem::current().contentScale();
}

void ObjExtentions::RemoveSelf(ui::Node& node) { node.removeFromParent(); }

void ObjExtentions::loadFromAA(const platform::Ref<ui::Loader>& loader, const std::string& url) {
    if (url.empty() || !loader) return;
    ResLoader::loadRes<TextureAsset>(url, [loader, url](std::shared_ptr<TextureAsset> texture) {
        auto* target = loader.tryGet();
        if (!texture || !target) return;
        // The picture is decoded once, under its address, and kept with the packages' pictures.
        auto& pictures = platform::Engine::current().system<platform::render::Renderer>().pictures();
        if (!pictures.has(url) && !pictures.loadImageData(url, texture->bytes)) return;
        ui::PictureInfo picture;
        picture.name = url;
        picture.size = pictures.find(url)->designSize();
        target->showPicture(std::move(picture));
    });
}
