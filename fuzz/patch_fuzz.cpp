// The table and channel patches that --tables and --channel read from a file, laid over a copy of what
// they patch.

#include <stdexcept>
#include <string>

#include "fuzz_target.h"
#include "host/sdk_standin.h"
#include "platform/core/json_text.h"
#include "platform/core/merge_patch.h"

namespace {

void applyPatch(std::string_view input) {
    static const platform::Json tables =
        platform::parseJson(R"({"item_db":{"2":{"id":"2","type":1}},"building_db":{"8101":{"costMoney":10}}})");
    platform::Json target = tables;
    try {
        platform::mergePatchText(target, input, "the patch");
    } catch (const std::invalid_argument&) {
        return;  // no JSON: refused with its reason, as at start
    }
    target.dump(-1, ' ', false, platform::Json::error_handler_t::replace);
    // The stand-in reads its patched settings as it would at start.
    static const platform::Json shipped = host::SdkStandIn::loadSettings(fuzz::contentFolder(), "");
    platform::Json settings = shipped;
    platform::mergePatchText(settings, input, "--channel");
    host::SdkStandIn standIn(std::move(settings));
}

}  // namespace

FUZZ_TARGET("patch", applyPatch)
