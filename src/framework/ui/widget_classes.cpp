/*
 * Collects address and factory pairs from static Registration objects in one shared list, which
 * registerClass later walks in order of registration.
 */
#include "framework/ui/widget_classes.h"

#include "platform/ui/package.h"
#include "platform/ui/ui_system.h"

namespace {

// The list is built on first call, so registrations made during static initialisation of other
// source files find it ready.
std::vector<std::pair<std::string, RegisterPak::Factory>>& table() {
    static std::vector<std::pair<std::string, RegisterPak::Factory>> entries;
    return entries;
}

}  // namespace

RegisterPak::Registration::Registration(std::string address, Factory factory) {
    table().emplace_back(std::move(address), std::move(factory));
}

void RegisterPak::registerClass() {
    auto& packages = platform::ui::UiSystem::current().packages();
    for (auto& [address, factory] : table()) packages.registerClass(address, factory);
}

std::vector<std::string> RegisterPak::addresses() {
    std::vector<std::string> out;
    for (auto& entry : table()) out.push_back(entry.first);
    return out;
}
