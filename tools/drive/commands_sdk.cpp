// The phone side: sdk, reply. Both still answer after the game has exited.

#include <nlohmann/json.hpp>

#include "drive/command.h"
#include "drive/drive_context.h"
#include "host/sdk_link.h"

namespace drive {
namespace {

using platform::Json;

// Gives both commands their link, or fails the request when the game has none, so neither has to
// test for null.
host::SdkLink& link(DriveContext& context, const Args& args) {
    auto* link = context.game().sdk();
    if (!link) args.fail("the game runs without a phone side");
    return *link;
}

void sdk(DriveContext& context, const Args& args, Json& reply) { reply["sent"] = link(context, args).takeSent(); }

// The text is checked before act and delivered after it. The reply gets no fields of its own.
void replyText(DriveContext& context, const Args& args, Json&) {
    auto text = args.text("text");
    context.act();
    link(context, args).deliver(text);
}

// An empty text means that the command works. Both registrations share this test, so they become
// available together.
std::string standInMissing() {
    return host::findSdkLink(host::Bridge::Android) ? std::string() : "the SDK stand-in is not built yet";
}

DRIVE_COMMAND("sdk", "", "the command texts the game sent since the last sdk, exactly as sent", sdk, standInMissing)
DRIVE_COMMAND("reply", "text", "delivers text as if the phone side had sent it (on a later frame)", replyText,
              standInMissing)

}  // namespace
}  // namespace drive
