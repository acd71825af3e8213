#include "framework/data/file_record.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "channel/native/qz_sdk_middleware.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {

constexpr int64_t kNeverWritten = INT64_MIN;
constexpr std::string_view kForeignVersionSuffix = "123698745";

struct RecordState {
    std::string RECORD_DATA_FILE;
    FileRecord::Record record;
    bool exists = false;
    bool bNeedFlush = false;
    bool writeEnable = true;
    int64_t lastSaveMs = kNeverWritten;  // monotonic: a wall clock set back must not stop saving
    bool lastWriteFailed = false;
    uint64_t writes = 0;
    platform::TimerId timer = 0;
    platform::PhaseHookId appHook = 0;
};
platform::RunLocal<RecordState> state;

int64_t monotonicMs() { return platform::Engine::current().clock().monotonicMs(); }

std::vector<std::string> splitNames(const std::string& list) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= list.size()) {
        auto end = list.find(';', start);
        if (end == std::string::npos) end = list.size();
        if (end > start) out.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// A side file may not take the save's own name, nor the names of its temporary, backup or damaged copies.
bool isSideFileName(const std::string& name) {
    const auto& save = FileRecord::kSaveFileName;
    bool saveOwn = name.compare(0, save.size(), save) == 0 && (name.size() == save.size() || name[save.size()] == '.');
    return GameFiles::isPlainName(name) && !saveOwn;
}

bool isDecimal(const std::string& text) {
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::string FileRecord::RECORD_DATA_FILE() { return state->RECORD_DATA_FILE; }

const FileRecord::Record& FileRecord::record() { return state->record; }

bool FileRecord::needsFlush() { return state->bNeedFlush; }

uint64_t FileRecord::writesDone() { return state->writes; }

void FileRecord::init(SuccessCallback callback) {
    auto& s = *state;
    s.RECORD_DATA_FILE = kSaveFileName;
    platform::logInfo("rp{}", s.RECORD_DATA_FILE);
    _readRecord(callback);
    auto& engine = platform::Engine::current();
    if (!s.timer) s.timer = engine.timers().loop(kFlushCheckSeconds, [] { _onTimerSpan(); });
    if (!s.appHook)
        s.appHook = engine.onApplication(
            [](platform::InputEvent::Kind kind, bool flag) { onApplication(static_cast<int>(kind), flag); });
}

void FileRecord::onApplication(int kind, bool flag) {
    using Kind = platform::InputEvent::Kind;
    auto k = static_cast<Kind>(kind);
    bool leaving = (k == Kind::Pause && flag) || (k == Kind::Focus && !flag) || k == Kind::Quit;
    if (leaving && state->exists && state->bNeedFlush) flush();
}

bool FileRecord::takeSaved(const std::string& text, const char* source) {
    auto decoded = _decodeData(text);
    if (!decoded) return false;
    auto* version = decoded->find(RECORD_VERSION_KEY);
    if (!version || *version != RECORD_VERSION) {
        platform::logWarning("警告] FileRecord._readRecord 存档版本改变！重置存档！");
        resetRecord();
        return true;
    }
    auto* age = decoded->find(RECORD_AGE_KEY);
    if (!age || !isDecimal(*age)) decoded->set(RECORD_AGE_KEY, "0");
    if (!decoded->contains(RECORD_FILES_KEY)) decoded->set(RECORD_FILES_KEY, "");
    state->record = std::move(*decoded);
    state->exists = true;
    platform::logInfo("---> 读取存档！{}", source);
    return true;
}

void FileRecord::_readRecord(const SuccessCallback& callback) {
    auto& s = *state;
    const auto& name = s.RECORD_DATA_FILE;
    auto main = QZSdkMiddleware::readFileChecked(name);

    if (main.status == FileReadStatus::Ok && !main.text.empty() && takeSaved(main.text, "")) {
        if (callback) callback(true);
        return;
    }

    bool damaged = main.status != FileReadStatus::Missing;
    if (damaged) {
        platform::logWarning("警告] FileRecord._readRecord 存档数据损坏！");
        // The damaged file is kept, never overwritten: if it cannot be moved aside, nothing is written.
        if (!QZSdkMiddleware::setAside(name)) {
            platform::logError("FileRecord: the damaged save cannot be moved aside; saving is off for this run");
            s.writeEnable = false;
        }
    }

    auto backup = QZSdkMiddleware::readBackup(name);
    if (backup.status == FileReadStatus::Ok && !backup.text.empty() && takeSaved(backup.text, "(备份)")) {
        platform::logWarning("FileRecord._readRecord 从备份恢复存档");
        markFlush();  // puts a good file back under the save's own name
    } else if (damaged) {
        platform::logWarning("警告] FileRecord._readRecord 存档数据损坏！重置存档！");
        resetRecord();
    } else {
        platform::logWarning("提示] FileRecord._readRecord 存档未找到！重置存档！");
        resetRecord();
    }
    if (callback) callback(true);
}

std::optional<std::string> FileRecord::getData(const std::string& key) {
    if (auto* v = state->record.find(key)) return *v;
    return std::nullopt;
}

void FileRecord::setData(const std::string& key, const std::string& value) {
    auto& rec = state->record;
    rec.set(key, value);
    int32_t age = 0;
    if (auto* text = rec.find(RECORD_AGE_KEY)) {
        int32_t parsed = 0;
        auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), parsed);
        if (ec == std::errc() && end == text->data() + text->size()) age = parsed;
    }
    // The counter wraps past the largest value, as a 32-bit count does.
    age = static_cast<int32_t>(static_cast<uint32_t>(age) + 1u);
    rec.set(RECORD_AGE_KEY, std::to_string(age));
    markFlush();
}

void FileRecord::markFlush() { state->bNeedFlush = true; }

void FileRecord::_onTimerSpan() {
    if (state->writeEnable && state->bNeedFlush) _writeRecord(false);
}

bool FileRecord::_writeRecord(bool ignoreGap) {
    auto& s = *state;
    if (!s.writeEnable || !s.exists) return false;
    int64_t now = monotonicMs();
    if (!ignoreGap) {
        if (s.lastSaveMs == kNeverWritten) {
            // The first check of a run that finds a change only starts the gap.
            s.lastSaveMs = now;
            return false;
        }
        if (now < s.lastSaveMs + SAVE_SEC_GAP * 1000) return false;
    }
    std::string text = _encodeData(s.record);
    bool ok = QZSdkMiddleware::writeFile(s.RECORD_DATA_FILE, text);
    s.lastSaveMs = now;
    if (ok) {
        ++s.writes;
        s.bNeedFlush = false;
        if (s.lastWriteFailed) platform::logInfo("FileRecord: the save file is written again");
        s.lastWriteFailed = false;
    } else if (!s.lastWriteFailed) {
        platform::logError("FileRecord: the save file could not be written; the record keeps its changes");
        s.lastWriteFailed = true;
    }
    return ok;
}

bool FileRecord::flush() {
    if (!state->bNeedFlush) return true;
    return _writeRecord(true);
}

std::string FileRecord::_encodeData(const Record& record) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (auto& [k, v] : record) j[k] = v;
    // Invalid UTF-8 in a module's text must not stop the whole save from being written.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<FileRecord::Record> FileRecord::_decodeData(const std::string& text) {
    try {
        auto j = nlohmann::ordered_json::parse(text);
        if (!j.is_object()) throw std::runtime_error("the save is no JSON object");
        Record out;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!it.value().is_string()) throw std::runtime_error("member \"" + it.key() + "\" is no string");
            out.set(it.key(), it.value().get<std::string>());
        }
        return out;
    } catch (const std::exception& e) {
        platform::logError("FileRecord._decodeData {}", e.what());
        return std::nullopt;
    }
}

void FileRecord::resetRecord() {
    auto& s = *state;
    if (s.exists) deletFileData();
    s.record.clear();
    s.record.set(RECORD_AGE_KEY, "0");
    s.record.set(RECORD_VERSION_KEY, RECORD_VERSION);
    s.record.set(RECORD_FILES_KEY, "");
    s.exists = true;
    markFlush();
}

void FileRecord::deletFileData() {
    auto files = getData(RECORD_FILES_KEY);
    if (!files) return;
    for (auto& name : splitNames(*files))
        if (isSideFileName(name)) QZSdkMiddleware::deleteFile(name);
}

void FileRecord::deletAllData(bool clear) {
    auto& rec = state->record;
    deletFileData();
    if (clear) {
        rec.clear();
        rec.set(RECORD_AGE_KEY, "0");
    }
    rec.set(RECORD_VERSION_KEY, RECORD_VERSION + std::string(kForeignVersionSuffix));
    rec.set(RECORD_FILES_KEY, "");
    QZSdkMiddleware::deleteFile(state->RECORD_DATA_FILE);
}

bool FileRecord::setDataToFile(const std::string& file, const std::string& value) {
    if (!isSideFileName(file)) {
        platform::logError("FileRecord.setDataToFile: refused file name \"{}\"", file);
        return false;
    }
    auto files = getData(RECORD_FILES_KEY).value_or("");
    if (files.empty()) {
        setData(RECORD_FILES_KEY, file);
    } else {
        auto names = splitNames(files);
        if (std::find(names.begin(), names.end(), file) == names.end()) setData(RECORD_FILES_KEY, files + ";" + file);
    }
    return QZSdkMiddleware::writeFile(file, value);
}

void FileRecord::getDataFromFile(const std::string& file, std::function<void(const std::string&)> callback) {
    QZSdkMiddleware::readFile(file, [callback](const std::string& text) {
        if (callback) callback(text);
    });
}
