/*
 * Stores built models by name and fills gaps on demand: find returns a stored model or asks the
 * source for a description, which add builds and keeps.
 */
#include "platform/render/model_library.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/missing.h"

namespace platform::render {

bool ModelLibrary::add(const std::string& name, const Json& description) {
    ReadContext ctx;
    ctx.where = "model " + name;
    // Replaces an earlier model of that name, even when the new description has problems.
    models_[name] = buildModel(name, description, palette_, ctx);
    for (auto& p : ctx.problems) log().write(LogLevel::Warning, p);
    return ctx.ok();
}

std::shared_ptr<const Model> ModelLibrary::find(const std::string& name) {
    if (auto it = models_.find(name); it != models_.end()) return it->second;
    if (source_) {
        std::optional<Json> description;
        guarded("model source", [&] { description = source_(name); });
        if (description) {
            add(name, *description);
            // Returned whatever add reported, since a partly built model is still usable.
            return models_[name];
        }
    }
    reportMissing("model " + name);
    return nullptr;
}

}  // namespace platform::render
