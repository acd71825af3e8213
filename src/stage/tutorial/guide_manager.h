#pragma once
// mgrGuide: the data-driven tutorial engine's manager. The panel base asks it whether the tutorial is
// over before it shows banners and cross-promotion. Until the tutorial is built nothing runs, and the
// tutorial counts as not finished, so those offers stay off. Tutorial events are reported through it.

#include <string>

#include "platform/scene/game_object.h"

class mgrGuide : public platform::Component {
public:
    void awake() override;
    static platform::Ref<mgrGuide> Inst();
    static bool isAllGuideFinished();
    static bool isGuiding();
    /// Shows a step's overlay; no step is built yet, so nothing shows.
    static void createGuide(const std::string& guideId);
    /// Reports a tutorial event: MSG_GUIDE_EVENT with the id, at once.
    static void sendGuideMsg(const std::string& id);
};
