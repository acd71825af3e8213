/*
 * Forwards SDK starts, command texts and file work to the bridge held in the run's state, and
 * brings replies back. A reply travels from the bridge through recieveFromSdk to the one receiver
 * set with respone. That receiver should be set before the SDK starts, since a reply that finds
 * none is dropped and not queued.
 */
#include "channel/native/qz_sdk_middleware.h"

#include "channel/native/android_bridge.h"
#include "platform/core/engine.h"

namespace {

struct MiddlewareState {
    std::shared_ptr<QZSDKBridge> sdkBridge = std::make_shared<AndroidBridge>();
    TextCallback responeCallBack;
    bool isAllowStartGame = false;
};
platform::RunLocal<MiddlewareState> state;

}  // namespace

QZSDKBridge& QZSdkMiddleware::sdkBridge() { return *state->sdkBridge; }

// The bridge must not be null, because sdkBridge() dereferences it unchecked. The SDK start is not
// repeated on the new bridge.
void QZSdkMiddleware::useBridge(std::shared_ptr<QZSDKBridge> bridge) { state->sdkBridge = std::move(bridge); }

bool QZSdkMiddleware::initQzsdk() {
    // The outcome is in isAllowStartGame, not in the return value, which is always true.
    // AndroidBridge calls back before initSDK returns, so with it the flag is already set when
    // this method ends.
    initSDK([](bool allowed) { state->isAllowStartGame = allowed; });
    return true;
}

void QZSdkMiddleware::initSDK(BoolCallback callback) {
    sdkBridge().initSDK(std::move(callback), [](const std::string& text) { recieveFromSdk(text); });
}

void QZSdkMiddleware::request(const std::string& cmd, TextCallback callback) {
    sdkBridge().request(cmd, std::move(callback));
}

void QZSdkMiddleware::readFile(const std::string& file, TextCallback callback) {
    sdkBridge().readFile(file, std::move(callback));
}

bool QZSdkMiddleware::writeFile(const std::string& file, const std::string& data) {
    return sdkBridge().writeFile(file, data);
}

void QZSdkMiddleware::deleteFile(const std::string& file) { sdkBridge().deleteFile(file); }

FileReadResult QZSdkMiddleware::readFileChecked(const std::string& file) { return sdkBridge().readFileChecked(file); }

FileReadResult QZSdkMiddleware::readBackup(const std::string& file) { return sdkBridge().readBackup(file); }

bool QZSdkMiddleware::setAside(const std::string& file) { return sdkBridge().setAside(file); }

bool QZSdkMiddleware::setAsideBackup(const std::string& file) { return sdkBridge().setAsideBackup(file); }

void QZSdkMiddleware::recieveFromSdk(const std::string& jsonStr) {
    if (state->responeCallBack) {
        // The copy keeps the function alive while it runs, even if it calls respone and replaces
        // the stored one.
        auto receiver = state->responeCallBack;
        receiver(jsonStr);
    }
}

void QZSdkMiddleware::respone(TextCallback resCallback) { state->responeCallBack = std::move(resCallback); }

void QZSdkMiddleware::setVersion(TextCallback /*callback*/) {
    // AndroidBridge ignores the callback given here, and its reply comes through the receiver from
    // initSDK. A bridge that does call it reaches the same receiver.
    request(R"({"cmd":"/c/setVersion","data":{}})", [](const std::string& text) { recieveFromSdk(text); });
}

bool QZSdkMiddleware::isAllowStartGame() { return state->isAllowStartGame; }

void QZSdkMiddleware::log(const std::string& tag, const std::string& msg) { platform::logInfo("{}: {}", tag, msg); }

void QZSdkMiddleware::logWarning(const std::string& tag, const std::string& msg) {
    platform::logWarning("{}: {}", tag, msg);
}

void QZSdkMiddleware::logError(const std::string& tag, const std::string& msg) {
    platform::logError("{}: {}", tag, msg);
}
