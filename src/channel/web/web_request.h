#pragma once
// QZWebRequest: the web-request component on the persistent scene object "Main": web images for UI
// loaders, with a cache. Until downloads are built every request is answered with nothing.

#include <functional>
#include <string>

#include "platform/scene/game_object.h"

class QZWebRequest : public platform::Component {
public:
    /// Adds the component to "Main" (created, kept across scenes, when missing); once.
    static void Init();
    static platform::Ref<QZWebRequest> Inst();
    void awake() override;

    using ImageCallback = std::function<void(const std::string& textureName)>;
    /// The downloaded picture's registered name, or "" on failure.
    void GetImageRequest(const std::string& url, ImageCallback callback, bool isCache);
};
