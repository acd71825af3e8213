#include "framework/ui/director.h"
#include "screens/widgets/icon_toast.h"
#include "screens/widgets/text_toast.h"

namespace {

// One container a kind of toast, at the centre of the top layer, made once in a run.
void placeContainer(const char* name) {
    auto layer = Director::getLayer(PANEL_LAYER::TOP);
    if (!layer || layer->child(name)) return;
    auto holder = platform::ui::make<platform::ui::Component>();
    holder->setName(name);
    holder->setPosition(layer->size() * 0.5f);
    layer->addChild(holder);
}

}  // namespace

void ViewTipItem::init() { placeContainer(kContainerName); }

void IconAmountTipItem::init() { placeContainer(kContainerName); }
