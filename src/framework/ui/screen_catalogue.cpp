/*
 * Keeps the registered screens in one sorted map, which add fills and find and names read.
 */
#include "framework/ui/screen_catalogue.h"

#include <map>

namespace {

std::map<std::string, ScreenCatalogue::Entry>& table() {
    // Built on first use, because registrations run during static initialisation, whose order
    // across source files is not fixed.
    static std::map<std::string, ScreenCatalogue::Entry> screens;
    return screens;
}

}  // namespace

// A name registered twice keeps the later entry.
void ScreenCatalogue::add(std::string name, Entry entry) { table()[std::move(name)] = std::move(entry); }

const ScreenCatalogue::Entry* ScreenCatalogue::find(const std::string& name) {
    auto found = table().find(name);
    return found == table().end() ? nullptr : &found->second;
}

std::vector<std::string> ScreenCatalogue::names() {
    std::vector<std::string> out;
    for (auto& [name, open] : table()) out.push_back(name);
    return out;
}
