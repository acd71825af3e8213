#pragma once
// mgrGame: the game-state manager. Of its saved record the start-up reads only whether the loading
// screen's intro has been shown; that mark is kept under "bShowStartAni" in the record saved as "mgrGame",
// beside whatever else the record holds.

#include "platform/scene/game_object.h"

class mgrGame : public platform::Component {
public:
    static constexpr const char* RECORD_KEY = "mgrGame";

    void awake() override;
    static platform::Ref<mgrGame> Inst();

    static bool isShowedStartAni();
    /// Marks the intro as shown and saves the mark.
    static void markShowStartAni();
};
