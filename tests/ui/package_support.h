#pragma once
// Builds UI packages with the real content builder into a temporary folder: the shared kit from the
// game's content, plus packages a test writes.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct BuiltPackages {
    std::filesystem::path output;
    bool ok = false;
    std::vector<std::string> errors;
};

/// `files` maps paths under content/ui/ ("sample/Screen.yaml") to their text; `copyFolders` are folders
/// (relative to the source tree) copied under content/ui/ first.
BuiltPackages buildPackages(const std::string& name, const std::map<std::string, std::string>& files,
                            const std::vector<std::string>& copyFolders = {"content/ui/kit"});
