/*
 * Drives whole start-ups step by step and checks the panels shown and the messages sent: a normal
 * run, a restart, a second root component, unreadable tables and a sideways screen. The waiting
 * loops are capped, so a start-up that never gets there fails an assertion instead of looping for
 * ever. A panel counts as ready only once built finds it loaded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/app/loading_screen.h"
#include "framework/app/main_root.h"
#include "framework/app/splash_scene.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/loading/task_manager.h"
#include "framework/ui/director.h"
#include "host/game_host.h"
#include "platform/scene/scene.h"
#include "screens/panels/main_screen.h"
#include "stage/game/mgr_game.h"
#include "support/game.h"

using namespace harness;

namespace {

// What the bus carried, in order, as the driver's `events` shows it.
struct BusLog {
    std::vector<std::pair<std::string, std::string>> sent;
    void attach() {
        // The observer keeps a pointer to this log, so the log must not be copied or moved once
        // attached.
        QZEventDispatcher::setSendObserver(
            [this](const std::string& id, const EventData& data, bool) { sent.emplace_back(id, data.text()); });
    }
    // Cuts each fraction down to a whole percent: 1/15 arrives as about 0.0667 and becomes 6.
    std::vector<int> percents() const {
        std::vector<int> out;
        for (auto& [id, payload] : sent)
            if (id == BASE_MSG::RES_LOAD_PROGRESS) out.push_back(static_cast<int>(std::stof(payload) * 100));
        return out;
    }
    bool has(const std::string& id) const {
        for (auto& s : sent)
            if (s.first == id) return true;
        return false;
    }
};

bool built(platform::Ref<PanelBase> panel) { return panel && panel->isLoaded(); }

}  // namespace

TEST(StartUp, LoadsThroughTheLoadingScreenInFifteenthsAndHandsOverToTheMainScreen) {
    Game game;
    BusLog bus;
    bus.attach();
    platform::Ref<PanelLoading> loading;
    for (int i = 0; i < 600 && !loading; ++i) {
        game.step();
        loading = Director::findPanel<PanelLoading>();
    }
    // An ASSERT, because the lines below reach through the panel to its widgets.
    ASSERT_TRUE(built(loading));
    EXPECT_EQ(loading->panelLayer, PANEL_LAYER::UI);
    EXPECT_FALSE(loading->panelMask);
    EXPECT_EQ(loading->labelProgress->text(), "0%");
    EXPECT_FALSE(loading->componentAnimation->visible());
    EXPECT_FALSE(loading->buttonSkip->visible());

    for (int i = 0; i < 1200 && !built(Director::findPanel<PanelGame>()); ++i) game.step();
    // Fifteenths cut to whole percents: 5/15 gives 33 and 6/15 gives 40. There are sixteen entries
    // because 33 is reported twice, so a changed number or order of steps shows up here.
    EXPECT_EQ(bus.percents(), (std::vector<int>{6, 13, 20, 26, 33, 33, 40, 46, 53, 60, 66, 73, 80, 86, 93, 100}));
    EXPECT_TRUE(bus.has(BASE_MSG::RES_LOAD_END));
    EXPECT_TRUE(bus.has(PanelLoading::WAIT_LOADING_CLOSE));
    EXPECT_TRUE(built(Director::findPanel<PanelGame>()));
    EXPECT_FALSE(Director::findPanel<PanelLoading>());
    EXPECT_TRUE(mgrGame::isShowedStartAni());  // the intro played to its end
}

TEST(StartUp, TheIntroPlaysOnceInTheGamesLife) {
    Game game;
    for (int i = 0; i < 1500 && !built(Director::findPanel<PanelGame>()); ++i) game.step();
    ASSERT_TRUE(built(Director::findPanel<PanelGame>()));
    game.run(2s);  // the save is written
    game.restart();
    BusLog bus;
    bus.attach();
    bool introShown = false;
    for (int i = 0; i < 1500 && !built(Director::findPanel<PanelGame>()); ++i) {
        game.step();
        // Looked at on every step, since the loading panel may be gone once the main screen is
        // built; one step with the intro visible sets the flag for good.
        if (auto loading = Director::findPanel<PanelLoading>(); loading && loading->componentAnimation)
            introShown = introShown || loading->componentAnimation->visible();
    }
    EXPECT_TRUE(built(Director::findPanel<PanelGame>()));
    EXPECT_FALSE(introShown);
}

TEST(StartUp, ASecondRootComponentOnlySwitchesTheLogOff) {
    Game game;
    game.step(5);
    auto first = Main::Inst();
    auto other = game.engine().scene().create("AnotherRoot");
    other->addComponent<Main>();
    game.step(2);
    // The second component must neither replace the first as the instance nor make its own object
    // persistent.
    EXPECT_EQ(Main::Inst(), first);
    EXPECT_FALSE(other->persistent());
}

TEST(StartUp, StopsWithAClearMessageWhenTheConfigTablesCannotBeRead) {
    auto folder = std::filesystem::temp_directory_path() / "eatery_startup_tables_test";
    std::filesystem::remove_all(folder);
    host::GameOptions options;
    options.dataFolder = folder;
    options.contentFolder = EATERY_CONTENT_DIR;
    // Malformed patch text makes the tables step fail while the content folder stays the normal
    // one.
    options.tablesPatch = "{ not a patch";
    host::GameHost game(options);
    game.start();
    for (int i = 0; i < 600; ++i) game.step();
    auto loading = Director::findPanel<PanelLoading>();
    ASSERT_TRUE(built(loading));
    EXPECT_TRUE(loading->labelClickTip->visible());
    EXPECT_EQ(loading->labelClickTip->text(), SceneSplash::kTablesFailed);
    EXPECT_FALSE(Director::findPanel<PanelGame>());
    // 11/15 is about 0.7333 and one more step would add 0.0667, so the tolerance only absorbs
    // float rounding.
    EXPECT_NEAR(Director::currentTask()->progress(), 11.0f / 15, 1e-5);  // held at the tables step
    auto faults = game.stop();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("config tables could not be read"), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST(StartUp, WaitsForAnUprightScreen) {
    Game game{Screen{1024, 576}};
    game.run(3s);
    EXPECT_FALSE(Director::findPanel<PanelLoading>());
    game.engine().setScreen({576, 1024});
    game.run(3s);
    // Three seconds may be enough to finish loading, so either panel proves that the start-up went
    // on.
    EXPECT_TRUE(Director::findPanel<PanelGame>() || Director::findPanel<PanelLoading>());
}
