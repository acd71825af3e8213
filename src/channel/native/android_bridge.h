#pragma once
// The native bridge of this build: commands go to the phone-side class through the "QZAndroidBridge" object,
// and the game's files lie in ".rd" under the persistent data folder.

#include "channel/native/qz_sdk_bridge.h"

class AndroidBridge : public QZSDKBridge {
public:
    void initSDK(BoolCallback callback, TextCallback resCallback) override;
    void request(const std::string& cmd, TextCallback callback) override;
    void readFile(const std::string& file, TextCallback callback) override;
    bool writeFile(const std::string& file, const std::string& data) override;
    void deleteFile(const std::string& file) override;
    FileReadResult readFileChecked(const std::string& file) override;
    FileReadResult readBackup(const std::string& file) override;
    bool setAside(const std::string& file) override;
    bool setAsideBackup(const std::string& file) override;

    /// The ".rd" folder of the running engine's data folder.
    static std::filesystem::path record_path();
    /// The path of one of the game's files; empty for a name that is not a plain base name.
    static std::filesystem::path getCacheGameFile(const std::string& key);

private:
    static GameFiles files();
};
