/*
 * Turns touch and click events into two flags, pressed and selected, and shows them through the
 * page of the "button" controller. Both setters return early when their flag is unchanged and
 * otherwise end in applyLook, which works the look out from the two flags. In radio mode a click
 * selects the related controller's page, and that controller's change event comes back to set or
 * clear the selected flag.
 */
#include "platform/ui/button.h"

#include "platform/ui/controller.h"
#include "platform/ui/loader.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_system.h"

namespace platform::ui {

Button::Button() { setOpaque(true); }

// A button under construction has no controllers yet, so the first look has to wait until here.
void Button::onConstructed() { applyLook(); }

void Button::setSelected(bool s) {
    if (s == selected_) return;
    selected_ = s;
    applyLook();
}

std::string Button::title() const {
    auto t = refCast<TextField>(child("title"));
    return t ? t->text() : std::string();
}

void Button::setTitle(const std::string& title) {
    if (auto t = refCast<TextField>(child("title"))) t->setText(title);
}

std::string Button::icon() const {
    auto l = refCast<Loader>(child("icon"));
    return l ? l->url() : std::string();
}

void Button::setIcon(const std::string& url) {
    if (auto l = refCast<Loader>(child("icon"))) l->setUrl(url);
}

void Button::setRelatedController(Ref<Controller> controller, std::string page) {
    related_ = std::move(controller);
    relatedPage_ = std::move(page);
    mode_ = Mode::Radio;
    if (auto* c = related_.tryGet()) {
        // The listener below hears only later changes, so the current page is compared once by
        // hand.
        setSelected(c->selectedPage() == relatedPage_);
        Ref<Button> self(this);
        c->onChanged().add(self, [self](EventContext&) {
            self->setSelected(self->related_ && self->related_->selectedPage() == self->relatedPage_);
        });
    }
}

void Button::fireClick() {
    EventContext ctx;
    ctx.kind = EventKind::Click;
    ctx.initiator = Ref<Node>(this);
    dispatch(ctx);
}

void Button::setPressed(bool p) {
    if (p == pressed_) return;
    pressed_ = p;
    applyLook();
}

void Button::applyLook() {
    if (auto c = controller("button")) {
        int down = c->pageIndex("down");
        int up = c->pageIndex("up");
        // With pages {"up", "down"}, a pressed or selected button goes to 1 and any other to 0. A
        // missing "up" gives -1, raised to 0 because the controller ignores negative indexes.
        c->setSelectedIndex((pressed_ || selected_) && down >= 0 ? down : std::max(up, 0));
    }
}

void Button::handle(EventContext& ctx) {
    switch (ctx.kind) {
        case EventKind::TouchBegin:
            touchDown_ = true;
            touchId_ = ctx.touchId;
            setPressed(true);
            // Capturing brings the touch's end here even after it has left the button; without it
            // touchDown_ could stay set.
            ctx.captureTouch();
            break;
        case EventKind::RollOver:
            // A finger that slides in from elsewhere has no matching touchDown_ and touchId_, so
            // it does not press the button.
            if (touchDown_ && ctx.touchId == touchId_) setPressed(true);
            break;
        case EventKind::RollOut:
            if (touchDown_ && ctx.touchId == touchId_) setPressed(false);
            break;
        case EventKind::TouchEnd:
            if (ctx.touchId == touchId_) {
                touchDown_ = false;
                setPressed(false);
            }
            break;
        case EventKind::Click:
            if (mode_ == Mode::Check) setSelected(!selected_);
            if (mode_ == Mode::Radio) {
                // Set directly so that a radio button with no live related controller still
                // becomes selected; if the page then changes, the listener's call finds the flag
                // already set and returns.
                setSelected(true);
                if (auto* c = related_.tryGet()) c->setSelectedPage(relatedPage_);
            }
            break;
        default:
            break;
    }
}

}  // namespace platform::ui
