#include "drive/play/dialogs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "drive/drive_context.h"
#include "drive/play/hand.h"
#include "framework/ui/director.h"
#include "host/sdk_standin.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/node_query.h"
#include "platform/ui/ui_system.h"
#include "screens/panels/main_screen.h"

namespace drive::play {

namespace {

constexpr int kPatience = 50;  // answers, about five seconds

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool contains(const std::string& name, std::string_view part) { return name.find(part) != std::string::npos; }

/// How much a person wants to press this button, 0 for not at all. A player who takes offers presses the
/// video button first; everyone else takes, confirms or closes. A story event's answers are buttons
/// numbered from 1, those that need a video marked with a video badge: the first that fits is taken.
int wish(const platform::ui::Button& button, bool takesOffers) {
    auto name = lower(button.name());
    auto badge = button.findChild("adIcon");
    bool video = contains(name, "video") || contains(name, "adv") || contains(name, "ad_") ||
                 (contains(name, "ad") && !contains(name, "add") && !contains(name, "head")) ||
                 (badge && badge->shown());
    if (auto at = name.find("buttonselect"); at != std::string::npos && at + 12 < name.size()) {
        int number = name[at + 12] - '0';
        if (video) return takesOffers ? 90 - number : 0;
        return 80 - number;
    }
    if (video) return takesOffers ? 100 : 0;
    constexpr std::array<std::pair<std::string_view, int>, 12> kWords{{{"receive", 60},
                                                                       {"get", 55},
                                                                       {"ok", 50},
                                                                       {"confirm", 50},
                                                                       {"sure", 50},
                                                                       {"choice2", 45},
                                                                       {"free", 45},
                                                                       {"nothanks", 40},
                                                                       {"cancel", 35},
                                                                       {"close", 30},
                                                                       {"back", 25},
                                                                       {"skip", 20}}};
    for (auto& [word, score] : kWords)
        if (contains(name, word)) return score;
    return 0;
}

}  // namespace

bool Dialogs::answer() {
    auto& engine = context_.engine();
    auto* standIn = dynamic_cast<host::SdkStandIn*>(context_.game().sdk());
    if ((standIn && standIn->showingVideo()) || Director::isWaiting(Director::kOpenPanelRouter) ||
        Director::isWaiting(PanelGame::kPreloadWait)) {
        hand_.letGo();
        return true;
    }
    auto& ui = engine.system<platform::ui::UiSystem>();
    auto panels = Director::panels();
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        auto* panel = it->tryGet();
        if (!panel || !panel->isLoaded() || !panel->shown()) continue;
        if (dynamic_cast<PanelGame*>(panel)) return false;
        const platform::ui::Node* best = nullptr;
        int bestWish = 0;
        for (auto& node : platform::ui::descendants(*panel)) {
            auto* button = dynamic_cast<const platform::ui::Button*>(node.tryGet());
            if (!button) continue;
            int w = wish(*button, ads_);
            if (w > bestWish && platform::ui::checkTap(ui, *button).ok) best = button, bestWish = w;
        }
        if (best) {
            waitedOn_ = 0;
            hand_.tap(*best);
            return true;
        }
        // A screen without a button to press, or one still coming in: wait a while, then play on beside it.
        if (++waitedOn_ > kPatience) return false;
        hand_.letGo();
        return true;
    }
    return false;
}

}  // namespace drive::play
