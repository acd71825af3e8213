/*
 * Draws a text as a row of cloned character templates. Waking gathers the templates by character;
 * starting and each new value then go through one rebuild, which destroys the old row and clones a
 * new one, unless the text is the one already drawn.
 */
#include "framework/fx/custom_number.h"

#include "platform/core/engine.h"
#include "platform/core/record_impl.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"

COMPONENT_FIELDS(CustomNumberScript, numberWidth, xGap, numberColor, _numberValue, fontScale)

namespace {
const char* const kCharacters[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "_", "+"};
}

void CustomNumberScript::awake() {
    auto origin = gameObject().find("originNumber");
    if (!origin) return;
    for (const char* c : kCharacters)
        if (auto t = origin->find(c)) originNumberObjectDict[c] = t;
}

void CustomNumberScript::setNumberValue(const std::string& value) {
    _numberValue = value;
    rebuild();
}

void CustomNumberScript::clearShown() {
    auto show = gameObject().find("showNumber");
    if (!show) return;
    auto shown = show->children();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) gameObject().scene().destroy(*it);
}

void CustomNumberScript::rebuild() {
    // A value set before awake has gathered the templates ends here without being recorded as
    // shown, so the rebuild in start still draws it.
    if (originNumberObjectDict.empty()) {
        clearShown();
        return;
    }
    if (_numberValue == lastShowNumberValue) return;
    lastShowNumberValue = _numberValue;
    clearShown();
    auto show = gameObject().find("showNumber");
    if (!show) return;
    show->setLocalScale(glm::vec3(fontScale));
    float n = float(_numberValue.size());
    if (n == 0) return;
    // The centre of the first character, with the whole row centred on 0. For "12" at width 0.68
    // and gap 0.02 the row is 1.38 wide: x starts at 0.34 - 0.69 = -0.35 and the second character
    // lands at 0.35.
    float x = numberWidth / 2 - (numberWidth * n + xGap * (n - 1)) / 2;
    for (char ch : _numberValue) {
        auto found = originNumberObjectDict.find(std::string(1, ch));
        // A character without a template keeps its place empty, so the row stays centred.
        if (found != originNumberObjectDict.end() && found->second) {
            auto copy = gameObject().scene().instantiate(*found->second, show);
            copy->setActive(true);
            if (auto sprite = copy->template getComponent<platform::render::SpriteRenderer>())
                sprite->color = numberColor;
            copy->setLocalPosition({x, 0, 0});
        }
        x += numberWidth + xGap;
    }
}
