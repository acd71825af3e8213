#pragma once
// The game's entry to the native side: starting the SDK, sending command texts, and the game's files.

#include <memory>
#include <string>

#include "channel/native/qz_sdk_bridge.h"

class QZSdkMiddleware {
public:
    static constexpr const char* TAG = "QZSdkMiddleware";

    /// Starts the SDK; its result becomes `isAllowStartGame`.
    static bool initQzsdk();
    static void initSDK(BoolCallback callback);
    static void request(const std::string& cmd, TextCallback callback = {});

    static void readFile(const std::string& file, TextCallback callback);
    static bool writeFile(const std::string& file, const std::string& data);
    static void deleteFile(const std::string& file);
    static FileReadResult readFileChecked(const std::string& file);
    static FileReadResult readBackup(const std::string& file);
    static bool setAside(const std::string& file);
    static bool setAsideBackup(const std::string& file);

    static void recieveFromSdk(const std::string& jsonStr);
    static void respone(TextCallback resCallback);
    static void setVersion(TextCallback callback);

    static bool isAllowStartGame();

    static void log(const std::string& tag, const std::string& msg);
    static void logWarning(const std::string& tag, const std::string& msg);
    static void logError(const std::string& tag, const std::string& msg);

    /// The bridge of this run (the Android bridge unless a test put another in place).
    static QZSDKBridge& sdkBridge();
    static void useBridge(std::shared_ptr<QZSDKBridge> bridge);
};
