#pragma once
// QZWebRequest: the web-request component on the persistent scene object "Main": web images for UI
// loaders, with a cache, and form posts. Until downloads are built every request is answered with nothing,
// and every post with a failure.

#include <functional>
#include <map>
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

    /// (true, the answer's body) or (false, the error).
    using TextCallback = std::function<void(bool success, const std::string& text)>;
    /// Posts form fields (name to value), url-encoded; the callback may be empty.
    void PostRequest(const std::string& url, const std::map<std::string, std::string>& form, TextCallback callback);
};
