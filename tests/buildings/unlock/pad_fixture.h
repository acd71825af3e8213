/*
 * Builds the world in its constructor in a fixed order: tables, saved records and building content
 * first, then the managers, the message recorders and the player. Tests add pads with pad() and
 * advance time in one of two ways: settle() answers content loads and moves in coarse 0.1 s steps,
 * while play() moves frame by frame and answers no loads. Messages are recorded in tips, loaded
 * and cameraMoves as the bus delivers them. saved() takes out the two records that a later
 * PadWorld can start from.
 */
#pragma once
// A street with unlock pads built by hand, the managers they use (items, game state, download queue) and
// a building content answered from memory, so that the pads can be stood on, paid, shown and restarted.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "buildings/unlock/money_unlock_area.h"
#include "buildings/unlock/progress_unlock.h"
#include "characters/player_script.h"
#include "framework/core/event_dispatcher.h"
#include "framework/data/cfg_loader.h"
#include "framework/data/file_record.h"
#include "framework/fx/custom_number.h"
#include "framework/input/joy_stick.h"
#include "framework/loading/download_queue.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/items/auto_increase.h"
#include "stage/items/item_store.h"
#include "support/fake_asset_source.h"
#include "support/headless_engine.h"

inline const char* kPadBuilding = "Assets/Game/res/building/test_stall.prefab";

/// What a run leaves in the save record, to start the next one on.
struct SavedRun {
    std::string game, items;
};

// The members are initialised in the order written, after the base, which has to come first
// because the scene objects are created through its engine. The asset source is installed before
// any object exists that could ask for content.
struct PadWorld : HeadlessEngine {
    std::shared_ptr<FakeAssetSource> source = FakeAssetSource::install();
    platform::Ref<platform::GameObject> root = engine.scene().create("root");
    platform::Ref<platform::GameObject> street = engine.scene().create("stage01_buildings");
    platform::Ref<platform::GameObject> player;
    std::vector<std::string> tips, loaded, cameraMoves;

    explicit PadWorld(const platform::Json& tableChanges = platform::Json::object(), const SavedRun& saved = {},
                      std::filesystem::path content = {})
        : HeadlessEngine("2026-01-05T09:00:00", 7, std::move(content)) {
        platform::Json t = {
            {"item_db", {{"2", {{"id", "2"}}}, {"5", {{"id", "5"}}}}},
            {"bbq_reputation_db",
             {{"1", {{"id", "1"}, {"repuExp", 50}}},
              {"2", {{"id", "2"}, {"repuExp", 100}}},
              {"3", {{"id", "3"}, {"repuExp", 140}}}}},
            {"building_db",
             {{"8101", row("8101", 100, 10)}, {"8102", row("8102", 1000, 10)}, {"8103", row("8103", 20, 45)}}},
            {"stage_db", {{"1", {{"id", "1"}}}}},
        };
        // A merge patch changes only the keys it names, and a null removes one. For example,
        // {"building_db": {"8101": {"costMoney": 7}}} alters that cost and keeps the rest of the
        // row.
        t.merge_patch(tableChanges);
        EXPECT_TRUE(CfgLoader::loadFromText(t.dump()));
        // The records go in before the managers are added, so that a manager finds them whenever
        // it first reads its state.
        if (!saved.game.empty()) FileRecord::setData("mgrGame", saved.game);
        if (!saved.items.empty()) FileRecord::setData("items_data", saved.items);
        putBuildingContent();
        root->addComponent<mItem>();
        root->addComponent<mAutoIncreaseItem>();
        root->addComponent<mgrGame>();
        root->addComponent<mgrDownload>();
        mgrDownload::startDownload();
        // The recorders capture this, so a PadWorld must stay where it was built for as long as
        // messages are sent.
        QZEventDispatcher::RegisterCommonEvent("UI_SHOW_TIP", [this](const EventData& d) { tips.push_back(d.text()); });
        QZEventDispatcher::RegisterCommonEvent("BUILDING_LOAD_SUCCESS",
                                               [this](const EventData& d) { loaded.push_back(d.text()); });
        QZEventDispatcher::RegisterCommonEvent("FORCE_CAMERA_MOVE_TO_TARGET", [this](const EventData& d) {
            // A payload of another type gives null here and is not recorded.
            if (auto* p = d.as<mgrGame::CommonParamObjectStruct>()) cameraMoves.push_back(p->paramString1);
        });
        player = engine.scene().create("player");
        player->addComponent<playerScript>();
        player->addComponent<platform::BoxCollider>();
        // Well away from the pads, which stand at z 0, so a stay begins only when a test calls
        // stepOn().
        player->setPosition({0, 0, -20});
        frames(1);
    }

    // All rows share one prefab path, so the single stall put into the source serves every
    // building. The pay-off addMoney equals the cost.
    static platform::Json row(const std::string& id, int cost, int rep) {
        return {{"id", id},         {"pointId", id},      {"prefab", kPadBuilding}, {"costMoney", cost},
                {"addMoney", cost}, {"repuProvide", rep}, {"downloadPriority", 1}};
    }

    /// A small stall: a solid body drawn by a renderer, its "moneyUnlockHolder" one unit forward, a trigger
    /// that must stay a trigger, and a navigation obstacle that waits for the set-up.
    void putBuildingContent() {
        auto asset = std::make_shared<PrefabAsset>();
        asset->type = "prefab";
        platform::ReadContext ctx;
        // The holder's z of 1 is why a building placed on a pad has a local z of -1: the root
        // moves back until the holder meets the pad's origin.
        asset->prefab = platform::ObjectTemplate::fromJson(platform::Json::parse(R"({"name": "stall", "components": [
                {"type": "BoxCollider", "fields": {"size": [2, 1, 2]}},
                {"type": "NavObstacle", "fields": {}}],
              "children": [
                {"name": "moneyUnlockHolder", "position": [0, 0, 1]},
                {"name": "body", "components": [{"type": "MeshRenderer", "fields": {"color": "#B9783F"}}]},
                {"name": "area", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}]}]})"),
                                                           ctx);
        source->put(kPadBuilding, asset);
    }

    /// What the building file sets on a pad.
    struct PadSettings {
        int buildingId = 8101;
        glm::vec3 at{0};
        platform::Ref<platform::GameObject> pre{};
        int requireMinRepId = 0;
        int requireStageGuideStep = 0;
        bool bCameraGuide = false;
    };
    platform::Ref<moneyUnlockAreaScript> pad(int buildingId) { return pad(PadSettings{buildingId, {0, 0, 0}}); }
    /// A pad as the stage's building file makes it: a trigger, a ring of 24 segments, the number, a firework.
    platform::Ref<moneyUnlockAreaScript> pad(const PadSettings& s) {
        auto& scene = engine.scene();
        auto o = scene.create("pad_" + std::to_string(s.buildingId), street);
        o->setPosition(s.at);
        auto trigger = o->addComponent<platform::BoxCollider>();
        trigger->isTrigger = true;
        auto container = scene.create("container", o);
        auto ring = scene.create("ring", container);
        auto sprite = scene.create("spriteProgress", ring);
        for (int i = 0; i < 24; ++i) scene.create("seg" + std::to_string(i), sprite);
        // Added after the 24 segments exist, so the component can find them as soon as it looks.
        ring->addComponent<ProgressUnlockScript>();
        auto number = scene.create("number", container);
        number->addComponent<CustomNumberScript>();
        scene.create("Firework", o)->setActive(false);
        scene.create("qian", o)->setActive(false);  // the template of the flying coins
        auto p = o->addComponent<moneyUnlockAreaScript>();
        // The settings are written after the component is added but before any frame runs, so the
        // script must not depend on them while it is being added. A new pad has not started yet,
        // and the caller has to run settle() before checking it.
        p->buildingId = s.buildingId;
        p->preUnlockAreaObject = s.pre;
        p->requireMinRepId = s.requireMinRepId;
        p->requireStageGuideStep = s.requireStageGuideStep;
        p->bCameraGuide = s.bCameraGuide;
        p->numberHolder = number;
        return p;
    }

    /// Answers the content loads and lets the messages and the growth run.
    void settle(double secs = 0.2) {
        // In each pass loads are answered first, then messages delivered, then time moves, so that
        // what a finished load sets off gets time to run in the same pass.
        for (double t = 0; t < secs; t += 0.1) {
            source->answerAll();
            QZEventDispatcher::Update();
            seconds(0.1);
        }
        // Picks up the loads and messages that the last time step produced.
        source->answerAll();
        QZEventDispatcher::Update();
    }
    // Calls the pad's handler directly with the player's collider. The player does not move, so
    // the stay lasts until stepOff() whatever the physics would report.
    void stepOn(moneyUnlockAreaScript& p) { p.onTriggerEnter(*player->getComponent<platform::BoxCollider>()); }
    void stepOff(moneyUnlockAreaScript& p) { p.onTriggerExit(*player->getComponent<platform::BoxCollider>()); }
    /// Runs frame by frame, draining the bus each frame as the root component does.
    void play(double secs) {
        // The small margin keeps rounding in the summed frame times from adding a frame, so
        // play(kFrame) runs exactly one. Other lengths are rounded up to whole frames.
        for (double t = 0; t < secs - 1e-9; t += kFrame) {
            engine.step(kFrame);
            QZEventDispatcher::Update();
        }
    }

    int coins() { return mItem::Inst()->getItemAmount("2"); }
    void giveCoins(int n) { mItem::Inst()->addItem("2", n); }
    // Gives the text on the pad, not a number, so tests compare it with strings such as "100".
    static std::string missing(moneyUnlockAreaScript& p) {
        return p.numberHolder->getComponent<CustomNumberScript>()->numberValue();
    }
    static int litSegments(moneyUnlockAreaScript& p) {
        auto ring = p.gameObject().find("container/ring/spriteProgress");
        int lit = 0;
        for (auto& seg : ring->children()) lit += seg->activeSelf() ? 1 : 0;
        return lit;
    }
    // A pad is put out of sight by moving it far along negative x, not by deactivating it, so
    // activeSelf() would not tell.
    static bool hidden(moneyUnlockAreaScript& p) { return p.gameObject().position().x < -900; }
    SavedRun saved() {
        // Reads the records as they stand and forces no write, so a test sees only what the
        // managers have stored by themselves.
        return {FileRecord::getData("mgrGame").value_or(""), FileRecord::getData("items_data").value_or("")};
    }
};
