#include "platform/ui/loader.h"

#include <algorithm>

#include "platform/ui/draw_context.h"
#include "platform/ui/package.h"
#include "platform/ui/ui_system.h"

namespace platform::ui {

Loader::Loader() = default;

void Loader::setUrl(std::string url) {
    if (url == url_) return;
    clear();
    url_ = std::move(url);
    if (url_.empty()) return;
    auto& ui = UiSystem::current();
    if (url_.rfind("ui://", 0) == 0) {
        auto& packages = ui.packages();
        if (packages.hasPicture(url_)) {
            if (auto pic = packages.picture(url_)) showPicture(*pic);
            return;
        }
        if (auto built = packages.build(url_)) {
            content_ = built;
            addChild(content_);
            if (autoSize_) setSize(content_->size());
            placeContent();
        }
        return;
    }
    ui.requestExternal(Ref<Loader>(this), url_);
}

void Loader::showPicture(PictureInfo picture) {
    picture_ = std::move(picture);
    hasPicture_ = true;
    if (autoSize_ || size() == glm::vec2(0)) setSize(picture_.size);
}

void Loader::clear() {
    hasPicture_ = false;
    picture_ = {};
    if (auto* c = content_.tryGet()) c->dispose();
    content_.reset();
}

void Loader::onDispose() {
    clear();
    Component::onDispose();
}

void Loader::onSizeChanged(glm::vec2) { placeContent(); }

void Loader::placeContent() {
    auto* content = content_.tryGet();
    if (!content) return;
    glm::vec2 natural = content->size();
    auto r = contentRect(natural);
    content->setPivot({0, 0});
    content->setPosition({r.x, r.y});
    content->setScale(natural.x > 0 && natural.y > 0 ? glm::vec2(r.z, r.w) / natural : glm::vec2(1));
}

glm::vec4 Loader::contentRect(glm::vec2 natural) const {
    glm::vec2 box = size();
    glm::vec2 s = natural;
    if (natural.x > 0 && natural.y > 0) {
        float sx = box.x / natural.x, sy = box.y / natural.y;
        switch (fill_) {
            case FillMode::None:
                break;
            case FillMode::Scale:
                s = natural * std::min(sx, sy);
                break;
            case FillMode::ScaleMatchHeight:
                s = natural * sy;
                break;
            case FillMode::ScaleMatchWidth:
                s = natural * sx;
                break;
            case FillMode::ScaleFree:
                s = box;
                break;
            case FillMode::ScaleNoBorder:
                s = natural * std::max(sx, sy);
                break;
        }
    }
    auto place = [](Align a, float room, float len) {
        switch (a) {
            case Align::Begin:
                return 0.0f;
            case Align::Center:
                return (room - len) * 0.5f;
            case Align::End:
                return room - len;
        }
        return 0.0f;
    };
    return {place(alignH_, box.x, s.x), place(alignV_, box.y, s.y), s.x, s.y};
}

void Loader::draw(DrawContext& ctx) const {
    if (hasPicture_) {
        auto r = contentRect(picture_.size);
        auto& c = ctx.add(render::DrawCommand::Kind::Image, r);
        c.image.name = picture_.name;
        c.color = color_;
        c.nineSlice = picture_.nineSlice;
        return;
    }
    Component::draw(ctx);
}

}  // namespace platform::ui
