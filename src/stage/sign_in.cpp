/*
 * Keeps a table of sign-in records by kind in run-local state. start() empties it and fills it
 * from the save, and set7Signin changes the seven-day entry and writes the whole table back. The
 * static readers work on that same table, so before start() they see no claims.
 */
#include "stage/sign_in.h"

#include <nlohmann/json.hpp>

#include "framework/core/tools.h"
#include "framework/data/file_record.h"
#include "platform/core/engine.h"
#include "platform/core/json_text.h"
#include "platform/core/record_impl.h"

RECORD_FIELDS(RecoreSignInfo, count, lastTime)

namespace {
struct SignState {
    platform::Ref<mgrSign> instance;
    std::map<std::string, RecoreSignInfo> sign_data;
};
platform::RunLocal<SignState> state;
}  // namespace

void mgrSign::awake() { state->instance = platform::Ref<mgrSign>(this); }

void mgrSign::start() {
    state->sign_data.clear();
    loadRecord();
}

platform::Ref<mgrSign> mgrSign::Inst() { return state->instance; }

void mgrSign::loadRecord() {
    auto& data = state->sign_data;
    auto saved = FileRecord::getData(kSaveKey);
    if (saved && !saved->empty()) {
        auto json = platform::parseJson(*saved);
        if (json.is_object() && json.contains("sign_data") && json["sign_data"].is_object()) {
            // Entries are read one by one, so a damaged one is logged and skipped while the others
            // survive.
            for (auto& [kind, entry] : json["sign_data"].items()) {
                RecoreSignInfo info;
                platform::ReadContext ctx;
                ctx.where = "mgrSign";
                platform::record::fromJson(info, entry, ctx);
                if (ctx.ok())
                    data[kind] = info;
                else
                    platform::logError("mgrSign.loadRecord error {}", entry.dump());
            }
        } else {
            platform::logError("mgrSign.loadRecord error: the record cannot be read");
        }
    }
    // Guarantees the seven-day entry even after a missing or unreadable save.
    if (!data.count(k7Signin)) data[k7Signin] = {};
}

void mgrSign::saveRecord() {
    platform::Json table = platform::Json::object();
    // These keys must match the field names in RECORD_FIELDS, since loadRecord reads them back
    // through that record.
    for (auto& [kind, info] : state->sign_data) table[kind] = {{"count", info.count}, {"lastTime", info.lastTime}};
    FileRecord::setData(kSaveKey, platform::Json{{"sign_data", table}}.dump());
}

RecoreSignInfo mgrSign::get7Signin() {
    // find, unlike operator[], adds no entry while reading.
    auto it = state->sign_data.find(k7Signin);
    return it == state->sign_data.end() ? RecoreSignInfo{} : it->second;
}

void mgrSign::set7Signin(int32_t count) {
    if (count == 0) return;
    state->sign_data[k7Signin] = {count, Tools::nowSecond()};
    saveRecord();
}

const std::map<std::string, RecoreSignInfo>& mgrSign::getSignData() { return state->sign_data; }

bool mgrSign::signedToday() {
    auto info = get7Signin();
    // The zero test keeps a player who has never claimed from being compared with a real date.
    return info.lastTime != 0 && Tools::isOneDay(info.lastTime, Tools::nowSecond());
}
