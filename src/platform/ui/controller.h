#pragma once
// A controller: a named set of pages on a component. Children shown only on some pages and children placed
// per page follow it; a button can select one of its pages. The page combines with each child's own
// visible flag: a child is shown only when both allow it.

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/ui/events.h"

namespace platform::ui {

class Component;

class Controller : public Handled {
public:
    Controller(Ref<Component> owner, std::string name, std::vector<std::string> pages);
    ~Controller() override;

    const std::string& name() const { return name_; }
    const std::vector<std::string>& pages() const { return pages_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    /// The page index by name, or -1.
    int pageIndex(const std::string& page) const;

    int selectedIndex() const { return selected_; }
    /// Out of range is ignored. Listeners of onChanged run only when the page really changes.
    void setSelectedIndex(int index);
    const std::string& selectedPage() const;
    void setSelectedPage(const std::string& page);
    int previousIndex() const { return previous_; }

    EventListeners& onChanged() { return onChanged_; }
    Ref<Component> owner() const { return owner_; }

    void dispose() { markDead(); }

private:
    Ref<Component> owner_;
    std::string name_;
    std::vector<std::string> pages_;
    int selected_ = 0;
    int previous_ = -1;
    EventListeners onChanged_;
};

}  // namespace platform::ui
