/*
 * Keeps a reference to the component when awake runs, which Inst then returns to callers.
 */
#include "stage/items/auto_refill_items.h"

#include "platform/core/engine.h"

namespace {
platform::RunLocal<platform::Ref<mAutoIncreaseItem>> instance;
}  // namespace

void mAutoIncreaseItem::awake() { *instance = platform::Ref<mAutoIncreaseItem>(this); }

platform::Ref<mAutoIncreaseItem> mAutoIncreaseItem::Inst() { return *instance; }
