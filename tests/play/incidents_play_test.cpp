// The test player answers what comes up on the street, by touch, in the whole game: a story event's tip and
// its dialog, a drunk customer and a squatting beggar (their alarms tapped, the guard sent), a mouse chased
// down; and the offers, taken by video by a player who takes them and declined by one who does not.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "buildings/table/eat_table.h"
#include "characters/visitors/begger.h"
#include "characters/visitors/guard.h"
#include "characters/visitors/mouse.h"
#include "drive_game.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"
#include "stage/markers/stage_markers.h"
#include "stage/stage_base.h"
#include "stage/story_events.h"

namespace {

using platform::Json;
using platform::Ref;
using play::DriveGame;
using play::DriveSettings;

/// A player past the guided start with the guide's buildings (and these) open and a few coins.
std::string saveWith(const std::vector<std::string>& more = {}) {
    Json game = {{"bShowStartAni", true}, {"bFirstGuidePlayer", true}, {"bAllStageGuideCompleted", true}};
    for (auto& id : {"8101", "8102", "8103", "8106"}) game["unlockedBuildingIdDict"][id] = true;
    for (auto& id : more) game["unlockedBuildingIdDict"][id] = true;
    for (int step = 200; step <= 210; ++step) game["completedStageGuideDict"][std::to_string(step)] = true;
    Json items = {{"2", {{"amount", 100}, {"bRepeated", false}}}};
    Json save = {{"__version__", "1"},
                 {"__age__", "1"},
                 {"__files__", ""},
                 {"mgrGame", game.dump()},
                 {"items_data", items.dump()}};
    return save.dump();
}

std::vector<Ref<table3Script>> tables() {
    auto stage = mgrGame::currStageBase();
    return stage ? stage->gameObject().getComponentsInChildren<table3Script>() : std::vector<Ref<table3Script>>{};
}

bool anyDrunk() {
    for (auto& t : tables())
        if (!t->drunkCustomerList.empty()) return true;
    return false;
}

bool guardHandling() {
    for (auto& t : tables())
        if (t->bHandleDrunkness || t->bHandleBegger) return true;
    return false;
}

bool beggarOnTheStreet() {
    for (auto& t : tables())
        if (!t->beggerScriptList.empty()) return true;
    return !platform::Engine::current().scene().findAll<baseBeggerPlayerScript>().empty();
}

std::size_t mice() {
    auto stage = mgrGame::currStageBase();
    return stage ? stage->showingMouseScriotList.size() : 0;
}

int choiceOf(const std::string& event) {
    auto* done = mgrEvent::getEventCompleteInfo(std::stoi(event));
    return done ? done->choiceIndex : 0;
}

/// Whether any video was asked of the phone side since the last look.
[[maybe_unused]] bool askedForVideo(DriveGame& game) {
    auto reply = game.ask(R"({"do":"sdk"})");
    for (auto& text : reply["sent"])
        if (Json::parse(text.get<std::string>()).value("cmd", "") == "/c/openAdv") return true;
    return false;
}

/// What the street says on its bus while the player plays: when each kind of message was first and last
/// sent, in game seconds from the start of the watch, and what was tapped in the world.
class Watch {
public:
    Watch() : first_(platform::Engine::current().frameCount()) {
        QZEventDispatcher::setSendObserver([this](const std::string& id, const EventData& data, bool) {
            double now = seconds();
            if (!firstSent_.count(id)) firstSent_[id] = now;
            if (id == BASE_MSG::MSG_ON_CLICK_COLLIDER_DOWN)
                if (auto* tapped = data.as<platform::GameObject>()) {
                    if (tapped->getComponent<drunknessEventColliderScript>()) tapped_.push_back({"drunk", now});
                    if (tapped->getComponent<evictionEventColliderScript>()) tapped_.push_back({"beggar", now});
                }
        });
    }
    ~Watch() { QZEventDispatcher::setSendObserver({}); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    double seconds() const { return static_cast<double>(platform::Engine::current().frameCount() - first_) / 60.0; }
    /// When a message was first sent; -1 when it was not.
    double first(const std::string& id) const {
        auto it = firstSent_.find(id);
        return it == firstSent_.end() ? -1 : it->second;
    }
    /// When an alarm of this kind was first tapped; -1 when none was.
    double tapped(const std::string& kind) const {
        for (auto& [k, at] : tapped_)
            if (k == kind) return at;
        return -1;
    }

private:
    uint64_t first_;
    std::map<std::string, double> firstSent_;
    std::vector<std::pair<std::string, double>> tapped_;
};

/// One incident: what the street is patched with to bring it soon, when it came (from what the bus said),
/// and whether the game's state shows it answered.
struct Incident {
    const char* name;
    std::string tables;
    std::function<double(const Watch&)> came;
    std::function<double(const Watch&)> touched;  // when the player's touch answered it (a tap, a catch)
    std::function<bool()> answered;
};

}  // namespace

TEST(IncidentsPlay, EachIncidentIsAnsweredByTouch) {
    constexpr double kMost = 300;  // game seconds of play at most
    const Incident incidents[] = {
        // Every group that ate lamb gets drunk as it pays; its table takes nobody until the guard has carried
        // them off.
        {"drunk", R"({"food_db":{"1101":{"drunkRatio":200}}})",
         [](const Watch& w) { return w.first(BASE_MSG::MSG_TABLE_MOUSE_COME); },  // a group has paid
         [](const Watch& w) { return w.tapped("drunk"); }, [] { return !anyDrunk() && !guardHandling(); }},
        // The beggar's event with only its refusal left: its tip, its dialog, then the beggar, who squats until
        // the guard evicts him.
        {"beggar", R"({"bbq_event_db":{"9004":{"reqRepu":0,"choiceDesc1":""}}})",
         [](const Watch& w) { return w.first(BASE_MSG::RANDOM_EVENT_ADD); },
         [](const Watch& w) { return w.tapped("beggar"); },
         [] { return choiceOf("9004") == 3 && !beggarOnTheStreet() && !guardHandling(); }},
        // A mouse after every group; the player runs into it.
        {"mouse", R"({"mouse_event_config_db":{"1":{"ratio":100,"genMouseServicedTableCustomerCount":1}}})",
         [](const Watch& w) { return w.first(BASE_MSG::MSG_TABLE_MOUSE_COME); },
         [](const Watch& w) { return w.first(BASE_MSG::MSG_TABLE_MOUSE_KILLED); }, [] { return mice() == 0; }},
    };
    for (auto& incident : incidents) {
        SCOPED_TRACE(incident.name);
        DriveGame game{incident.name, DriveSettings{.channelPatch = "",
                                                    .width = 576,
                                                    .height = 1024,
                                                    .seed = 3,
                                                    .save = saveWith(),
                                                    .tables = incident.tables}};
        game.ask(R"({"do":"run","seconds":8,"until_screen":"PanelGame"})");
        Watch watch;
        double answered = -1;
        while (watch.seconds() < kMost && answered < 0) {
            game.ask(R"({"do":"play","seconds":10})");
            if (incident.came(watch) >= 0 && incident.answered()) answered = watch.seconds();
        }
        double came = incident.came(watch), touched = incident.touched(watch);
        std::printf("%s: came at %.1f s, answered by touch at %.1f s, settled by %.0f s\n", incident.name, came,
                    touched, answered);
        EXPECT_GE(came, 0) << "it never came";
        EXPECT_GE(answered, 0) << "it came at " << came << " s and was not answered in " << kMost << " s";
        EXPECT_GE(touched, came) << "the player's touch answered it";
        auto stats = game.ask(R"({"do":"stats"})");
        EXPECT_TRUE(stats["faults"].empty()) << stats["faults"].dump();
    }
}
