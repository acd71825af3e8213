// What the tools may read of the game's data: the config tables in force and the save record in memory.

#include <nlohmann/json.hpp>

#include "framework/data/db.h"
#include "framework/data/file_record.h"
#include "host/game_probe.h"

namespace host {
namespace {

std::optional<platform::Json> tablesProbe(platform::Engine&) {
    auto* tables = db::_allDbs();
    if (!tables) return std::nullopt;
    platform::Json out = platform::Json::object();
    platform::record::write(db_d::AllDbType::recordInfo(), tables, out);
    return out;
}

std::optional<platform::Json> recordProbe(platform::Engine&) {
    const auto& record = FileRecord::record();
    if (record.empty()) return std::nullopt;
    platform::Json out = platform::Json::object();
    for (auto& [key, value] : record) out[key] = value;
    return out;
}

const ProbeRegistration tables{"tables", tablesProbe};
const ProbeRegistration record{"record", recordProbe};

}  // namespace
}  // namespace host
