/*
 * Turns lines of JSON requests into one-line JSON replies. handle() checks a request step by step
 * and returns an error reply at the first failure, before the command runs; serve() feeds it lines
 * until the input ends.
 */
#include "drive/session.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>

#include "drive/command.h"
#include "platform/core/json_text.h"

namespace drive {

using platform::Json;

namespace {

std::string errorReply(const std::string& text) {
    Json reply = Json::object();
    reply["ok"] = false;
    reply["error"] = text;
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string Session::handle(std::string_view line) {
    // getline leaves the carriage return of a CRLF line in place.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string error;
    Json request = platform::parseJson(line, &error);
    if (request.is_discarded()) return errorReply("not a JSON line: " + error);
    if (!request.is_object()) return errorReply("a request is one JSON object, like {\"do\":\"run\",\"frames\":1}");
    auto name = request.find("do");
    if (name == request.end() || !name->is_string()) return errorReply("the request has no \"do\" naming a command");

    auto* command = CommandTable::instance().find(name->get<std::string>());
    if (!command) return errorReply("unknown command \"" + name->get<std::string>() + "\"; --help lists them");
    if (auto missing = missingPart(*command); !missing.empty())
        return errorReply(command->name + " is not available: " + missing);

    Json reply = Json::object();
    reply["ok"] = true;
    try {
        // The command writes into the reply as it runs. On an error that partly filled object is
        // dropped for a fresh one with ok false, while CheckedOnly keeps it and adds the checked
        // mark.
        command->run(context_, Args(command->name, request), reply);
    } catch (const CheckedOnly&) {
        reply["checked"] = true;
    } catch (const CommandError& e) {
        return errorReply(e.what());
    } catch (const std::exception& e) {
        return errorReply(command->name + " failed: " + e.what());
    }
    // Numbers print the same everywhere; text that is no valid UTF-8 is replaced, never a reason to stop.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Each reply is flushed at once, so a client that waits for it before sending its next line is not
// left hanging. The game is stopped when reading ends.
void Session::serve(std::istream& in, std::ostream& out) {
    std::string line;
    while (std::getline(in, line)) out << handle(line) << '\n' << std::flush;
    context_.game().stop();
}

}  // namespace drive
