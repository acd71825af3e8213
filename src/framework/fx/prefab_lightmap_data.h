#pragma once
// PrefabLightmapData: carries the baked lightmaps of a piece of loaded content, so that content baked on
// its own is lit the same once it is placed: on its first frame it installs its pictures as the scene's
// lightmaps and points its renderers at them; when it goes, the scene has no lightmaps again.

#include <string>
#include <vector>

#include "platform/render/lightmap_settings.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/prefab.h"

class PrefabLightmapData : public platform::Component {
public:
    COMPONENT(PrefabLightmapData)

    /// One renderer of the content and its place in the baked light.
    struct RendererInfo {
        platform::Ref<platform::render::MeshRenderer> renderer;
        int lightmapIndex = 0;                               // into m_Lightmaps
        std::vector<float> lightmapOffsetScale{1, 1, 0, 0};  // scale x, y, offset x, y

        RECORD(RendererInfo)
    };

    /// The set installed when this content leaves: no lightmaps at all.
    static inline const std::vector<platform::render::LightmapData> EmptyData{};

    // Authored fields.
    std::vector<RendererInfo> m_RendererInfo;
    std::vector<std::string> m_Lightmaps;  // pictures of baked light colour
    bool autoSet = false;

    void start() override;
    void onDestroy() override;
};
