/*
 * Fills a fixed set of authored rows from a list of food needs and fits the background to the
 * number of rows used. One pass of show() fills rows from the first child up, then sizes the
 * background and turns off the leftover rows, so it can be called again with another list without
 * hide() in between. hide() switches off only the background and the holder, and the next show()
 * with something to list switches both on again.
 */
#include "buildings/base/tip_food_icon.h"

#include "framework/data/db.h"
#include "framework/fx/custom_number.h"
#include "platform/core/log.h"
#include "platform/core/record_impl.h"
#include "platform/render/sprite_renderer.h"

COMPONENT_FIELDS(tipFoodIconScript, bgObjectSpriteRenderer, tipHolderObject, foodBgInitHeight, perIconHeight)

using platform::GameObject;
using platform::Ref;

void tipFoodIconScript::show(const std::vector<CustomerFoodInfo>& list) {
    std::size_t rows = 0;
    if (tipHolderObject) {
        for (const auto& info : list) {
            const int left = info.needCount - info.gotCount;
            // A skipped entry does not advance the row count, so the shown rows have no gaps;
            // entries beyond the last authored row are dropped.
            if (info.foodId == 0 || left <= 0 || rows >= tipHolderObject->childCount()) continue;
            auto row = tipHolderObject->child(rows);
            row->setActive(true);
            row->setLocalPosition({0, perIconHeight * static_cast<float>(rows), 0});
            if (row->childCount() > 1)
                if (auto number = row->child(1)->getComponent<CustomNumberScript>())
                    number->setNumberValue(std::to_string(left));
            const auto* food = db::get_food_db(std::to_string(info.foodId));
            if (!food) platform::logInfo("--------没有---{}", info.foodId);
            if (food && !food->iconUi.empty() && row->childCount() > 0)
                if (auto sprite = row->child(0)->getComponent<platform::render::SpriteRenderer>())
                    sprite->picture = food->iconUi;
            ++rows;
        }
    }
    if (bgObjectSpriteRenderer) {
        auto& bg = *bgObjectSpriteRenderer;
        bg.setActive(rows > 0);
        if (rows > 0) {
            // The background is drawn one unit high; its height is its y scale.
            glm::vec3 s = bg.localScale();
            // With the default sizes, two rows give 0.42 + 2 * 0.7 = 1.82.
            s.y = foodBgInitHeight + perIconHeight * static_cast<float>(rows);
            bg.setLocalScale(s);
        }
    }
    if (tipHolderObject) {
        if (rows > 0) tipHolderObject->setActive(true);
        for (std::size_t i = rows; i < tipHolderObject->childCount(); ++i) tipHolderObject->child(i)->setActive(false);
    }
}

void tipFoodIconScript::hide() {
    if (bgObjectSpriteRenderer) bgObjectSpriteRenderer->setActive(false);
    if (tipHolderObject) tipHolderObject->setActive(false);
}
