#pragma once
// The interface of a native bridge: starting the SDK, sending a command text, and the game's own files.

#include <functional>
#include <string>

#include "channel/native/game_files.h"

using TextCallback = std::function<void(const std::string&)>;
using BoolCallback = std::function<void(bool)>;

class QZSDKBridge {
public:
    virtual ~QZSDKBridge() = default;

    virtual void initSDK(BoolCallback callback, TextCallback resCallback) = 0;
    virtual void request(const std::string& cmd, TextCallback callback) = 0;
    /// The whole text of the file, or "" when it is missing or cannot be read; called back before returning.
    virtual void readFile(const std::string& file, TextCallback callback) = 0;
    /// Replaces the file whole, keeping the previous one as its backup; false when it could not be written.
    virtual bool writeFile(const std::string& file, const std::string& data) = 0;
    virtual void deleteFile(const std::string& file) = 0;

    // What the save record needs beyond plain reading: why a read failed, the backup, and keeping a damaged
    // file out of the way of later writes.
    virtual FileReadResult readFileChecked(const std::string& file) = 0;
    virtual FileReadResult readBackup(const std::string& file) = 0;
    virtual bool setAside(const std::string& file) = 0;
    virtual bool setAsideBackup(const std::string& file) = 0;
};
