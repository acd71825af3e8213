/*
 * Resolves each name against the host's data folder, which is asked for again on every call, so a
 * current Engine must exist and nothing is cached between calls.
 */
#include "framework/data/file_tool.h"

#include "channel/native/game_files.h"
#include "platform/core/engine.h"

std::filesystem::path FileToolBase::getRecordPathRoot() { return platform::Engine::current().host().dataFolder; }

bool FileToolBase::writeAllText(const std::string& file, const std::string& data) {
    return GameFiles(getRecordPathRoot()).write(file, data);
}

std::string FileToolBase::readAllText(const std::string& file) {
    auto result = GameFiles(getRecordPathRoot()).read(file);
    // Every status but Ok gives "", so callers cannot tell a failed read from an empty file.
    return result.status == FileReadStatus::Ok ? result.text : std::string();
}

void FileToolBase::deleteFile(const std::string& file) { GameFiles(getRecordPathRoot()).remove(file); }

bool FileToolBase::existsDir(const std::string& path) {
    std::error_code ec;
    return GameFiles::isPlainName(path) && std::filesystem::is_directory(getRecordPathRoot() / path, ec);
}

bool FileToolBase::createDir(const std::string& path) {
    if (!GameFiles::isPlainName(path)) return false;
    std::error_code ec;
    std::filesystem::create_directories(getRecordPathRoot() / path, ec);
    // A directory that already exists sets no error, so it counts as success.
    return !ec;
}
