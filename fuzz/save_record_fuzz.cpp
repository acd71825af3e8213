// The save file as the game reads it at start: the flat record of strings, then the game-state section
// that it holds, through the same readers as a real start.

#include <string>

#include "framework/data/file_record.h"
#include "fuzz_target.h"
#include "platform/core/record.h"
#include "stage/game/mgr_game.h"

namespace {

void readSave(std::string_view input) {
    auto record = FileRecord::_decodeData(std::string(input));
    if (record) FileRecord::_encodeData(*record);
    // The game-state section is JSON inside one of the record's strings; here it is the input itself.
    mgrGame::SaveInfo info;
    platform::ReadContext ctx;
    if (platform::record::fromText(info, input, ctx)) platform::record::toText(info);
}

}  // namespace

FUZZ_TARGET("save_record", readSave)
