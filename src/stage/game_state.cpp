/*
 * Reads and updates one flag inside a JSON record, and keeps the reference that awake stores for
 * Inst.
 */
#include "stage/game_state.h"

#include <nlohmann/json.hpp>

#include "framework/data/file_record.h"
#include "platform/core/engine.h"
#include "platform/core/record.h"

namespace {

platform::RunLocal<platform::Ref<mgrGame>> instance;

platform::Json savedRecord() {
    auto text = FileRecord::getData(mgrGame::RECORD_KEY).value_or("");
    // Parsing with exceptions off turns missing or damaged text into a discarded value, which
    // becomes an empty object.
    auto parsed = platform::Json::parse(text, nullptr, false);
    return parsed.is_object() ? parsed : platform::Json::object();
}

}  // namespace

void mgrGame::awake() { *instance = platform::Ref<mgrGame>(this); }

platform::Ref<mgrGame> mgrGame::Inst() { return *instance; }

bool mgrGame::isShowedStartAni() {
    auto record = savedRecord();
    auto found = record.find("bShowStartAni");
    return found != record.end() && found->is_boolean() && found->get<bool>();
}

void mgrGame::markShowStartAni() {
    auto record = savedRecord();
    // Starting from the stored record keeps its other keys.
    record["bShowStartAni"] = true;
    FileRecord::setData(RECORD_KEY, record.dump());
}
