#pragma once
// Models by name, built from their descriptions the first time they are asked for. The descriptions come
// from the content (a source the asset loader sets) or are added directly (tests, generated stages).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/model.h"

namespace platform::render {

class ModelLibrary {
public:
    using Source = std::function<std::optional<Json>(const std::string& name)>;

    /// Where descriptions are looked up for names not added directly.
    void setSource(Source source) { source_ = std::move(source); }
    void setPalette(Palette palette) { palette_ = std::move(palette); }
    /// Builds and keeps a model; false when its description had problems (logged; the sound parts are kept).
    bool add(const std::string& name, const Json& description);
    void add(const std::string& name, std::shared_ptr<const Model> model) { models_[name] = std::move(model); }
    /// The model, or null (reported missing once) when there is none of that name.
    std::shared_ptr<const Model> find(const std::string& name);
    bool has(const std::string& name) const { return models_.count(name) > 0; }

private:
    Source source_;
    Palette palette_;
    std::map<std::string, std::shared_ptr<const Model>> models_;
};

}  // namespace platform::render
