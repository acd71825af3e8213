/*
 * Passes command texts on to QZAndroidBridge and file work to a GameFiles over the .rd folder,
 * which is looked up from the running engine at each call. Replies come only through the receiver
 * given to initSDK, so a request sent before that call is dropped.
 */
#include "channel/native/android_bridge.h"

#include "channel/native/qz_android_bridge.h"
#include "platform/core/engine.h"

std::filesystem::path AndroidBridge::record_path() { return platform::Engine::current().host().dataFolder / ".rd"; }

std::filesystem::path AndroidBridge::getCacheGameFile(const std::string& key) {
    if (!GameFiles::isPlainName(key)) return {};
    return record_path() / key;
}

GameFiles AndroidBridge::files() { return GameFiles(record_path()); }

void AndroidBridge::initSDK(BoolCallback callback, TextCallback resCallback) {
    QZAndroidBridge::Init(std::move(resCallback));
    // True is reported at once, even on a repeated call, when Init keeps the receiver it already
    // has.
    if (callback) callback(true);
}

void AndroidBridge::request(const std::string& cmd, TextCallback /*callback*/) { QZAndroidBridge::sendToSdk(cmd); }

void AndroidBridge::readFile(const std::string& file, TextCallback callback) {
    auto result = files().read(file);
    if (result.status == FileReadStatus::Refused) platform::logError("AndroidBridge: refused file name \"{}\"", file);
    // Missing, unreadable and refused all arrive as empty text; readFileChecked tells them apart.
    if (callback) callback(result.status == FileReadStatus::Ok ? result.text : std::string());
}

bool AndroidBridge::writeFile(const std::string& file, const std::string& data) { return files().write(file, data); }

void AndroidBridge::deleteFile(const std::string& file) { files().remove(file); }

FileReadResult AndroidBridge::readFileChecked(const std::string& file) { return files().read(file); }

FileReadResult AndroidBridge::readBackup(const std::string& file) { return files().readBackup(file); }

bool AndroidBridge::setAside(const std::string& file) { return files().setAside(file); }

bool AndroidBridge::setAsideBackup(const std::string& file) { return files().setAsideBackup(file); }
