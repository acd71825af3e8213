#pragma once
// The persistent "QZAndroidBridge" object: it tells the phone side where replies go and receives them on its
// method `android2host`.

#include <memory>

#include "channel/native/qz_host_bridge.h"
#include "channel/native/qz_sdk_bridge.h"
#include "platform/core/ref.h"
#include "platform/scene/game_object.h"

class QZAndroidBridge : public platform::Component {
public:
    /// Only the first call acts: keeps the reply receiver and creates the persistent object.
    static void Init(TextCallback resCallback);
    /// Hands a command text to the phone side; dropped while the phone side is not open.
    static void sendToSdk(const std::string& jsonStr);
    static platform::Ref<QZAndroidBridge> Inst();

    /// The receiver method named to the phone side.
    void android2host(const std::string& jsonStr);

    void awake() override;

    static constexpr const char* kObjectName = "QZAndroidBridge";
    static constexpr const char* kReceiverMethod = "android2host";
};
