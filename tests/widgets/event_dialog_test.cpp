// The story-event dialog in the running game: what it shows, what each kind of answer does, answers that
// wait for their video, and the way out when every answer needs a video and none can be shown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/event_dispatcher.h"
#include "framework/ui/director.h"
#include "screens/panels/panel_event_dialog.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"
#include "stage/staff/chef_manager.h"
#include "stage/story_events.h"
#include "support/game.h"
#include "support/returning_player.h"

namespace {

using namespace std::chrono_literals;
using harness::Json;

// Appends the answer's number to each field name, so choice(3, {{"bAd", true}}) gives {"bAd3":
// true}. The distinct suffixes let several answers be merged into one event row without
// overwriting each other.
Json choice(int n, Json fields) {
    Json out = Json::object();
    for (auto& [key, value] : fields.items()) out[key + std::to_string(n)] = value;
    return out;
}

// Event 9100 has a free answer in slot 1 and a video answer in slot 3, with slots 2 and 4 left
// without a text. Event 9200 has a single answer, and it needs a video.
harness::Tables eventTables() {
    Json cost = {{"eventId", "9100"}, {"pointId", "9100"}, {"eventName", "试吃"}, {"eventDesc", "一位客人想试吃。"}};
    cost.merge_patch(choice(1, {{"choiceDesc", "请客"},
                                {"eventMoneyUp", -500},
                                {"eventRepuUp", 30},
                                {"giveType", 3},
                                {"eventGiveId", 321},
                                {"dur", 600},
                                {"eventAfterChoice", "客人很满意"}}));
    cost.merge_patch(choice(3, {{"choiceDesc", "看视频"}, {"bAd", true}, {"eventTrafficUp", 2}}));
    Json videos = {{"eventId", "9200"}, {"pointId", "9200"}, {"eventName", "只看视频"}};
    videos.merge_patch(choice(1, {{"choiceDesc", "看视频"}, {"bAd", true}, {"eventMoneyUp", 100}}));
    return harness::Tables{}.set("bbq_event_db/9100", cost).set("bbq_event_db/9200", videos);
}

harness::Save playerWithCoins(int coins) {
    return harness::Save{}.file(returning_player::kSaveFile,
                                returning_player::saveText({.buildings = {}, .coins = coins}));
}

// Lets the game start up, puts the event among the waiting ones, then opens its dialog and gives
// it a second to load. The event has to be waiting first, as later checks look at whether an
// answer removes it. A failed EXPECT does not stop the caller, so each test asserts the returned
// reference before using it.
platform::Ref<PanelEventDialog> openDialog(harness::Game& game, const std::string& eventId) {
    game.run(8s);
    mgrEvent::addRandomEvent(eventId);
    auto dialog = Director::openPanel<PanelEventDialog>(PanelEventDialogContext{eventId});
    game.run(1s);
    EXPECT_TRUE(dialog && dialog->isLoaded());
    return dialog;
}

// A null button counts as not shown.
bool shown(const platform::Ref<platform::ui::Button>& button) { return button && button->visible(); }

}  // namespace

TEST(EventDialog, ShowsTheStoryAndOnlyTheAnswersThatHaveAText) {
    harness::Game game{eventTables(), playerWithCoins(120)};
    auto dialog = openDialog(game, "9100");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->labelTitle->text(), "试吃");
    EXPECT_EQ(dialog->labelDesc->text(), "一位客人想试吃。");
    // The array counts from 0 while the table's fields count from 1: buttonSelect[2] is the answer
    // with choiceDesc3.
    EXPECT_TRUE(shown(dialog->buttonSelect[0]));
    EXPECT_FALSE(shown(dialog->buttonSelect[1]));
    EXPECT_TRUE(shown(dialog->buttonSelect[2]));
    EXPECT_FALSE(shown(dialog->buttonSelect[3]));
    EXPECT_FALSE(dialog->buttonSelect[0]->findChild("adIcon")->visible());
    EXPECT_TRUE(dialog->buttonSelect[2]->findChild("adIcon")->visible());
    EXPECT_FALSE(shown(dialog->buttonClose));  // a free answer is the way out
}

TEST(EventDialog, AFreeAnswerTakesWhatIsHeldGivesReputationHiresTheChefAndRecordsTheChoice) {
    harness::Game game{eventTables(), playerWithCoins(120)};
    auto dialog = openDialog(game, "9100");
    ASSERT_TRUE(dialog);
    std::vector<int> lossTips;
    // Records just the losses of item "2", the coins, so other items cannot disturb the comparison
    // below.
    QZEventDispatcher::RegisterCommonEvent("MSG_REDUCE_ITEM_COUNT", [&](const EventData& d) {
        if (auto* info = d.as<ItemInfo>(); info && info->itemId == "2") lossTips.push_back(info->count);
    });
    // Read before the click, because the check is on the gain of 30 and not on a fixed total.
    int reputation = mItem::Inst()->getItemAmount("5");
    dialog->on_click_buttonSelect1();
    game.run(1s);
    EXPECT_EQ(mItem::Inst()->getItemAmount("2"), 0);
    // The answer costs 500 but the player holds 120: the balance stops at 0 and the tip reports
    // the 120 really taken.
    EXPECT_EQ(lossTips, std::vector<int>{120});
    EXPECT_EQ(mItem::Inst()->getItemAmount("5"), reputation + 30);
    auto chefs = mgrChef::getValidAdChef();
    ASSERT_EQ(chefs.size(), 1u);
    auto* done = mgrEvent::getEventCompleteInfo(9100);
    ASSERT_TRUE(done);
    // The recorded index is one above the answer's number: answer 1 is stored as 2, and answer 3
    // in the next test as 4.
    EXPECT_EQ(done->choiceIndex, 2);
    EXPECT_FALSE(mgrEvent::isExistRandomEvent("9100"));
    EXPECT_FALSE(Director::findPanel<PanelEventDialog>());
}

TEST(EventDialog, AVideoAnswerIsAppliedOnceWhenItsVideoHasBeenWatched) {
    harness::Game game{eventTables(), playerWithCoins(0)};
    auto dialog = openDialog(game, "9100");
    ASSERT_TRUE(dialog);
    std::vector<std::pair<int, int>> traffic;
    QZEventDispatcher::RegisterCommonEvent("EVENT_GEN_WAIT_CUSTOMER", [&](const EventData& d) {
        if (auto* p = d.as<mgrGame::CommonParamObjectStruct>()) traffic.emplace_back(p->paramInt1, p->paramInt2);
    });
    dialog->on_click_buttonSelect3();
    // Two frames are enough for the click to be handled but not for the video to end; the 4 s run
    // further down covers the rest.
    game.step(2);
    EXPECT_FALSE(mgrEvent::getEventCompleteInfo(9100));  // nothing before the video's result
    game.run(4s);
    auto* done = mgrEvent::getEventCompleteInfo(9100);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->choiceIndex, 4);
    // One pair means one application. Its second number is the row's eventTrafficUp3 of 2;
    // applying the answer twice would leave two pairs.
    EXPECT_EQ(traffic, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_FALSE(Director::findPanel<PanelEventDialog>());
}

TEST(EventDialog, WithOnlyVideoAnswersAndNoVideoThePlayerMayCloseIt) {
    // Gives 21 entries: 100, 0, then nineteen times 100. The test relies on this setting to leave
    // the player without a video.
    std::string ratios = "100;0";
    for (int i = 2; i < 21; ++i) ratios += ";100";
    harness::Game game{eventTables(), playerWithCoins(0), harness::Channel{}.set("remote/ad_video_ratios", ratios)};
    auto dialog = openDialog(game, "9200");
    ASSERT_TRUE(dialog);
    // Event 9200 has no free answer to leave by, so the close button appears here, unlike for
    // event 9100.
    ASSERT_TRUE(shown(dialog->buttonClose));
    dialog->on_click_buttonClose();
    game.run(1s);
    EXPECT_FALSE(Director::findPanel<PanelEventDialog>());
    // Closing is not answering: no choice is recorded and the event keeps waiting.
    EXPECT_FALSE(mgrEvent::getEventCompleteInfo(9200));
    EXPECT_TRUE(mgrEvent::isExistRandomEvent("9200"));  // it waits on, to be answered later
}
