/*
 * Holds one phone side per run: a later install replaces it, and null removes it.
 */
#include "channel/native/qz_host_bridge.h"

#include "platform/core/engine.h"

namespace {
platform::RunLocal<std::shared_ptr<QZHostBridge>> installed;
}

void QZHostBridge::install(std::shared_ptr<QZHostBridge> side) { *installed = std::move(side); }

std::shared_ptr<QZHostBridge> QZHostBridge::open() { return *installed; }
