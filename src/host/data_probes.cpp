// The probes of the game's data: the config tables in force and the save record as it is in memory.

#include <nlohmann/json.hpp>

#include "framework/data/db.h"
#include "framework/data/file_record.h"
#include "host/game_probe.h"

namespace host {
namespace {

std::optional<platform::Json> tables(platform::Engine&) {
    auto* loaded = db::_allDbs();
    if (!loaded) return std::nullopt;
    platform::Json out = platform::Json::object();
    platform::record::write(db_d::AllDbType::recordInfo(), loaded, out);
    return out;
}

std::optional<platform::Json> record(platform::Engine&) {
    platform::Json out = platform::Json::object();
    for (auto& [key, value] : FileRecord::record()) out[key] = value;
    return out;
}

ProbeRegistration tablesProbe{"tables", tables};
ProbeRegistration recordProbe{"record", record};

}  // namespace
}  // namespace host
