/*
 * Turns a shader name into one of three ways of drawing and stores named colours and numbers
 * beside it. The name is matched against a fixed table when it is set, so kind() is a plain read.
 */
#include "platform/render/material.h"

#include "platform/core/missing.h"

namespace platform::render {
namespace {

struct ShaderName {
    const char* name;
    ShaderKind kind;
};
constexpr ShaderName kShaders[] = {
    {"Standard", ShaderKind::Lit},
    {"Lit", ShaderKind::Lit},
    {"Unlit", ShaderKind::Unlit},
    {"Unlit/Color", ShaderKind::Unlit},
    {"Ghost/Transparent", ShaderKind::Ghost},
};

}  // namespace

Material::Material(std::string shader) { setShader(std::move(shader)); }

void Material::setShader(std::string name) {
    shader_ = std::move(name);
    // Set before the search, so an unmatched name is drawn as Lit while shader() still returns the
    // name as given. Matching is exact, including case.
    kind_ = ShaderKind::Lit;
    for (auto& s : kShaders)
        if (shader_ == s.name) {
            kind_ = s.kind;
            return;
        }
    reportMissing("shader " + shader_);
}

bool Material::knownShader(const std::string& name) {
    for (auto& s : kShaders)
        if (name == s.name) return true;
    return false;
}

glm::vec4 Material::color(const std::string& property, glm::vec4 fallback) const {
    // Looking up with find() leaves the map unchanged, so asking for an unset property does not
    // make hasColor() true.
    auto it = colors_.find(property);
    return it == colors_.end() ? fallback : it->second;
}

float Material::getFloat(const std::string& property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

}  // namespace platform::render
