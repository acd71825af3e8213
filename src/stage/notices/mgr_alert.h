#pragma once
// mgrAlert: the game's one way to tell the player something on screen without a feature screen of its
// own: a floating text, a yes/no question, and more.

#include <string>

#include "framework/core/callbacks.h"

class mgrAlert {
public:
    /// A floating text tip (the text toast shows it).
    static void alertText(const std::string& text);
    /// The generic yes/no dialog with that text; a missing callback only closes it.
    static void alertDialog(const std::string& text, EmptyCallback onYes, EmptyCallback onNo);
};
