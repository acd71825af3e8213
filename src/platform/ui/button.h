#pragma once
// A component that reacts to presses: it is pressed while a touch that began on it stays over it, and
// clicks when that touch ends over it. Its look follows a controller named "button" with the pages
// "up" and "down" (selected buttons show "down"). A check button toggles; a radio button selects a page of
// a related controller, which is how tabs work. Its "title" and "icon" children show its title and icon.

#include <string>

#include "platform/ui/component.h"

namespace platform::ui {

class Button : public Component {
public:
    enum class Mode { Common, Check, Radio };

    Button();
    const char* kind() const override { return "button"; }

    Mode mode() const { return mode_; }
    void setMode(Mode m) { mode_ = m; }
    bool pressed() const { return pressed_; }
    bool selected() const { return selected_; }
    void setSelected(bool s);

    std::string title() const;
    void setTitle(const std::string& title);
    std::string icon() const;
    void setIcon(const std::string& url);

    /// Clicking selects `page` of `controller`; the button is selected while that page is.
    void setRelatedController(Ref<Controller> controller, std::string page);

    /// Presses and releases the button as a tap would, without touches (for keyboard or tests).
    void fireClick();

    void onConstructed() override;

protected:
    void handle(EventContext& ctx) override;

private:
    void setPressed(bool p);
    void applyLook();

    Mode mode_ = Mode::Common;
    bool pressed_ = false, selected_ = false, touchDown_ = false;
    int touchId_ = -1;
    Ref<Controller> related_;
    std::string relatedPage_;
};

}  // namespace platform::ui
