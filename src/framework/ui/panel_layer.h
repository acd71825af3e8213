#pragma once
// The seven screen layers, drawn in this order from the bottom, and a screen's visibility style on its layer.

namespace PANEL_LAYER {
inline constexpr int BOTTOM = 0;
inline constexpr int UI = 1;
inline constexpr int UI_TOP = 2;
inline constexpr int FUNCTION = 3;
inline constexpr int SCENE3D = 4;
inline constexpr int TOP = 5;
inline constexpr int NET_RECONECT = 6;
inline constexpr int COUNT = 7;
}  // namespace PANEL_LAYER

enum class PANEL_STYLE {
    SPECIAL = 0,  // always shown; hides nothing under it
    FULL = 1,     // hides every non-special screen under it
    DIALOG = 2,   // the default: stacks visibly
    CUSTOM = 3,   // the director never shows or hides it, and it hides nothing
};
