/*
 * Holds what build steps produce and the list of steps itself. Steps call emit and require while
 * they run; checkRequirements then tests the recorded addresses against the finished set, so it
 * belongs after the last step.
 */
#include "build_step.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

namespace content {

bool Assets::emit(Asset asset, Reporter& report) {
    if (auto* earlier = find(asset.address)) {
        // A source line of 0 means no particular line, so the file is named alone.
        auto where = earlier->source.line ? fmt::format("{}:{}", earlier->source.file, earlier->source.line)
                                          : earlier->source.file;
        report.error(asset.source, "address \"" + asset.address + "\" is already built from " + where);
        return false;
    }
    // Must precede push_back: the current size is the index the asset is about to get, and the
    // move empties its address.
    byAddress_.emplace(asset.address, assets_.size());
    assets_.push_back(std::move(asset));
    return true;
}

// The pointer aims into a vector, so a later successful emit may invalidate it.
const Asset* Assets::find(const std::string& address) const {
    auto it = byAddress_.find(address);
    return it == byAddress_.end() ? nullptr : &assets_[it->second];
}

void Assets::require(std::string address, std::string type, SourceMark where) {
    requirements_.push_back({std::move(address), std::move(type), std::move(where)});
}

void Assets::checkRequirements(Reporter& report) const {
    for (auto& r : requirements_) {
        auto* found = find(r.address);
        if (!found)
            report.error(r.where, "\"" + r.address + "\" leads nowhere: no content is built at that address");
        else if (!r.type.empty() && found->type != r.type)
            report.error(r.where, "\"" + r.address + "\" is a " + found->type + ", not a " + r.type);
    }
}

std::string StepContext::shown(const std::filesystem::path& file) const {
    std::error_code ec;
    auto relative = std::filesystem::relative(file, input, ec);
    return (ec || relative.empty() ? file : relative).generic_string();
}

BuildSteps& BuildSteps::instance() {
    // Built on first use, so registrations from other .cpp files work in whatever order their
    // statics initialise.
    static BuildSteps steps;
    return steps;
}

void BuildSteps::add(BuildStep step) { steps_.push_back(std::move(step)); }

std::vector<BuildStep> BuildSteps::ordered() const {
    auto out = steps_;
    std::sort(out.begin(), out.end(), [](const BuildStep& a, const BuildStep& b) {
        return std::tie(a.order, a.name) < std::tie(b.order, b.name);
    });
    return out;
}

}  // namespace content
