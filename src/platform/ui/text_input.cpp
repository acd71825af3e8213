/*
 * Edits UTF-8 text by whole code points and reports what the player did. The UI system holds the
 * focused input and passes it typed text, Backspace and Return as insert(), backspace() and
 * submit(). Edits go through setText() before Changed is raised, so listeners read the new text.
 */
#include "platform/ui/text_input.h"

#include "platform/ui/ui_system.h"

namespace platform::ui {
namespace {

std::size_t codePoints(const std::string& s) {
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted: "é" is two bytes and
    // counts once.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

TextInput::TextInput() {
    setTouchable(true);
    setAutoSize(AutoSize::None);
}

bool TextInput::focused() const { return UiSystem::current().focus().tryGet() == this; }

void TextInput::focus() { UiSystem::current().setFocus(Ref<TextInput>(this)); }

void TextInput::blur() {
    // Checked first, or this would take the focus from another input.
    if (focused()) UiSystem::current().setFocus({});
}

void TextInput::insert(const std::string& utf8) {
    std::string next = text();
    for (std::size_t i = 0; i < utf8.size();) {
        // One code point at a time, so the length limit never splits a character.
        std::size_t len = 1;
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        if (maxLength_ > 0 && codePoints(next) >= static_cast<std::size_t>(maxLength_)) break;
        // Control characters, line breaks and tabs among them, are dropped without ending the
        // loop.
        if (c >= 0x20 && c != 0x7F) next += utf8.substr(i, len);
        i += len;
    }
    if (next == text()) return;
    setText(next);
    EventContext ctx;
    ctx.kind = EventKind::Changed;
    ctx.initiator = Ref<Node>(this);
    onChanged_.call(ctx);
}

void TextInput::backspace() {
    std::string t = text();
    if (t.empty()) return;
    // Steps back over continuation bytes to the lead byte: in "aé" from index 2 to 1, leaving "a".
    std::size_t i = t.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) --i;
    t.erase(i);
    setText(t);
    EventContext ctx;
    ctx.kind = EventKind::Changed;
    ctx.initiator = Ref<Node>(this);
    onChanged_.call(ctx);
}

void TextInput::submit() {
    // A listener may dispose this input, so the handle is asked before the blur.
    Ref<Node> self(this);
    EventContext ctx;
    ctx.kind = EventKind::Submit;
    ctx.initiator = self;
    onSubmit_.call(ctx);
    if (self) blur();
}

const std::string& TextInput::shownText() const { return text().empty() ? prompt_ : text(); }

glm::vec4 TextInput::shownColor() const {
    glm::vec4 c = style().color;
    if (text().empty()) c.a *= 0.5f;
    return c;
}

void TextInput::handle(EventContext& ctx) {
    if (ctx.kind == EventKind::Click) focus();
}

void TextInput::onDispose() { blur(); }

}  // namespace platform::ui
