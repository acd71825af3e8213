// Story events in the running game with reputation past 150: the tour group comes up on the first tick, its
// tip counts down, its second answer lines two customers up at the entrance; the street rapper plays at a
// table; an event nobody answers is gone after 180 s.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "buildings/base/base_building.h"
#include "characters/visitors/rapper.h"
#include "framework/core/tools.h"
#include "framework/ui/director.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene.h"
#include "platform/ui/node_query.h"
#include "screens/panels/main_screen.h"
#include "screens/panels/panel_event_dialog.h"
#include "screens/widgets/hud/custom_hub_event_tip.h"
#include "stage/game/mgr_game.h"
#include "stage/stage_base.h"
#include "stage/story_events.h"
#include "street.h"
#include "support/game.h"

namespace {

using namespace std::chrono_literals;
using harness::Json;

// Searches the main screen's tips for a visible one that shows this event. A hidden tip does not
// count even if its currEventId matches, and the result is empty when the main screen or the tip
// is absent.
platform::Ref<CustomHubEventTip> tipOf(const std::string& eventId) {
    auto main = Director::findPanel<PanelGame>();
    if (!main) return {};
    for (auto& tip : main->listEventTip)
        if (tip && tip->visible() && tip->currEventId == eventId) return tip;
    return {};
}

// Opens the dialog as a player would, with a tap on the middle of the tip. The failures here are
// EXPECTs because ASSERT cannot be used in a function that returns a value, so the caller must
// check the result before using it.
platform::Ref<PanelEventDialog> openFromTip(harness::Game& game, const std::string& eventId) {
    auto tip = tipOf(eventId);
    EXPECT_TRUE(tip) << eventId;
    if (!tip) return {};
    auto r = platform::ui::screenRect(*tip);
    // z and w are the width and height: a rect of (100, 40, 60, 20) is tapped at (130, 50).
    game.tap({r.x + r.z * 0.5f, r.y + r.w * 0.5f});
    game.run(1s);
    auto dialog = Director::findPanel<PanelEventDialog>();
    EXPECT_TRUE(dialog && dialog->isLoaded());
    return dialog;
}

}  // namespace

TEST(StoryEventsPlay, TheTourGroupComesItsTipCountsDownAndItsSecondAnswerBringsTwoCustomers) {
    harness::Game game{street::afterGuide(160)};
    game.run(8s);
    auto stage = mgrGame::currStageBase();
    ASSERT_TRUE(stage);
    ASSERT_TRUE(mgrEvent::isExistRandomEvent("9002")) << "the time trigger tries at once";
    auto tip = tipOf("9002");
    ASSERT_TRUE(tip);
    std::string before = tip->labelCountDown->text();
    game.run(3s);
    std::string after = tip->labelCountDown->text();
    EXPECT_NE(before, after);
    // The texts are compared character by character, so this follows the time only while both have
    // the same layout; "100" would sort before "99".
    EXPECT_LT(after, before) << before << " -> " << after;

    auto dialog = openFromTip(game, "9002");
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->buttonSelect[1]->findChild("adIcon")->visible()) << "the second answer needs no video";
    // Counted before the answer, so guests already in line do not affect the check for two more.
    std::size_t waiting = stage->waitCustomerScriptList.size();
    dialog->on_click_buttonSelect2();
    game.run(6s);
    EXPECT_EQ(stage->waitCustomerScriptList.size(), waiting + 2);
    auto* done = mgrEvent::getEventCompleteInfo(9002);
    ASSERT_TRUE(done);
    // Answers are recorded from 2 upwards: the first is 2, the second 3.
    EXPECT_EQ(done->choiceIndex, 3);
    EXPECT_FALSE(mgrEvent::isExistRandomEvent("9002"));
}

TEST(StoryEventsPlay, TheStreetRapperPlaysAtATable) {
    harness::Game game{street::afterGuide(210)};
    game.run(8s);
    // The time trigger may not have brought this event by now, so it is added by hand, but not a
    // second time if it already waits.
    if (!mgrEvent::isExistRandomEvent("9003")) mgrEvent::addRandomEvent("9003");
    game.run(1s);
    auto dialog = openFromTip(game, "9003");
    ASSERT_TRUE(dialog);
    dialog->on_click_buttonSelect1();
    platform::Ref<baseRapperPlayerScript> rapper;
    bool played = false;
    // At most 2400 steps, checked after each one so that a short-lived state is not missed.
    for (int i = 0; i < 60 * 40 && !played; ++i) {
        game.step();
        if (!rapper) {
            auto found = game.engine().scene().findAll<baseRapperPlayerScript>(true);
            if (!found.empty()) rapper = found.front();
        }
        // The conditions must hold in the same step; targetBuilding is among them because it is
        // dereferenced below.
        played = rapper && rapper->mainRoleAnimator && rapper->mainRoleAnimator->currentState() == "idle2" &&
                 rapper->assistantStep == ASSISTANT_STEP::IDLE && rapper->targetBuilding;
    }
    ASSERT_TRUE(played) << "the rapper stands at a table and plays";
    auto holder = rapper->targetBuilding->gameObject().find("rapperHolder");
    ASSERT_TRUE(holder);
    EXPECT_LT(glm::distance(rapper->gameObject().position(), holder->position()), 3.1f);
}

TEST(StoryEventsPlay, AnEventNobodyAnswersIsGoneAfter180Seconds) {
    harness::Game game{street::afterGuide(160)};
    game.run(8s);
    ASSERT_TRUE(mgrEvent::isExistRandomEvent("9002"));
    auto came = mgrEvent::getExistRandomEventInfo("9002")->startTime;
    // Measured from the event's own start rather than from the start of the test: if it came 5 s
    // ago, 173 s are left to run, which puts it at 178 s, just short of the limit.
    game.run(std::chrono::seconds(178 - (Tools::nowSecond() - came)));
    EXPECT_TRUE(mgrEvent::isExistRandomEvent("9002"));
    EXPECT_TRUE(tipOf("9002"));
    // 178 + 3 = 181 s, just past the limit.
    game.run(3s);
    EXPECT_FALSE(mgrEvent::isExistRandomEvent("9002"));
    game.run(1s);
    EXPECT_FALSE(tipOf("9002")) << "its tip is gone too";
}
