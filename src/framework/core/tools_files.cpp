/*
 * Thin wrappers over the standard filesystem and streams, for whole files and directory trees.
 * Text goes through in binary mode, so line ends and byte counts stay as they are on every
 * platform.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "framework/core/tools.h"

namespace fs = std::filesystem;

bool Tools::ExistsDirectory(const std::string& path) { return fs::is_directory(path); }

void Tools::CreateDirectory(const std::string& path) { fs::create_directories(path); }

// Removes the directory with everything in it; a path that does not exist is no error.
void Tools::DeleteDirectory(const std::string& path) { fs::remove_all(path); }

bool Tools::ExistsFile(const std::string& path) { return fs::is_regular_file(path); }

void Tools::DeleteFile(const std::string& path) { fs::remove(path); }

std::string Tools::ReadAllText(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    // A file that cannot be opened reads as empty text, whereas WriteAllText throws.
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Tools::WriteAllText(const std::string& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + file);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) throw std::runtime_error("cannot write " + file);
}
