/*
 * Defines a playSoundById that ignores its id and does nothing.
 */
#include "framework/sound/mgr_sound.h"
void mgrSound::playSoundById(const std::string&) {}
