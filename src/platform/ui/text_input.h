#pragma once
// An editable text field. A tap focuses it; while focused, typed text goes into it and the host's text
// input is on (Backspace edits instead of acting as the back key). Enter submits and lets go of focus.

#include "platform/ui/text_field.h"

namespace platform::ui {

class TextInput : public TextField {
public:
    TextInput();
    const char* kind() const override { return "input"; }

    const std::string& prompt() const { return prompt_; }
    void setPrompt(std::string p) { prompt_ = std::move(p); }
    /// Maximum number of characters (code points); 0 for no limit.
    void setMaxLength(int n) { maxLength_ = n; }
    int maxLength() const { return maxLength_; }

    bool focused() const;
    void focus();
    void blur();

    /// Typed text arriving while focused.
    void insert(const std::string& utf8);
    /// Removes the last character.
    void backspace();
    void submit();

    EventListeners& onChanged() { return onChanged_; }
    EventListeners& onSubmit() { return onSubmit_; }

protected:
    const std::string& shownText() const override;
    glm::vec4 shownColor() const override;
    void handle(EventContext& ctx) override;
    void onDispose() override;

private:
    std::string prompt_;
    int maxLength_ = 0;
    EventListeners onChanged_, onSubmit_;
};

}  // namespace platform::ui
