#pragma once
// Shows what an address names: a package picture, a package component ("ui://package/Item"), or a picture
// from outside (an http address) that the web-request feature fetches through the UI's external loader.
// The content is fitted into the node's rectangle by the fill mode and aligned; a component is its only child.

#include <string>

#include "platform/ui/component.h"
#include "platform/ui/image.h"

namespace platform::ui {

class Loader : public Component {
public:
    enum class FillMode { None, Scale, ScaleMatchHeight, ScaleMatchWidth, ScaleFree, ScaleNoBorder };
    enum class Align { Begin, Center, End };

    Loader();
    const char* kind() const override { return "loader"; }

    const std::string& url() const { return url_; }
    /// A new address replaces the content; an empty one clears it.
    void setUrl(std::string url);
    FillMode fill() const { return fill_; }
    void setFill(FillMode f) { fill_ = f; }
    void setAlign(Align horizontal, Align vertical) {
        alignH_ = horizontal;
        alignV_ = vertical;
    }
    /// The node takes the content's size.
    void setAutoSize(bool on) { autoSize_ = on; }
    void setColor(glm::vec4 c) { color_ = c; }

    /// Shows a picture that is not in a package (a downloaded texture registered with the renderer).
    void showPicture(PictureInfo picture);
    /// The shown picture, when there is one.
    const PictureInfo* picture() const { return hasPicture_ ? &picture_ : nullptr; }
    /// The shown component, when the address named one.
    Ref<Component> content() const { return content_; }
    void clear();

    void draw(DrawContext& ctx) const override;
    bool hitsSelf() const override { return hasPicture_; }

protected:
    void onDispose() override;
    void onSizeChanged(glm::vec2 old) override;

private:
    /// Where the content sits and how large it is drawn, in the loader's units.
    glm::vec4 contentRect(glm::vec2 natural) const;
    void placeContent();

    std::string url_;
    FillMode fill_ = FillMode::Scale;
    Align alignH_ = Align::Center, alignV_ = Align::Center;
    bool autoSize_ = false, hasPicture_ = false;
    glm::vec4 color_{1};
    PictureInfo picture_;
    Ref<Component> content_;
};

}  // namespace platform::ui
