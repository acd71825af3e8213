#pragma once
// The driver's command table. A command is a name, a line for --help, and a function from the request's
// arguments to the fields of its reply. Commands register themselves from any file linked into the
// driver (DRIVE_COMMAND below). A placeholder stands for a command whose part of the game is not built:
// it answers with what is missing, stays out of --help, and a real command of that name replaces it
// whichever registers first.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/record.h"

namespace drive {

class DriveContext;

/// The largest screen side the driver accepts: a `shot` of a larger screen would take gigabytes.
constexpr int kMaxScreenSide = 4096;

/// Fails the request: the reply is {"ok":false,"error":what()}.
/// Ends a request whose arguments have been checked, in check-only mode; no error.
struct CheckedOnly {};

class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A request's arguments with checked access; a missing or mistyped argument fails the request.
class Args {
public:
    Args(std::string command, const platform::Json& request) : command_(std::move(command)), request_(request) {}

    const std::string& command() const { return command_; }
    bool has(std::string_view name) const;
    double number(std::string_view name) const;
    std::optional<double> optionalNumber(std::string_view name) const;
    int64_t integer(std::string_view name) const;
    std::optional<int64_t> optionalInteger(std::string_view name) const;
    std::string text(std::string_view name) const;
    std::optional<std::string> optionalText(std::string_view name) const;
    bool flag(std::string_view name) const;
    std::optional<bool> optionalFlag(std::string_view name) const;
    const platform::Json& request() const { return request_; }

    /// A CommandError whose text starts with the command's name.
    [[noreturn]] void fail(const std::string& why) const;

private:
    const platform::Json* find(std::string_view name) const;

    std::string command_;
    const platform::Json& request_;
};

using CommandFunction = std::function<void(DriveContext& context, const Args& args, platform::Json& reply)>;

struct Command {
    std::string name;
    std::string arguments;  // for --help, e.g. "seconds | frames, [until_screen]"
    std::string summary;
    CommandFunction run;
    /// Empty while the command works; otherwise what it lacks (a part of the game not built yet).
    std::function<std::string()> missing;
    bool placeholder = false;
};

class CommandTable {
public:
    static CommandTable& instance();

    void add(Command command);
    void addPlaceholder(std::string name, std::string missing);
    const Command* find(std::string_view name) const;
    /// Every command, placeholders included, by name.
    std::vector<const Command*> all() const;
    /// The text --help shows: the commands that work, one a line.
    std::string helpText() const;

private:
    std::vector<Command> commands_;
};

/// What a command lacks right now: its own `missing`, or the placeholder's text; empty when it works.
std::string missingPart(const Command& command);

struct CommandRegistration {
    CommandRegistration(std::string name, std::string arguments, std::string summary, CommandFunction run,
                        std::function<std::string()> missing = {});
};

/// A field of the `stats` reply that a part of the game fills (ui_nodes, tweens, draw_calls, missing...).
/// Fields without a contributor answer their empty value.
using StatsField = std::function<platform::Json(DriveContext& context)>;
void registerStatsField(std::string name, StatsField field);
const std::vector<std::pair<std::string, StatsField>>& statsFields();

struct StatsFieldRegistration {
    StatsFieldRegistration(std::string name, StatsField field) {
        registerStatsField(std::move(name), std::move(field));
    }
};

}  // namespace drive

#define DRIVE_CONCAT_INNER(a, b) a##b
#define DRIVE_CONCAT(a, b) DRIVE_CONCAT_INNER(a, b)
/// Registers a command from a .cpp file: DRIVE_COMMAND("name", "arguments", "summary", function[, missing])
#define DRIVE_COMMAND(...) static ::drive::CommandRegistration DRIVE_CONCAT(driveCommand_, __LINE__){__VA_ARGS__};
