#include "channel/native/game_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/log.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::string_view kBackupSuffix = ".bak";
constexpr std::string_view kDamagedSuffix = ".damaged";

bool writeAll(int fd, std::string_view text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A rename is durable only once the folder that holds the name is on disk too.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string withSuffix(std::string_view name, std::string_view suffix) {
    std::string out(name);
    out += suffix;
    return out;
}

}  // namespace

bool GameFiles::isPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
    if (name.find("..") != std::string_view::npos) return false;
    if (name.find(':') != std::string_view::npos) return false;  // drive letters and stream names
    if (name.find('\0') != std::string_view::npos) return false;
    return true;
}

fs::path GameFiles::pathOf(std::string_view name) const { return folder_ / std::string(name); }

fs::path GameFiles::backupPathOf(std::string_view name) const { return folder_ / withSuffix(name, kBackupSuffix); }

FileReadResult GameFiles::readPath(const fs::path& path) const {
    FileReadResult result;
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        result.status = errno == ENOENT ? FileReadStatus::Missing : FileReadStatus::Unreadable;
        return result;
    }
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            result.text.clear();
            result.status = FileReadStatus::Unreadable;
            return result;
        }
        if (n == 0) break;
        result.text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.status = FileReadStatus::Ok;
    return result;
}

FileReadResult GameFiles::read(std::string_view name) const {
    if (!isPlainName(name)) return {FileReadStatus::Refused, {}};
    return readPath(pathOf(name));
}

FileReadResult GameFiles::readBackup(std::string_view name) const {
    if (!isPlainName(name)) return {FileReadStatus::Refused, {}};
    return readPath(backupPathOf(name));
}

bool GameFiles::write(std::string_view name, std::string_view text) {
    if (!isPlainName(name)) {
        platform::logError("GameFiles: refused file name \"{}\"", name);
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        platform::logError("GameFiles: cannot create {}: {}", folder_.string(), ec.message());
        return false;
    }
    const fs::path target = pathOf(name);
    const fs::path temp = folder_ / withSuffix(name, kTempSuffix);
    const fs::path backup = backupPathOf(name);

    // Whatever stands at the temporary name (a stale file, or a link planted to send the save elsewhere) goes
    // first, and the file is made anew: the write can never follow a link or land in an existing file.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        platform::logError("GameFiles: cannot clear {}: {}", temp.string(), std::strerror(errno));
        return false;
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        platform::logError("GameFiles: cannot open {}: {}", temp.string(), std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, text) && ::fdatasync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        platform::logError("GameFiles: cannot write {}: {}", temp.string(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }

    // The current file becomes the backup by a second name on the same data, so that at every instant the
    // file under its own name is complete: the old one until the rename, the new one after it.
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        ::unlink(backup.c_str());
        if (::link(target.c_str(), backup.c_str()) != 0) {
            fs::copy_file(target, backup, fs::copy_options::overwrite_existing, ec);
            if (ec) platform::logWarning("GameFiles: no backup of {}: {}", target.string(), ec.message());
        }
    }
    // The data is on disk before the rename, so whatever survives a crash or a power cut is a whole file: the
    // new one, or at worst the previous one. The folder is not synced here; that would only make the newest
    // save survive a power cut as well, at about a millisecond for every write.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        platform::logError("GameFiles: cannot replace {}: {}", target.string(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool GameFiles::remove(std::string_view name) {
    if (!isPlainName(name)) {
        platform::logError("GameFiles: refused file name \"{}\"", name);
        return false;
    }
    std::error_code ec1, ec2;
    fs::remove(pathOf(name), ec1);
    fs::remove(backupPathOf(name), ec2);
    return !ec1 && !ec2;
}

bool GameFiles::setAside(std::string_view name) {
    if (!isPlainName(name)) return false;
    return setAsidePath(pathOf(name), withSuffix(name, kDamagedSuffix));
}

bool GameFiles::setAsideBackup(std::string_view name) {
    if (!isPlainName(name)) return false;
    return setAsidePath(backupPathOf(name), withSuffix(withSuffix(name, kBackupSuffix), kDamagedSuffix));
}

bool GameFiles::setAsidePath(const fs::path& target, const std::string& asideName) {
    // Earlier damaged copies are kept too: each gets the next free number.
    for (int n = 0; n < 1000; ++n) {
        fs::path aside = folder_ / (asideName + (n ? "." + std::to_string(n) : ""));
        std::error_code ec;
        if (fs::exists(aside, ec)) continue;
        if (::rename(target.c_str(), aside.c_str()) == 0) {
            syncFolder(folder_);
            platform::logWarning("GameFiles: damaged {} kept as {}", target.string(), aside.string());
            return true;
        }
        return errno == ENOENT;
    }
    return false;
}
