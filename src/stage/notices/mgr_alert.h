#pragma once
// mgrAlert: the game's one way to tell the player something on screen without a feature screen of its
// own. A toast is shown by the toast holders on the top layer; this class only raises their messages.

#include <string>

#include "framework/core/callbacks.h"

class mgrAlert {
public:
    /// A short floating text (the text toast shows it).
    static void alertText(const std::string& text);
    /// An icon with an amount, flying towards a point.
    static void alertIconAmount(const std::string& iconUrl, const std::string& text, const std::string& toPosX,
                                const std::string& toPosY);
    /// The generic yes/no dialog with that text; a missing callback only closes it.
    static void alertDialog(const std::string& text, EmptyCallback onYes, EmptyCallback onNo);
};
