/*
 * Holds a page set's selected index and reports a change in a fixed order, first to the owner,
 * which applies the page to its children, and then to the listeners, who find the children already
 * updated.
 */
#include "platform/ui/controller.h"

#include "platform/ui/component.h"

namespace platform::ui {

Controller::Controller(Ref<Component> owner, std::string name, std::vector<std::string> pages)
    : owner_(std::move(owner)), name_(std::move(name)), pages_(std::move(pages)) {}

Controller::~Controller() = default;

int Controller::pageIndex(const std::string& page) const {
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i] == page) return static_cast<int>(i);
    return -1;
}

void Controller::setSelectedIndex(int index) {
    // An unknown page name arrives here as -1 and is ignored.
    if (index < 0 || index >= pageCount() || index == selected_) return;
    previous_ = selected_;
    selected_ = index;
    Ref<Controller> self(this);
    if (auto* owner = owner_.tryGet()) owner->controllerChanged(*this);
    // Applying the page may have disposed this controller, in which case its members must not be
    // touched.
    if (!self) return;
    EventContext ctx;
    ctx.kind = EventKind::Changed;
    onChanged_.call(ctx);
}

const std::string& Controller::selectedPage() const {
    // A lasting empty string, since the function returns a reference.
    static const std::string none;
    return selected_ >= 0 && selected_ < pageCount() ? pages_[static_cast<std::size_t>(selected_)] : none;
}

void Controller::setSelectedPage(const std::string& page) { setSelectedIndex(pageIndex(page)); }

}  // namespace platform::ui
