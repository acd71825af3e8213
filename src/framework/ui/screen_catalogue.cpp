#include "framework/ui/screen_catalogue.h"

#include <map>

namespace {

std::map<std::string, ScreenCatalogue::Opener>& table() {
    static std::map<std::string, ScreenCatalogue::Opener> screens;
    return screens;
}

}  // namespace

void ScreenCatalogue::add(std::string name, Opener open) { table()[std::move(name)] = std::move(open); }

const ScreenCatalogue::Opener* ScreenCatalogue::find(const std::string& name) {
    auto found = table().find(name);
    return found == table().end() ? nullptr : &found->second;
}

std::vector<std::string> ScreenCatalogue::names() {
    std::vector<std::string> out;
    for (auto& [name, open] : table()) out.push_back(name);
    return out;
}
