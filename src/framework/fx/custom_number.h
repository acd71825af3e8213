#pragma once
// CustomNumberScript: a number drawn in the scene from digit sprites: the cost left on an unlock pad,
// "count_capacity" over a pick-up area. The object holds "originNumber", one inactive template a character
// ("0" to "9", "_" and "+"), and "showNumber", under which the row is built, centred. The shown
// characters go with the object, or with this component when it is removed alone. A character without a
// template keeps its place in the row empty.

#include <map>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

class CustomNumberScript : public platform::Component {
public:
    COMPONENT(CustomNumberScript)

    // Authored fields.
    float numberWidth = 0.68f;                   // one character's width in local units
    float xGap = 0.02f;                          // between characters
    std::vector<float> numberColor{1, 1, 1, 1};  // r, g, b, a: every character's tint
    std::string _numberValue = "0";
    float fontScale = 1;  // of the whole row

    const std::string& numberValue() const { return _numberValue; }
    /// Rebuilds the row when the text differs from the one shown.
    void setNumberValue(const std::string& value);

    void awake() override;
    void start() override { rebuild(); }
    void onDestroy() override { clearShown(); }

    // Run-time state.
    // Nothing is built yet, so the first text, "0" included, is drawn.
    std::string lastShowNumberValue;
    std::map<std::string, platform::Ref<platform::GameObject>> originNumberObjectDict;

private:
    void rebuild();
    void clearShown();
};
