/*
 * Swaps the scene's lightmap set for this content's own at start and empties it on destruction,
 * both only when autoSet is on.
 */
#include "framework/fx/prefab_lightmap_data.h"

#include "platform/core/engine.h"
#include "platform/core/record_impl.h"

RECORD_FIELDS(PrefabLightmapData::RendererInfo, renderer, lightmapIndex, lightmapOffsetScale)
COMPONENT_FIELDS(PrefabLightmapData, m_RendererInfo, m_Lightmaps, autoSet)

using platform::render::LightmapData;
using platform::render::LightmapSettings;

void PrefabLightmapData::start() {
    if (!autoSet || m_RendererInfo.empty()) return;
    auto& settings = engine().system<LightmapSettings>();
    // Each entry built below carries a colour picture and nothing in its second part, which is
    // what the non-directional mode needs.
    settings.lightmapsMode = platform::render::LightmapsMode::NonDirectional;
    std::vector<LightmapData> entries;
    entries.reserve(m_Lightmaps.size());
    for (const auto& picture : m_Lightmaps) entries.push_back(LightmapData{picture, {}});
    // This content's set replaces the scene's whole set, so its indices start at 0.
    constexpr int kFirstIndex = 0;
    for (const auto& info : m_RendererInfo) {
        auto* renderer = info.renderer.tryGet();
        if (!renderer) continue;
        renderer->lightmapIndex = kFirstIndex + info.lightmapIndex;
        glm::vec4 scaleOffset(1, 1, 0, 0);
        // A short list keeps the defaults for the rest, and values past the fourth are ignored:
        // {0.5, 0.5} gives (0.5, 0.5, 0, 0).
        for (std::size_t k = 0; k < 4 && k < info.lightmapOffsetScale.size(); ++k)
            scaleOffset[int(k)] = info.lightmapOffsetScale[k];
        renderer->lightmapScaleOffset = scaleOffset;
    }
    settings.lightmaps = std::move(entries);
}

void PrefabLightmapData::onDestroy() {
    // With autoSet off, start installed nothing, so the set in place belongs to others and stays.
    if (!autoSet) return;
    // A scene that never had a set has nothing to clear.
    if (auto* settings = engine().findSystem<LightmapSettings>()) settings->lightmaps = EmptyData;
}
