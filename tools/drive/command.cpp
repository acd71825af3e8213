/*
 * Checks request arguments, keeps the driver's commands in one table and collects the contributors
 * to the stats reply. Handlers read arguments through Args, whose typed getters look a value up
 * with find and turn a wrong type into a CommandError through fail. Registration can run while
 * static objects are being constructed, so the table and the stats list are function-local statics
 * that exist from their first use. missingPart decides whether a command works, and helpText
 * leaves out those that do not.
 */
#include "drive/command.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace drive {

using platform::Json;

// The pointer leads into the caller's request, which Args holds by reference and which must
// outlive it. A key given as null counts as present, so has answers true and the typed getters
// refuse it.
const Json* Args::find(std::string_view name) const {
    auto it = request_.find(std::string(name));
    return it == request_.end() ? nullptr : &*it;
}

bool Args::has(std::string_view name) const { return find(name) != nullptr; }

void Args::fail(const std::string& why) const { throw CommandError(command_ + ": " + why); }

std::optional<double> Args::optionalNumber(std::string_view name) const {
    auto* value = find(name);
    if (!value) return std::nullopt;
    if (!value->is_number()) fail(fmt::format("\"{}\" must be a number", name));
    double number = value->get<double>();
    // NaN would slip through the range comparisons of the callers, so it stops here.
    if (!std::isfinite(number)) fail(fmt::format("\"{}\" must be finite", name));
    return number;
}

double Args::number(std::string_view name) const {
    auto number = optionalNumber(name);
    if (!number) fail(fmt::format("needs \"{}\"", name));
    return *number;
}

std::optional<int64_t> Args::optionalInteger(std::string_view name) const {
    auto* value = find(name);
    if (!value) return std::nullopt;
    if (value->is_number_integer()) {
        // The JSON library stores large positive integers as unsigned. Without this test
        // 9223372036854775808 would turn negative in the conversion to int64_t.
        if (value->is_number_unsigned() &&
            value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            fail(fmt::format("\"{}\" is out of range", name));
        return value->get<int64_t>();
    }
    fail(fmt::format("\"{}\" must be a whole number", name));
}

int64_t Args::integer(std::string_view name) const {
    auto number = optionalInteger(name);
    if (!number) fail(fmt::format("needs \"{}\"", name));
    return *number;
}

std::optional<std::string> Args::optionalText(std::string_view name) const {
    auto* value = find(name);
    if (!value) return std::nullopt;
    if (!value->is_string()) fail(fmt::format("\"{}\" must be a string", name));
    return value->get<std::string>();
}

std::string Args::text(std::string_view name) const {
    auto text = optionalText(name);
    if (!text) fail(fmt::format("needs \"{}\"", name));
    return *text;
}

std::optional<bool> Args::optionalFlag(std::string_view name) const {
    auto* value = find(name);
    if (!value) return std::nullopt;
    if (!value->is_boolean()) fail(fmt::format("\"{}\" must be true or false", name));
    return value->get<bool>();
}

bool Args::flag(std::string_view name) const {
    auto flag = optionalFlag(name);
    if (!flag) fail(fmt::format("needs \"{}\"", name));
    return *flag;
}

CommandTable& CommandTable::instance() {
    static CommandTable table;
    return table;
}

void CommandTable::add(Command command) {
    auto it = std::find_if(commands_.begin(), commands_.end(), [&](auto& c) { return c.name == command.name; });
    if (it == commands_.end()) {
        commands_.push_back(std::move(command));
        return;
    }
    // A placeholder gives way to whatever comes next under its name, in the same slot.
    if (it->placeholder) {
        *it = std::move(command);
        return;
    }
    // The real command registered first, so the late placeholder is dropped.
    if (command.placeholder) return;
    // Two real commands of one name is a mistake in the build; say so before anything runs.
    std::fprintf(stderr, "eatery-drive: the command \"%s\" is registered twice\n", command.name.c_str());
    std::abort();
}

void CommandTable::addPlaceholder(std::string name, std::string missing) {
    Command command;
    command.name = std::move(name);
    command.placeholder = true;
    command.missing = [text = std::move(missing)] { return text; };
    add(std::move(command));
}

// The pointer leads into the vector and a later add may invalidate it, so look commands up after
// registration is over. Placeholders are found too; an unknown name gives null.
const Command* CommandTable::find(std::string_view name) const {
    for (auto& c : commands_)
        if (c.name == name) return &c;
    return nullptr;
}

std::vector<const Command*> CommandTable::all() const {
    std::vector<const Command*> out;
    for (auto& c : commands_) out.push_back(&c);
    // Registration order across source files is not fixed by the language; sorting makes the
    // listing stable.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return out;
}

std::string CommandTable::helpText() const {
    std::string text = "Commands (one JSON object a line, {\"do\":NAME,...}):\n";
    for (auto* c : all()) {
        if (!missingPart(*c).empty()) continue;
        std::string head = "  " + c->name + (c->arguments.empty() ? "" : " " + c->arguments);
        constexpr std::size_t kSummaryColumn = 34;
        // "  clock shift" has 13 characters and is padded to 34. The head of "run" has 38, so its
        // summary moves to the next line, under the same column.
        if (head.size() < kSummaryColumn)
            head.resize(kSummaryColumn, ' ');
        else
            head += "\n" + std::string(kSummaryColumn, ' ');
        text += head + " " + c->summary + "\n";
    }
    return text;
}

CommandRegistration::CommandRegistration(std::string name, std::string arguments, std::string summary,
                                         CommandFunction run, std::function<std::string()> missing) {
    Command command;
    command.name = std::move(name);
    command.arguments = std::move(arguments);
    command.summary = std::move(summary);
    command.run = std::move(run);
    command.missing = std::move(missing);
    CommandTable::instance().add(std::move(command));
}

// The function is asked anew on each call, so the answer can change as parts register. Its own
// text wins over the general one.
std::string missingPart(const Command& command) {
    if (command.missing) {
        if (auto text = command.missing(); !text.empty()) return text;
    }
    if (command.placeholder || !command.run) return "not built yet";
    return {};
}

namespace {
std::vector<std::pair<std::string, StatsField>>& statsRegistry() {
    static std::vector<std::pair<std::string, StatsField>> fields;
    return fields;
}
}  // namespace

// Names are not checked for duplicates. The stats command assigns fields in this order, so the
// later of two equal names wins.
void registerStatsField(std::string name, StatsField field) {
    statsRegistry().emplace_back(std::move(name), std::move(field));
}

const std::vector<std::pair<std::string, StatsField>>& statsFields() { return statsRegistry(); }

}  // namespace drive
