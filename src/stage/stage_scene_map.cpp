// The map of the reputation level (with its celebration when it grows), the decorations in its slots and the
// mice's roaming rectangle.
//
// Every load may be answered with nothing (a missing bundle, which the loader reports once): the stage then
// skips that piece and goes on.

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/pool.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/loading/download_queue.h"
#include "framework/loading/loaded_asset.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/director.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/lightmap_settings.h"
#include "platform/scene/scene.h"
#include "platform/tween/object_tweens.h"
#include "screens/panels/panel_parlour_dialog.h"
#include "screens/panels/panel_upgradation.h"
#include "stage/markers/stage_markers.h"
#include "stage/stage_base.h"

namespace {

// Added to the exit marker both for the camera move before a swap and for the tween after it, so
// the two end at the same spot. With the exit at (10, 0, 4) that is (10.3, -2.4, 6.5).
const glm::vec3 kExitCameraOffset{0.3f, -2.4f, 2.5f};
constexpr float kExitHold = 7.5f;
constexpr float kDecoHold = 2;
constexpr const char* kMapGrownSound = "10056";

// A missing marker gives the world origin instead of failing, so callers can add an offset without
// a check.
glm::vec3 markerPos(const platform::Component* marker) {
    return marker ? marker->gameObject().position() : glm::vec3(0);
}

// A direct child of the map by name, or a slash path of child names.
platform::Ref<platform::GameObject> mapChild(const platform::GameObject& map, const std::string& name) {
    // A row with no holder name gives an empty reference, which callers treat like a holder that
    // was not found.
    if (name.empty()) return {};
    return map.find(name);
}

}  // namespace

// Compares the map index of the current reputation level with the one last shown. An index without
// a map row is not recorded, so a later call looks it up again.
void stageBase::adaptSceneArea() {
    auto* level = db::get_bbq_reputation_db(std::to_string(mgrGame::getCurrRepId()));
    if (!level) return;
    int index = level->unlockEatAreaIndex;
    if (index == showSceneRepMapIndex) return;
    if (!db::get_scene_rep_unlock_map_db(std::to_string(index))) return;
    // Recorded before the panel or the load starts, so a repeated call for the same index stops
    // above and opens no second panel.
    showSceneRepMapIndex = index;
    // Index 0, or a stage that has placed no map yet, skips the panel. Starting at index 2 shows
    // map 2 directly, while growing later from 2 to 3 opens the panel, and its callback shows map
    // 3.
    if (index == 0 || !bAdaptSceneOnce) {
        showSceneArea(index);
        return;
    }
    if (auto open = Director::findPanel<PanelParlourDialog>()) open->close(true);
    platform::Ref<stageBase> self(this);
    PanelUpgradationContext context;
    context.index = index;
    context.callback = [self, index] {
        if (auto* stage = self.tryGet()) stage->showSceneArea(index);
    };
    Director::openPanelByWait<PanelUpgradation>(context);
}

void stageBase::showSceneArea(int index) {
    auto* row = db::get_scene_rep_unlock_map_db(std::to_string(index));
    if (!row) return;
    // Decided when the map is requested, not when it arrives. Two requests made before a map has
    // been placed therefore both count as first, and neither moves the camera.
    bool first = index == 0 || !bAdaptSceneOnce;
    platform::Ref<stageBase> self(this);
    // The troupe's content is fetched ahead of the map, so that it is at hand when a grown street dances.
    mgrDownload::loadRes<PrefabAsset>(
        EXTEND_BIGGER_MAP_PATH, [](std::shared_ptr<PrefabAsset>) {}, 0);
    mgrDownload::loadRes<PrefabAsset>(
        row->prefabNative,
        [self, first](std::shared_ptr<PrefabAsset> map) {
            auto* stage = self.tryGet();
            if (!stage || !map) return;
            if (first) {
                stage->swapSceneArea(map, true);
                return;
            }
            mgrGame::CommonParamObjectStruct move;
            move.paramVe31 = markerPos(stage->customerOutHolderScript.tryGet()) + kExitCameraOffset;
            move.paramVe32 = {0, 0, 0};
            move.paramFloat1 = kExitHold;
            // The swap is handed to the camera move instead of being run here. The lambda holds
            // the shared pointer, so the loaded map stays alive until the move calls it.
            move.action1 = [self, map] {
                if (auto* arrived = self.tryGet()) arrived->swapSceneArea(map, false);
            };
            stage->forceCameraMoveToTarget(std::move(move));
        },
        0);
}

// Replaces the map in a fixed order: the old one goes, the new one is created, then the entrance,
// visitors and decorations are fitted to it. The flag set at the end makes later growth take the
// route with the panel and the camera.
void stageBase::swapSceneArea(const std::shared_ptr<PrefabAsset>& map, bool first) {
    auto& scene = engine().scene();
    // Read before the member is overwritten below, because the celebration still needs to know
    // whether a map was replaced.
    bool hadMap = static_cast<bool>(showSceneRepMapObject);
    if (hadMap) {
        scene.destroy(showSceneRepMapObject);
        engine().system<platform::render::LightmapSettings>().lightmaps.clear();
    }
    showSceneRepMapObject = scene.instantiate(map->prefab, object());
    // Only z comes from the new map. An entrance at (4, 0, 9) and a holder at (1, 2, 15) give (4,
    // 0, 15).
    if (auto holder = showSceneRepMapObject->find("customerHolder"))
        if (auto* entrance = customerEntranceHolderScript.tryGet()) {
            auto p = entrance->gameObject().position();
            entrance->gameObject().setPosition({p.x, p.y, holder->position().z});
        }
    glm::vec3 exit = markerPos(customerOutHolderScript.tryGet());
    // Runs before the dance is started, so a troupe that is already loaded stands at the exit when
    // it begins.
    placeVisitorsAfterSwap(exit);
    // Both tests are needed: a second request that still counted as first does replace a map, but
    // must stay quiet.
    if (hadMap && !first) {
        mgrSound::playSoundById(kMapGrownSound);
        startExtendBiggerMapDanceEffect();
        if (mainCameraObject) platform::tween::move(mainCameraObject, exit + kExitCameraOffset, 0.5);
    }
    adaptSceneDeco();
    bAdaptSceneOnce = true;
}

// An empty type refreshes every decoration, any other value just that one. The dictionary holds
// the id shown for each type and is written only after a piece is placed. After a map swap it
// still lists the previous map's decorations, so those types are erased and placed again under the
// new map.
void stageBase::adaptSceneDeco(const std::string& specialDecoType) {
    auto* map = showSceneRepMapObject.tryGet();
    if (!map) return;
    auto& scene = engine().scene();
    for (auto& [type, id] : mgrGame::getDecoTypeIdDict()) {
        if (!specialDecoType.empty() && type != specialDecoType) continue;
        if (auto* shownId = loadedDecoType2ObjectDict.find(type)) {
            auto* old = db::get_deco_template_db(*shownId);
            auto oldHolder = old ? mapChild(*map, old->setupBaseHolderName) : platform::Ref<platform::GameObject>();
            if (!oldHolder) return;
            // Only the last child of each slot is destroyed; a slot with three children keeps the
            // first two.
            for (auto& slot : oldHolder->children())
                if (slot->childCount() > 0) scene.destroy(slot->child(slot->childCount() - 1));
            loadedDecoType2ObjectDict.erase(type);
        }
        auto* row = db::get_deco_template_db(id);
        // The previous decoration is already gone here, so a type whose new id has no row leaves
        // its slots empty.
        if (!row) continue;
        auto holder = mapChild(*map, row->setupBaseHolderName);
        if (!holder) continue;
        platform::Ref<stageBase> self(this);
        // Shared by pooled and freshly loaded decorations. The type and id are copied because a
        // load may finish after the loop has moved on.
        auto place = [self, holder, type = type, id = id](platform::Ref<platform::GameObject> deco) {
            auto* stage = self.tryGet();
            if (!stage || !deco || !holder) return;
            auto slots = holder->children();
            if (slots.empty()) {
                stage->engine().scene().destroy(deco);
                return;
            }
            for (std::size_t i = 0; i < slots.size(); ++i) {
                // The last slot takes the object itself and the others take copies, made before it
                // is moved into place. Three slots need two copies.
                auto piece = i + 1 == slots.size() ? deco : stage->engine().scene().instantiate(*deco);
                piece->setParent(slots[i], false);
                piece->setLocalPosition({0, 0, 0});
                piece->setLocalEulerAngles({0, 0, 0});
                piece->setActive(true);
            }
            stage->loadedDecoType2ObjectDict.set(type, id);
        };
        platform::Ref<platform::GameObject> pooled;
        if (auto key = mgrGame::getDecoObjectPoolKey(id))
            pooled = Pool::Inst().getByKey<platform::Ref<platform::GameObject>>(*key);
        // A pooled decoration is placed at once and needs no load.
        if (pooled) {
            place(pooled);
            continue;
        }
        if (row->prefab.empty()) continue;
        mgrDownload::loadRes<PrefabAsset>(
            row->prefab,
            [self, place](std::shared_ptr<PrefabAsset> asset) {
                auto* stage = self.tryGet();
                if (!stage || !asset) return;
                place(stage->engine().scene().instantiate(asset->prefab));
            },
            0);
    }
}

void stageBase::onDecoLevelChanged(const EventData& data) {
    auto* type = data.as<std::string>();
    // The type arrives as text or as a number, so 7 becomes "7". Any other payload leaves the text
    // empty and must stop at the next line, because adaptSceneDeco reads an empty type as all of
    // them.
    std::string decoType = type ? *type : (data.as<int>() ? std::to_string(*data.as<int>()) : std::string());
    if (decoType.empty()) return;
    auto* row = db::get_deco_template_db(std::to_string(mgrGame::getDecoIdByType(decoType)));
    auto* map = showSceneRepMapObject.tryGet();
    if (!row || !map) return;
    auto cameraHolder = mapChild(*map, row->cameraHolderName);
    if (!cameraHolder) return;
    platform::Ref<stageBase> self(this);
    mgrGame::CommonParamObjectStruct move;
    move.paramVe31 = cameraHolder->position();
    move.paramVe32 = {0, 0, 0};
    move.paramFloat1 = kDecoHold;
    move.action1 = [self, t = std::to_string(row->decoType)] {
        if (auto* stage = self.tryGet()) stage->adaptSceneDeco(t);
    };
    QZEventDispatcher::DispatchEvent(BASE_MSG::FORCE_CAMERA_MOVE_TO_TARGET, std::move(move));
}

// Picks a point on the ground, y = 0, between two corner markers of the current map. On failure it
// returns false with a zeroed position, which callers must not use.
bool stageBase::randomGetMouseMoveTargetPos(glm::vec3& pos) {
    auto* map = showSceneRepMapObject.tryGet();
    if (!map) {
        pos = {0, 0, 0};
        return false;
    }
    // The markers are kept between calls, but after a map swap they no longer belong to the shown
    // map, so they are searched for again.
    if (!mouseMoveLeftTopHolder || !mouseMoveLeftTopHolder->isChildOf(*map))
        mouseMoveLeftTopHolder = map->findDeep("mouseMoveLeftTopHolder");
    if (!mouseMoveRightBottomHolder || !mouseMoveRightBottomHolder->isChildOf(*map))
        mouseMoveRightBottomHolder = map->findDeep("mouseMoveRightBottomHolder");
    if (!mouseMoveLeftTopHolder || !mouseMoveRightBottomHolder) {
        pos = {0, 0, 0};
        return false;
    }
    glm::vec3 a = mouseMoveLeftTopHolder->position(), b = mouseMoveRightBottomHolder->position();
    // Each axis has its own draw; a shared one would keep the points on the diagonal. With corners
    // at x = -4 and x = 6, a draw of 25 gives -4 + 10 * 0.25 = -1.5. The difference is signed, so
    // the corners may come in either order.
    float fx = static_cast<float>(Tools::random(100)) / 100.0f;
    float fz = static_cast<float>(Tools::random(100)) / 100.0f;
    pos = {a.x + (b.x - a.x) * fx, 0, a.z + (b.z - a.z) * fz};
    return true;
}
