/*
 * Keeps one web-request component reachable through Inst and answers each request at once with its
 * failure result.
 */
#include "channel/web/web_request.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace {
platform::RunLocal<platform::Ref<QZWebRequest>> instance;
}

void QZWebRequest::Init() {
    // The instance is stored by awake, so this check holds back a second component only after
    // awake has run.
    if (*instance) return;
    auto& scene = platform::Engine::current().scene();
    auto holder = scene.find("Main");
    if (!holder) {
        holder = scene.create("Main");
        holder->setPersistent(true);
    }
    holder->addComponent<QZWebRequest>();
}

platform::Ref<QZWebRequest> QZWebRequest::Inst() { return *instance; }

void QZWebRequest::awake() { *instance = platform::Ref<QZWebRequest>(this); }

void QZWebRequest::GetImageRequest(const std::string&, ImageCallback callback, bool) {
    if (callback) callback("");
}

void QZWebRequest::PostRequest(const std::string& url, const std::map<std::string, std::string>&,
                               TextCallback callback) {
    platform::logError("_PostRequest2 Error:{}", "web requests are not built yet: " + url);
    // The callback runs before PostRequest returns, so the caller's state must be ready before it
    // posts.
    if (callback) callback(false, "web requests are not built yet");
}
