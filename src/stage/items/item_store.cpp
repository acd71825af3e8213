#include "stage/items/item_store.h"

#include "platform/core/engine.h"

namespace {
platform::RunLocal<platform::Ref<mItem>> instance;
}  // namespace

void mItem::awake() { *instance = platform::Ref<mItem>(this); }

platform::Ref<mItem> mItem::Inst() { return *instance; }
