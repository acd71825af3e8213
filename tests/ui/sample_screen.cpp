/*
 * Opens the sample screen and fills it with fixed goods. The packages are built once, the store is
 * pointed at their output, the screen is built by address and put on a layer under the root, and
 * then its list gets an item renderer and a count. The pop-in starts last, so callers have to run
 * frames before they measure or touch anything.
 */
#include "sample_screen.h"

#include "platform/ui/button.h"
#include "platform/ui/list.h"
#include "platform/ui/loader.h"
#include "platform/ui/package.h"
#include "platform/ui/text_field.h"
#include "platform/ui/transition.h"
#include "platform/ui/ui_system.h"

using namespace platform;
using namespace platform::ui;

namespace {

// The price is text because it becomes the button's title as it stands. A badge of 0 means that no
// badge is shown.
struct Good {
    const char* name;
    const char* desc;
    const char* icon;
    const char* price;
    int badge;
};
// The row count and the modulo in openSampleScreen both use 6, so they must change together with
// this table.
const Good kGoods[] = {
    {"羊肉串", "外焦里嫩 +20%", "ui://sample/skewer", "120", 2},
    {"烤鸡腿", "招牌美味 +15%", "ui://sample/chicken", "260", 0},
    {"冰啤酒", "解暑必备 +10%", "ui://sample/beer", "80", 0},
    {"烤玉米", "香甜可口 +8%", "ui://sample/corn", "60", 0},
    {"大排骨", "分量十足 +25%", "ui://sample/meat", "480", 1},
    {"烤鱼", "鲜嫩多汁 +18%", "ui://sample/fish", "360", 0},
};

}  // namespace

const BuiltPackages& samplePackages() {
    // Naming folders replaces the default list, so the kit has to be named again beside the sample
    // that uses it.
    static BuiltPackages built = buildPackages("sample", {}, {"content/ui/kit", "tests/data/ui_sample/sample"});
    return built;
}

Ref<Component> openSampleScreen() {
    // Gives an empty reference instead of failing, so the caller decides how to report it.
    if (!samplePackages().ok) return {};
    auto& ui = UiSystem::current();
    ui.packages().setContentFolder(samplePackages().output);
    auto screen = ui.packages().build("ui://sample/SampleScreen");
    if (!screen) return {};
    screen->setName("SampleScreen");
    auto layer = ui.create<Component>();
    layer->setName("layer1");
    // Takes the root's size as it is at this moment.
    layer->setSize(ui.rootSize());
    ui.root()->addChild(layer);
    layer->addChild(screen);
    if (auto list = screen->findChildAs<List>("goods")) {
        // Set before the count, because setting the count is what asks for cells.
        list->setItemRenderer([](int index, Ref<Node> cell) {
            auto& good = kGoods[index % 6];
            auto c = refCast<Component>(cell);
            refCast<TextField>(c->child("title"))->setText(good.name);
            refCast<TextField>(c->child("desc"))->setText(good.desc);
            refCast<Loader>(c->child("icon"))->setUrl(good.icon);
            auto buy = refCast<Button>(c->child("buy"));
            buy->setTitle(good.price);
            auto badge = refCast<Component>(c->child("badge"));
            // Set both ways on every call, as a cell may have shown another row before: one that
            // goes from row 0 with badge 2 to row 1 with badge 0 must lose its badge.
            badge->setVisible(good.badge > 0);
            if (auto t = refCast<TextField>(badge->child("title"))) t->setText(std::to_string(good.badge));
        });
        list->setNumItems(6);
    }
    if (auto pop = screen->transition("popIn")) pop->play();
    return screen;
}
