// The test player answers what comes up on the street, by touch, in the whole game: a story event's tip and
// its dialog; a drunk customer, a squatting beggar and a tired waiter, their alarms tapped where they show;
// a mouse run down; and the offers, taken by video by a player who takes them and closed by one who does not.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "buildings/table/eat_table.h"
#include "characters/staff/chef.h"
#include "characters/staff/staff_assistant.h"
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
#include "stage/staff/chef_manager.h"
#include "stage/staff/front_assistant_manager.h"
#include "stage/stage_base.h"
#include "stage/story_events.h"
#include "support/returning_player.h"

namespace {

using platform::Json;
using platform::Ref;
using play::DriveGame;
using play::DriveSettings;

/// A player past the guided start with the guide's buildings (and these) open and a few coins.
std::string saveWith(const std::vector<int>& more = {}) {
    returning_player::Progress progress{
        .buildings = {8101, 8102, 8103, 8106}, .coins = 100, .guideStepsRecorded = true};
    progress.buildings.insert(progress.buildings.end(), more.begin(), more.end());
    return returning_player::saveText(progress);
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

bool anyTired() {
    auto& scene = platform::Engine::current().scene();
    for (auto& helper : scene.findAll<StaffAssistantScript>())
        if (helper->assistantStep == ASSISTANT_STEP::TIRED) return true;
    for (auto& chef : scene.findAll<baseChefPlayerScript>())
        if (chef->assistantStep == ASSISTANT_STEP::TIRED) return true;
    return false;
}

std::size_t mice() {
    auto stage = mgrGame::currStageBase();
    return stage ? stage->showingMouseScriotList.size() : 0;
}

int choiceOf(const std::string& event) {
    auto* done = mgrEvent::getEventCompleteInfo(std::stoi(event));
    return done ? done->choiceIndex : 0;
}

/// The ad points whose videos were asked of the phone side since the last look.
std::vector<std::string> videosAsked(DriveGame& game) {
    std::vector<std::string> points;
    auto reply = game.ask(R"({"do":"sdk"})");
    for (auto& text : reply["sent"]) {
        auto command = Json::parse(text.get<std::string>());
        if (command.value("cmd", "") != "/c/openAdv") continue;
        auto user = Json::parse(command["data"].value("userData", ""), nullptr, false);
        points.push_back(user.is_object() ? user.value("advName", "?") : "?");
    }
    return points;
}
bool askedForVideo(DriveGame& game) { return !videosAsked(game).empty(); }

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
                    if (tapped->getComponent<tiredEventColliderScript>()) tapped_.push_back({"tired", now});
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
    std::function<bool(const Watch&)> answered;
    std::vector<int> buildings = {};
    std::function<void()> setUp = [] {};
};

}  // namespace

TEST(IncidentsPlay, EachIncidentIsAnsweredByTouch) {
    constexpr double kMost = 300;  // game seconds of play at most
    const Incident incidents[] = {
        // Every group that ate lamb gets drunk as it pays; its table takes nobody until the guard has carried
        // them off.
        {"drunk", R"({"food_db":{"1101":{"drunkRatio":200}}})",
         [](const Watch& w) { return w.first(BASE_MSG::MSG_TABLE_MOUSE_COME); },  // a group has paid
         [](const Watch& w) { return w.tapped("drunk"); },
         [](const Watch&) { return !anyDrunk() && !guardHandling(); }},
        // The beggar's event with only its refusal left: its tip, its dialog, then the beggar, who squats until
        // the guard evicts him.
        {"beggar", R"({"bbq_event_db":{"9004":{"reqRepu":0,"choiceDesc1":""}}})",
         [](const Watch& w) { return w.first(BASE_MSG::RANDOM_EVENT_ADD); },
         [](const Watch& w) { return w.tapped("beggar"); },
         [](const Watch&) { return choiceOf("9004") == 3 && !beggarOnTheStreet() && !guardHandling(); }},
        // A waiter, then a chef behind his stove, hired at the start, who tire after two trips or dishes;
        // tapped, they go to rest and back to work.
        {"tired-waiter",
         R"({"role_db":{"300":{"defaultEnergy":2,"fullEnergyDur":5}}})",
         [](const Watch&) { return 0.0; },
         [](const Watch& w) { return w.tapped("tired"); },
         [](const Watch& w) { return w.tapped("tired") >= 0 && !anyTired(); },
         {8110},
         [] { mgrFrontAssistant::tryAddAssistant(300, true, false); }},
        {"tired-chef",
         R"({"role_db":{"320":{"defaultEnergy":2,"fullEnergyDur":5}}})",
         [](const Watch&) { return 0.0; },
         [](const Watch& w) { return w.tapped("tired"); },
         [](const Watch& w) { return w.tapped("tired") >= 0 && !anyTired(); },
         {8110},
         [] { mgrChef::tryAddChef(320, true, false); }},
        // A mouse after every group; the player runs into it.
        {"mouse", R"({"mouse_event_config_db":{"1":{"ratio":100,"genMouseServicedTableCustomerCount":1}}})",
         [](const Watch& w) { return w.first(BASE_MSG::MSG_TABLE_MOUSE_COME); },
         [](const Watch& w) { return w.first(BASE_MSG::MSG_TABLE_MOUSE_KILLED); },
         [](const Watch&) { return mice() == 0; }},
    };
    for (auto& incident : incidents) {
        SCOPED_TRACE(incident.name);
        DriveGame game{incident.name, DriveSettings{.channelPatch = "",
                                                    .width = 576,
                                                    .height = 1024,
                                                    .seed = 3,
                                                    .save = saveWith(incident.buildings),
                                                    .tables = incident.tables}};
        game.ask(R"({"do":"run","seconds":8,"until_screen":"PanelGame"})");
        incident.setUp();
        Watch watch;
        double answered = -1;
        while (watch.seconds() < kMost && answered < 0) {
            game.ask(R"({"do":"play","seconds":10})");
            if (incident.came(watch) >= 0 && incident.answered(watch)) answered = watch.seconds();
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

// A story event's dialog: a player who takes offers answers by video, any other by the answer that needs none,
// and asks for no video at all.
TEST(IncidentsPlay, AStoryEventIsAnsweredByVideoOnlyWhenTakingOffers) {
    struct Case {
        bool ads;
        int choice;  // as the event's record keeps it: answer N is N + 1 (1: the video's thousand coins)
    };
    for (auto& c : {Case{false, 3}, Case{true, 2}}) {
        SCOPED_TRACE(c.ads ? "taking offers" : "no videos");
        // The supplier's event comes at a pick-up of food instead of waiting for its reputation.
        DriveGame game{c.ads ? "event-ads" : "event",
                       DriveSettings{.channelPatch = "",
                                     .width = 576,
                                     .height = 1024,
                                     .seed = 3,
                                     .save = saveWith(),
                                     .tables = R"({"bbq_event_db":{"9009":{"reqRepu":0,"triggerType":1}}})"}};
        game.ask(R"({"do":"run","seconds":8,"until_screen":"PanelGame"})");
        game.ask(R"({"do":"sdk"})");
        Watch watch;
        bool video = false;
        while (watch.seconds() < 180 && choiceOf("9009") == 0) {
            game.askFor({{"do", "play"}, {"seconds", 5}, {"ads", c.ads}});
            video = askedForVideo(game) || video;
        }
        std::printf("event 9009 (ads %d): came at %.1f s, answer %d by %.0f s\n", c.ads,
                    watch.first(BASE_MSG::RANDOM_EVENT_ADD), choiceOf("9009"), watch.seconds());
        EXPECT_EQ(choiceOf("9009"), c.choice);
        EXPECT_EQ(video, c.ads) << "a video is asked for only by a player who takes offers";
        EXPECT_FALSE(mgrEvent::isExistRandomEvent("9009")) << "its tip is gone";
        auto stats = game.ask(R"({"do":"stats"})");
        EXPECT_TRUE(stats["faults"].empty()) << stats["faults"].dump();
    }
}

// The offers: a player who takes them taps the visitor-group button on the main screen and steps onto the
// ride and coin pick-ups, and watches each video (the train brings its guests); any other player closes an
// offer that opens and never asks for a video.
TEST(IncidentsPlay, TheOffersAreTakenByVideoOrClosed) {
    for (bool ads : {true, false}) {
        SCOPED_TRACE(ads ? "taking offers" : "no videos");
        // With the recruit desk open the main screen shows the visitor-group button.
        DriveGame game{
            ads ? "offers-ads" : "offers",
            DriveSettings{
                .channelPatch = "", .width = 576, .height = 1024, .seed = 3, .save = saveWith({8104, 8105, 8110})}};
        game.ask(R"({"do":"run","seconds":8,"until_screen":"PanelGame"})");
        game.ask(R"({"do":"sdk"})");
        if (!ads) game.ask(R"({"do":"open","screen":"PanelVisitorGroup"})");
        std::vector<std::string> asked;
        for (int i = 0; i < 2; ++i) {
            game.askFor({{"do", "play"}, {"seconds", 60}, {"ads", ads}});
            for (auto& point : videosAsked(game)) asked.push_back(point);
        }
        std::string list;
        for (auto& point : asked) list += point + " ";
        std::printf("videos asked (ads %d) in 120 s: %s\n", ads, list.c_str());
        auto has = [&](const char* point) { return std::find(asked.begin(), asked.end(), point) != asked.end(); };
        if (ads) {
            EXPECT_TRUE(has("add_visitor") && has("ad_get_drive") && has("add_money")) << list;
        } else {
            EXPECT_TRUE(asked.empty()) << list;
        }
        auto names = game.screenNames();
        EXPECT_EQ(std::count(names.begin(), names.end(), "PanelVisitorGroup"), 0) << "the offer is answered";
        EXPECT_EQ(bool(mgrGame::currStageBase()->scriptTrainFunc), ads) << "the train comes only after its video";
        auto stats = game.ask(R"({"do":"stats"})");
        EXPECT_TRUE(stats["faults"].empty()) << stats["faults"].dump();
    }
}
