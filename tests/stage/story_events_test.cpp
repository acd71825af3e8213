// The random story events: which events may come in which state, the three triggers and their gaps, the
// three-waiting cap, the 180 s expiry and the saved record.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/event_dispatcher.h"
#include "framework/core/tools.h"
#include "framework/data/cfg_loader.h"
#include "framework/data/db.h"
#include "framework/data/file_record.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"
#include "stage/staff/chef_manager.h"
#include "stage/story_events.h"
#include "support/headless_engine.h"

namespace {

using platform::Json;

// Two stoves, a chef role to count, and the events each test names.
Json baseTables() {
    // bbq_event_db is left empty: each test fills in its rows before the tables are loaded. Role
    // 321 is the one that can be hired for a while, 320 the one that is recruited.
    return Json::parse(R"({
      "item_db": {"2": {"id": "2"}, "5": {"id": "5"}, "320": {"id": "320"}},
      "bbq_reputation_db": {"1": {"id": "1", "repuExp": 5000}},
      "building_db": {"8102": {"id": "8102", "buildingType": 12}, "8107": {"id": "8107", "buildingType": 12},
                      "8101": {"id": "8101", "buildingType": 1}},
      "role_db": {"321": {"id": "321", "roleType": 4, "bAd": true}, "320": {"id": "320", "roleType": 4}},
      "bbq_event_db": {}
    })");
}

// A chance of 100 keeps luck out of the tests; a case that is about the chance overrides it.
Json eventRow(const std::string& id, int trigger, int reqRepu) {
    return {{"eventId", id}, {"pointId", id}, {"triggerType", trigger}, {"reqRepu", reqRepu}, {"eventProb", 100}};
}

// Payloads of one message id, in the order sent. takeJournal empties the journal, so messages with
// other ids are thrown away as well, and a second call sees only what was sent after the first.
std::vector<std::string> messages(const std::string& id) {
    std::vector<std::string> payloads;
    for (auto& m : QZEventDispatcher::takeJournal())
        if (m.id == id) payloads.push_back(m.payload);
    return payloads;
}

// A headless engine with the managers the story events need. As the base class, the engine is
// built before `root`, which is created in its scene.
struct Events : HeadlessEngine {
    platform::Ref<platform::GameObject> root = engine.scene().create("root");

    /// `before` runs with the tables loaded and before the managers start, to prepare the save.
    explicit Events(const Json& tables, const std::function<void()>& before = {}) {
        // EXPECT and not ASSERT, since ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(CfgLoader::loadFromText(tables.dump()));
        if (before) before();
        root->addComponent<mItem>();
        root->addComponent<mgrGame>();
        root->addComponent<mgrChef>();
        root->addComponent<mgrEvent>();
        frames(1);
    }
    /// Up to the manager's first one-second tick.
    void firstTick() { seconds(1.05); }
    void setItem(const std::string& id, int amount) { mItem::Inst()->setItem(id, amount); }
    std::vector<std::string> waiting() const {
        std::vector<std::string> ids;
        for (auto& e : mgrEvent::getRandomEventInfoList()) ids.push_back(e.eventId);
        return ids;
    }
    // Asks which events could come now for this trigger, without adding one to the waiting list.
    std::vector<std::string> valid(int trigger) const {
        std::vector<std::string> ids;
        for (auto* row : mgrEvent::getValidEventList(trigger)) ids.push_back(row->eventId);
        return ids;
    }
};

// Has to be called from `before`: the manager reads the record when it starts, so a later write
// would not reach it.
void saveEvents(const Json& record) { FileRecord::setData("mgrEvent", record.dump()); }

}  // namespace

// Each case changes one thing about event 9100 or about the game's state, then checks whether the
// time trigger may pick it.
TEST(StoryEvents, QualifyByTriggerWaitingReputationPrerequisiteRepeatChanceAndFreeStove) {
    struct Case {
        const char* what;
        Json row;  // over a time-triggered event "9100" that needs 100 reputation
        std::function<void(Events&)> state;
        bool qualifies;
    };
    // Makes a state step that records event `id` as finished with `choice`. Both are captured by
    // copy because the step runs long after this call has returned.
    auto finished = [](const std::string& id, int choice) {
        return [id, choice](Events&) { mgrEvent::completeEvent(CompleteEventInfo{id, Tools::nowSecond(), choice}); };
    };
    // The reputation is 100 in each case, so the limit is inclusive: a need of 100 qualifies, 101
    // does not. Chances are 0 or 100, which leaves nothing random. A required choice of 2 means
    // the first answer, so finishing with 3 does not satisfy it.
    std::vector<Case> cases = {
        {"a new event at its reputation", {}, {}, true},
        {"another trigger", {{"triggerType", 1}}, {}, false},
        {"too little reputation", {{"reqRepu", 101}}, {}, false},
        {"already waiting", {}, [](Events&) { mgrEvent::addRandomEvent("9100"); }, false},
        {"a prerequisite never finished", {{"preEventId", 9200}}, {}, false},
        {"a prerequisite finished", {{"preEventId", 9200}}, finished("9200", 3), true},
        {"the prerequisite's first choice asked, its second made",
         {{"preEventId", 9200}, {"preEventIdLatestChoiseIndex", 2}},
         finished("9200", 3),
         false},
        {"the prerequisite's first choice asked and made",
         {{"preEventId", 9200}, {"preEventIdLatestChoiseIndex", 2}},
         finished("9200", 2),
         true},
        {"finished before, never again", {{"eventProb", 0}}, finished("9100", 2), false},
        {"finished before, always again", {{"eventProb", 100}}, finished("9100", 2), true},
        {"a stove is free", {{"bCheckChefHolder", true}}, [](Events& e) { e.setItem("320", 1); }, true},
        {"every stove has a chef", {{"bCheckChefHolder", true}}, [](Events& e) { e.setItem("320", 2); }, false},
        {"a recruited and a hired chef at two stoves",
         {{"bCheckChefHolder", true}},
         [](Events& e) {
             // One recruited and one hired chef make two for the two stoves, so none is free. The
             // 600 s hire is still running when the check is made.
             e.setItem("320", 1);
             mgrChef::addAdChef(321, Tools::nowSecond() + 600);
         },
         false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto tables = baseTables();
        auto row = eventRow("9100", EVENT_TRIGGER_TYPE::TIME_GAP, 100);
        // A case with {} holds a null Json, and merging null would replace the whole row with null
        // instead of leaving it as it is.
        if (c.row.is_object()) row.merge_patch(c.row);
        tables["bbq_event_db"]["9100"] = row;
        // The prerequisite has the carry trigger, so it does not show up in the time-trigger list
        // that is compared below.
        tables["bbq_event_db"]["9200"] = eventRow("9200", EVENT_TRIGGER_TYPE::CARRY, 0);
        // Each case starts with an empty record, so what an earlier case finished or left waiting
        // does not decide this one.
        Events e{tables, [] { FileRecord::setData("mgrEvent", ""); }};
        mgrGame::markUnlockedBuildingId(8102);
        mgrGame::markUnlockedBuildingId(8107);
        // Item 5 is the reputation. It is set before the case's own step, which may rely on it.
        e.setItem("5", 100);
        if (c.state) c.state(e);
        EXPECT_EQ(e.valid(EVENT_TRIGGER_TYPE::TIME_GAP) == std::vector<std::string>{"9100"}, c.qualifies);
    }
}

TEST(StoryEvents, TheTimeTriggerTriesAtOnceThenEveryTwoMinutesAndTheExpiryComesAt180s) {
    auto tables = baseTables();
    tables["bbq_event_db"]["9100"] = eventRow("9100", EVENT_TRIGGER_TYPE::TIME_GAP, 150);
    Events e{tables};
    // The first tick tries and finds nothing; the next try waits 120 s all the same.
    e.firstTick();
    EXPECT_TRUE(e.waiting().empty());
    e.setItem("5", 200);
    // The first try came at about 1 s, so the next is due at about 121 s. This stops at 1.05 + 118
    // = 119.05 s, and the 3 s below lead past it to 122.05 s.
    e.seconds(118);
    EXPECT_TRUE(e.waiting().empty());
    e.seconds(3);
    ASSERT_EQ(e.waiting(), std::vector<std::string>{"9100"});
    EXPECT_EQ(messages("RANDOM_EVENT_ADD"), std::vector<std::string>{"9100"});

    // Unanswered, it goes 180 s after it came.
    e.seconds(178);
    EXPECT_EQ(e.waiting(), std::vector<std::string>{"9100"});
    e.seconds(3);
    EXPECT_TRUE(e.waiting().empty());
    EXPECT_EQ(messages("RANDOM_EVENT_REMOVE"), std::vector<std::string>{"9100"});
}

TEST(StoryEvents, ThePhoneClockSetForwardExpiresWhatWaitsButBringsNoTryEarly) {
    auto tables = baseTables();
    // Both events qualify, yet one try brings only one of them.
    for (auto id : {"9100", "9101"}) tables["bbq_event_db"][id] = eventRow(id, EVENT_TRIGGER_TYPE::TIME_GAP, 0);
    Events e{tables};
    e.firstTick();
    ASSERT_EQ(e.waiting().size(), 1u);
    // Ten minutes on the phone's clock: the saved start time is long past, but the gap between tries is
    // an in-run one and has barely begun.
    e.engine.clock().shiftWall(600000);
    e.seconds(2);
    EXPECT_TRUE(e.waiting().empty());
    EXPECT_EQ(messages("RANDOM_EVENT_ADD").size(), 1u);
    // About 123 s into the run the second try is due. The journal was emptied by the check above,
    // so the single message counted below belongs to this new event.
    e.seconds(120);
    EXPECT_EQ(e.waiting().size(), 1u);
    EXPECT_EQ(messages("RANDOM_EVENT_ADD").size(), 1u);
}

TEST(StoryEvents, ThreeWaitingHoldBackEveryTriggerAndAStaleOneGoesAtTheFirstTick) {
    auto tables = baseTables();
    for (auto id : {"9100", "9101", "9102", "9103"})
        tables["bbq_event_db"][id] = eventRow(id, EVENT_TRIGGER_TYPE::TIME_GAP, 0);
    tables["bbq_event_db"]["9104"] = eventRow("9104", EVENT_TRIGGER_TYPE::CARRY, 0);
    // Four events are saved as waiting, one more than the cap. Only 9100, at 200 s, is older than
    // 180 s; the others are 10 s old and outlast the test.
    Events e{tables, [] {
                 int64_t now = Tools::nowSecond();
                 saveEvents({{"waitingRandomEventInfoList",
                              {{{"eventId", "9100"}, {"startTime", now - 200}},
                               {{"eventId", "9101"}, {"startTime", now - 10}},
                               {{"eventId", "9102"}, {"startTime", now - 10}},
                               {{"eventId", "9103"}, {"startTime", now - 10}}}},
                             {"completedEventDict", Json::object()}});
             }};
    e.firstTick();
    // The stale one went, the other three fill the list: neither time nor carrying adds one.
    EXPECT_EQ(e.waiting(), (std::vector<std::string>{"9101", "9102", "9103"}));
    EXPECT_EQ(messages("RANDOM_EVENT_REMOVE"), std::vector<std::string>{"9100"});
    EXPECT_TRUE(mgrEvent::isRandomEventFulled());
    // 9104 needs no reputation and has the carry trigger, so the full list is what holds it back.
    QZEventDispatcher::DispatchEventImm("MSG_MAIN_ROLE_CARRYED_FOOD");
    e.seconds(2);
    EXPECT_EQ(e.waiting().size(), 3u);
}

TEST(StoryEvents, CarryingTenTimesInAMinuteBringsOneEvent) {
    auto tables = baseTables();
    tables["bbq_event_db"]["9104"] = eventRow("9104", EVENT_TRIGGER_TYPE::CARRY, 0);
    // Two carry events are needed: one that already waits cannot come again, so with a single row
    // the last check could not reach two.
    tables["bbq_event_db"]["9105"] = eventRow("9105", EVENT_TRIGGER_TYPE::CARRY, 0);
    Events e{tables};
    // Carries at 0, 5, ... 45 s. The first brings an event and the other nine fall within the
    // minute.
    for (int i = 0; i < 10; ++i) {
        QZEventDispatcher::DispatchEventImm("MSG_MAIN_ROLE_CARRYED_FOOD");
        e.seconds(5);
    }
    EXPECT_EQ(e.waiting().size(), 1u);
    e.seconds(10);
    // 60 s after the first carry but only 15 s after the tenth: the gap runs from the carry that
    // brought an event, and those in between do not extend it.
    QZEventDispatcher::DispatchEventImm("MSG_MAIN_ROLE_CARRYED_FOOD");
    EXPECT_EQ(e.waiting().size(), 2u);
}

TEST(StoryEvents, TheRecordIsSavedAsNamedAndAnUnreadableOneStartsEmpty) {
    auto tables = baseTables();
    tables["bbq_event_db"]["9100"] = eventRow("9100", EVENT_TRIGGER_TYPE::REP_CHANGED, 0);
    {
        // The inner block ends the first engine before the second one starts with the broken
        // record.
        Events e{tables};
        mgrEvent::addRandomEvent("9100");
        mgrEvent::completeEvent(CompleteEventInfo{"9100", 1234, 3});
        // With no record at all this yields an empty object, so the comparison below fails cleanly
        // instead of the parse throwing.
        auto saved = Json::parse(FileRecord::getData("mgrEvent").value_or("{}"));
        // Compared as parsed JSON, so key order and spacing do not matter. Completing the event
        // also takes it off the waiting list.
        EXPECT_EQ(saved, Json::parse(R"({"waitingRandomEventInfoList": [],
            "completedEventDict": {"9100": {"eventId": "9100", "completeTime": 1234, "choiceIndex": 3}}})"));
        EXPECT_TRUE(e.waiting().empty());
    }
    Events broken{tables, [] { FileRecord::setData("mgrEvent", "{not json"); }};
    EXPECT_TRUE(broken.logged("mgrEvent.loadRecord error"));
    EXPECT_FALSE(mgrEvent::isCompletedEvent(9100));
    // Id 0 counts as completed even with an empty record.
    EXPECT_TRUE(mgrEvent::isCompletedEvent(0));
}
