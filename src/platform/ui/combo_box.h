#pragma once
// A button showing one of several texts; a tap opens a drop-down list under it on the top of the UI, a tap
// on an entry selects it, a tap elsewhere closes the list.

#include <string>
#include <vector>

#include "platform/ui/button.h"

namespace platform::ui {

class ComboBox : public Component {
public:
    ComboBox();
    const char* kind() const override { return "combo"; }

    void setItems(std::vector<std::string> items, std::vector<std::string> values = {});
    const std::vector<std::string>& items() const { return items_; }
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int i);
    std::string value() const;
    /// The package item each entry of the drop-down is built from; empty uses a plain entry.
    void setDropdownItem(std::string address) { dropdownItem_ = std::move(address); }

    bool open() const { return static_cast<bool>(popup_); }
    void openDropdown();
    void closeDropdown();

    /// Raised when the player picks an entry.
    EventListeners& onChanged() { return onChanged_; }

    void onConstructed() override;

protected:
    void handle(EventContext& ctx) override;
    void onDispose() override;

private:
    void showTitle();

    std::vector<std::string> items_, values_;
    int selected_ = -1;
    std::string dropdownItem_;
    Ref<Component> popup_;
    EventListeners onChanged_;
};

}  // namespace platform::ui
