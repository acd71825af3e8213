#pragma once
// The game's own files in the ".rd" folder of the persistent data folder: the save file and its side files.
//
// A write never leaves a half-written file in place of a good one: the text goes to a temporary file that is
// flushed to disk and then renamed over the old file, and the file it replaces is kept as a backup. Only plain
// base names are accepted, so no name can reach outside the folder.

#include <filesystem>
#include <string>
#include <string_view>

enum class FileReadStatus {
    Ok,          // the whole text was read
    Missing,     // there is no such file
    Unreadable,  // it exists, but reading it failed
    Refused,     // the name is not a plain base name
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Missing;
    std::string text;
};

class GameFiles {
public:
    explicit GameFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// True for a name without folder parts: no "/", "\", "..", drive or absolute path, not empty.
    static bool isPlainName(std::string_view name);

    FileReadResult read(std::string_view name) const;
    /// The copy kept by the last replacing write.
    FileReadResult readBackup(std::string_view name) const;
    /// Replaces the file whole; false (and the old file untouched) when any step fails.
    bool write(std::string_view name, std::string_view text);
    /// Deletes the file and its backup; missing files are no error.
    bool remove(std::string_view name);
    /// Moves a damaged file out of the way so that no later write replaces it; false when it stays.
    bool setAside(std::string_view name);
    /// The same for the file's backup; true when there is none.
    bool setAsideBackup(std::string_view name);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path pathOf(std::string_view name) const;
    std::filesystem::path backupPathOf(std::string_view name) const;

private:
    FileReadResult readPath(const std::filesystem::path& path) const;
    bool setAsidePath(const std::filesystem::path& path, const std::string& asideName);

    std::filesystem::path folder_;
};
