#pragma once
// CustomJoyStick: the stick widget of the main screen. It turns one finger's drag on its area into the
// JoyStick state and keeps the finger it started with: a second finger neither starts a drag nor moves
// the first. Its pictures follow the finger at zero opacity, so the whole lower screen is the stick.
//
// A drag also ends when the game loses focus, and a touch whose end never arrived no longer blocks the
// next one, so the stick can never stay stuck.

#include "framework/input/custom_component.h"
#include "platform/ui/graph.h"
#include "platform/ui/image.h"

class CustomJoyStick : public CustomComponent {
public:
    static constexpr const char* kAddress = "ui://main/CustomJoyStick";

    std::string getSourceName() override { return kAddress; }
    void getExportNodeNames() override;
    void onCreate() override;

    glm::vec2 touchStart{0};
    int touchId = -1;
    platform::Ref<platform::ui::Graph> touchArea;
    platform::Ref<platform::ui::Image> spriteBg;
    platform::Ref<platform::ui::Image> spriteCenter;

protected:
    void onDispose() override;

private:
    void pressBegan(platform::ui::EventContext& ctx);
    void pressMoved(platform::ui::EventContext& ctx);
    void pressEnded(platform::ui::EventContext& ctx);
    void onFocusLost();
    void endDrag();
    /// The drag under way belongs to a touch the host no longer reports (its end was lost).
    bool dragIsStale() const;
    glm::vec2 center() const { return size() * 0.5f; }
    void placeImages(glm::vec2 at);
};
