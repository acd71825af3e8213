#pragma once
// IFileTool and FileToolBase: whole-text files under the persistent data folder. The save record goes through
// the native bridge instead; this is the plain-file variant beside it. Names are plain base names only.

#include <filesystem>
#include <string>

class IFileTool {
public:
    virtual ~IFileTool() = default;
    virtual std::filesystem::path getRecordPathRoot() = 0;
    /// Replaces the file whole; false when it could not be written.
    virtual bool writeAllText(const std::string& file, const std::string& data) = 0;
    /// The whole text, or "" for a missing file.
    virtual std::string readAllText(const std::string& file) = 0;
    virtual void deleteFile(const std::string& file) = 0;
    virtual bool existsDir(const std::string& path) = 0;
    virtual bool createDir(const std::string& path) = 0;
};

class FileToolBase : public IFileTool {
public:
    std::filesystem::path getRecordPathRoot() override;
    bool writeAllText(const std::string& file, const std::string& data) override;
    std::string readAllText(const std::string& file) override;
    void deleteFile(const std::string& file) override;
    bool existsDir(const std::string& path) override;
    bool createDir(const std::string& path) override;
};
