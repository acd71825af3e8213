// A picture of interface effects raised over the main screen, drawn offscreen by the real renderer; it lands
// in the build folder's "shots" for a person to look at.

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/loading/asset_bundle_manager.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_rendering.h"
#include "screens/panels/main_screen.h"
#include "stage/game/mgr_game.h"
#include "stage/notices/mgr_alert.h"
#include "widget_fixture.h"

TEST_F(WidgetScreens, InterfaceEffectsOverTheMainScreen) {
    auto& renderer = game.engine.system<platform::render::Renderer>();
    platform::ui::connectToRenderer(ui, renderer);
    mgrGame::markFirstGuidePlayer();
    game.engine.scene().create("GameRoot")->addComponent<AssetBundleManager>();
    AssetBundleManager::Initialize(AssetBundleManager::PublishAssetDirName, {});
    game.frames(2);  // the manifest is read
    auto main = Director::openPanel<PanelGame>();
    game.frames(30);
    ASSERT_TRUE(main->isLoaded());
    mgrAlert::alertUiEffect("Assets/Game/res/prefab/fx/coin_burst.prefab", glm::vec2(288, 560));
    mgrAlert::alertUiEffect("Assets/Game/res/prefab/fx/sparkles.prefab", glm::vec2(150, 300));
    game.seconds(0.25);
    auto folder = std::filesystem::path(EATERY_CONTENT_DIR).parent_path() / "shots";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(renderer.shot((folder / "ui_effects.png").string())) << renderer.error();
}
