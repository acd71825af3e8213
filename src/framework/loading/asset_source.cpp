/*
 * Holds the run's current AssetSource; setCurrent replaces it, and current lends a non-owning
 * pointer to it.
 */
#include "framework/loading/asset_source.h"

#include "platform/core/engine.h"

namespace {
platform::RunLocal<std::shared_ptr<AssetSource>> source;
}

AssetSource* AssetSource::current() { return source->get(); }

void AssetSource::setCurrent(std::shared_ptr<AssetSource> next) { *source = std::move(next); }
