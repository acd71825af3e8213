#pragma once
// mgrAlert: the one way to tell the player something on screen without a feature screen of its own.
// A toast is shown by the toast holders on the top layer; this class only raises their messages.

#include <string>

class mgrAlert {
public:
    /// A short floating text.
    static void alertText(const std::string& text);
    /// An icon with an amount, flying towards a point.
    static void alertIconAmount(const std::string& iconUrl, const std::string& text, const std::string& toPosX,
                                const std::string& toPosY);
};
