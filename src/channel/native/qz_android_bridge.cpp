/*
 * Init stores the receiver and creates the scene object, whose awake opens the installed phone
 * side and names android2host as the place for replies. The phone side must be installed before
 * awake runs, because it is opened only there; otherwise every command is dropped.
 */
#include "channel/native/qz_android_bridge.h"

#include "platform/core/engine.h"
#include "platform/scene/scene.h"

namespace {

struct AndroidBridgeState {
    bool bInited = false;
    TextCallback responeCallback;
    platform::Ref<QZAndroidBridge> Inst;
    std::shared_ptr<QZHostBridge> qzHostBridge;
};
platform::RunLocal<AndroidBridgeState> state;

}  // namespace

void QZAndroidBridge::Init(TextCallback resCallback) {
    if (state->bInited) return;
    state->bInited = true;
    // Stored before the component exists, so that even a reply sent from within setReceiver finds
    // it.
    state->responeCallback = std::move(resCallback);
    auto object = platform::Engine::current().scene().create(kObjectName);
    object->setPersistent(true);
    state->Inst = object->addComponent<QZAndroidBridge>();
}

platform::Ref<QZAndroidBridge> QZAndroidBridge::Inst() { return state->Inst; }

void QZAndroidBridge::awake() {
    if (state->qzHostBridge) {
        platform::logError("QZAndroidBridge duplicate create qzHostBridge.");
        state->qzHostBridge.reset();
    }
    state->qzHostBridge = QZHostBridge::open();
    if (state->qzHostBridge) state->qzHostBridge->setReceiver(kObjectName, kReceiverMethod);
    platform::logInfo("QZAndroidBridge android inited.");
}

void QZAndroidBridge::sendToSdk(const std::string& jsonStr) {
    // The local shared_ptr keeps the phone side alive until the call returns.
    if (auto side = state->qzHostBridge) side->receiveFromHost(jsonStr);
}

void QZAndroidBridge::android2host(const std::string& jsonStr) {
    if (state->responeCallback) {
        auto receiver = state->responeCallback;  // a reply may start another run of the bridge
        receiver(jsonStr);
    }
}
