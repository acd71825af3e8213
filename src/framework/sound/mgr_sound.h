/*
 * Declares a static call taking a sound id, needing no instance.
 */
#pragma once
#include <string>
class mgrSound {
public:
    static void playSoundById(const std::string& id);
};
