#include "framework/data/file_record.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "channel/native/qz_sdk_middleware.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "stage/notices/mgr_alert.h"

namespace {

constexpr int64_t kNeverWritten = INT64_MIN;
constexpr std::string_view kForeignVersionSuffix = "123698745";
const std::string kSaveFailedText = "存档失败，进度无法保存";

struct RecordState {
    std::string RECORD_DATA_FILE;
    FileRecord::Record record;
    bool exists = false;
    bool bNeedFlush = false;
    bool writeEnable = true;
    int64_t lastSaveMs = kNeverWritten;  // monotonic: a wall clock set back must not stop saving
    bool lastWriteFailed = false;
    bool failureReported = false;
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

FileRecord::Taken FileRecord::takeSaved(const std::string& text, const char* source) {
    auto decoded = _decodeData(text);
    if (!decoded) return Taken::Damaged;
    auto* version = decoded->find(RECORD_VERSION_KEY);
    if (!version || *version != RECORD_VERSION) return Taken::OtherVersion;
    auto* age = decoded->find(RECORD_AGE_KEY);
    if (!age || !isDecimal(*age)) decoded->set(RECORD_AGE_KEY, "0");
    if (!decoded->contains(RECORD_FILES_KEY)) decoded->set(RECORD_FILES_KEY, "");
    state->record = std::move(*decoded);
    state->exists = true;
    platform::logInfo("---> 读取存档！{}", source);
    return Taken::Yes;
}

void FileRecord::keepAside(bool backup) {
    const auto& name = state->RECORD_DATA_FILE;
    // What cannot be moved aside must not be replaced by a later write either.
    bool kept = backup ? QZSdkMiddleware::setAsideBackup(name) : QZSdkMiddleware::setAside(name);
    if (!kept) {
        platform::logError("FileRecord: an old save cannot be moved aside; saving is off for this run");
        state->writeEnable = false;
    }
}

void FileRecord::_readRecord(const SuccessCallback& callback) {
    auto& s = *state;
    const auto& name = s.RECORD_DATA_FILE;
    auto main = QZSdkMiddleware::readFileChecked(name);
    auto taken = main.status == FileReadStatus::Ok && !main.text.empty() ? takeSaved(main.text, "") : Taken::Damaged;
    if (taken == Taken::Yes) {
        if (callback) callback(true);
        return;
    }
    // A save of another version starts a new record, and so does the debug deletion, which relies on it: the
    // backup is not used then. The old files are kept aside all the same, so that no progress goes unseen.
    if (taken == Taken::OtherVersion) {
        platform::logWarning("警告] FileRecord._readRecord 存档版本改变！重置存档！");
        keepAside(false);
        keepAside(true);
        resetRecord();
        if (callback) callback(true);
        return;
    }

    bool damaged = main.status != FileReadStatus::Missing;
    if (damaged) {
        platform::logWarning("警告] FileRecord._readRecord 存档数据损坏！");
        keepAside(false);  // the damaged file is kept, never overwritten
    }

    auto backup = QZSdkMiddleware::readBackup(name);
    auto fromBackup =
        backup.status == FileReadStatus::Ok && !backup.text.empty() ? takeSaved(backup.text, "(备份)") : Taken::Damaged;
    if (fromBackup == Taken::Yes) {
        platform::logWarning("FileRecord._readRecord 从备份恢复存档");
        markFlush();  // puts a good file back under the save's own name
        if (callback) callback(true);
        return;
    }
    // A backup that is there but cannot be used is kept too: the next write would replace it.
    if (backup.status != FileReadStatus::Missing) keepAside(true);
    if (damaged) {
        platform::logWarning("警告] FileRecord._readRecord 存档数据损坏！重置存档！");
    } else {
        platform::logWarning("提示] FileRecord._readRecord 存档未找到！重置存档！");
    }
    resetRecord();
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
    if (!state->bNeedFlush) return;
    if (state->writeEnable)
        _writeRecord(false);
    else
        reportSaveFailure("saving is off: an old save could not be moved aside");
}

void FileRecord::reportSaveFailure(const std::string& why) {
    auto& s = *state;
    // Told once a run, in the log, among the faults and to the player; the record keeps its changes.
    if (s.failureReported) return;
    s.failureReported = true;
    platform::reportFault("FileRecord", why + "; progress is not being kept");
    mgrAlert::alertText(kSaveFailedText);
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
        s.lastWriteFailed = true;
        // The next checks try again at the usual pace.
        reportSaveFailure("the save file could not be written");
    }
    return ok;
}

bool FileRecord::flush() {
    if (!state->bNeedFlush) return true;
    return _writeRecord(true);
}

std::string FileRecord::_encodeData(const Record& record) {
    // Written member by member: the JSON library's ordered object finds each key by a linear search, which
    // makes a save of many keys quadratic. Invalid UTF-8 in a module's text must not stop the save.
    auto quoted = [](const std::string& text) {
        return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    std::string out = "{";
    for (auto& [k, v] : record) {
        if (out.size() > 1) out += ',';
        out += quoted(k);
        out += ':';
        out += quoted(v);
    }
    out += '}';
    return out;
}

namespace {

// Reads a save straight into the record: one flat object of string members, in file order. Anything else
// (a nested value, a number, a second object) ends the read at once, however deep or long it goes.
class FlatRecordReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit FlatRecordReader(FileRecord::Record& out) : out_(out) {}
    bool null() override { return fail("a member is null"); }
    bool boolean(bool) override { return fail("a member is no string"); }
    bool number_integer(number_integer_t) override { return fail("a member is no string"); }
    bool number_unsigned(number_unsigned_t) override { return fail("a member is no string"); }
    bool number_float(number_float_t, const string_t&) override { return fail("a member is no string"); }
    bool binary(binary_t&) override { return fail("a member is no string"); }
    bool string(string_t& val) override {
        if (!inObject_ || !haveKey_) return fail("the save is no JSON object of strings");
        out_.set(key_, std::move(val));
        haveKey_ = false;
        return true;
    }
    bool start_object(std::size_t) override {
        if (started_) return fail("a member is no string");
        started_ = inObject_ = true;
        return true;
    }
    bool key(string_t& val) override {
        key_ = std::move(val);
        haveKey_ = true;
        return true;
    }
    bool end_object() override {
        inObject_ = false;
        return true;
    }
    bool start_array(std::size_t) override {
        return fail(started_ ? "a member is no string" : "the save is no object");
    }
    bool end_array() override { return fail("the save is no object"); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        return fail(e.what() + std::string(" at ") + std::to_string(position));
    }

    const std::string& error() const { return error_; }

private:
    bool fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }

    FileRecord::Record& out_;
    std::string key_;
    std::string error_;
    bool started_ = false, inObject_ = false, haveKey_ = false;
};

}  // namespace

std::optional<FileRecord::Record> FileRecord::_decodeData(const std::string& text) {
    Record out;
    FlatRecordReader reader(out);
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text, &reader);
    } catch (const std::exception& e) {
        platform::logError("FileRecord._decodeData {}", e.what());
        return std::nullopt;
    }
    if (!ok) {
        platform::logError("FileRecord._decodeData {}", reader.error().empty() ? "no JSON" : reader.error());
        return std::nullopt;
    }
    return out;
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
