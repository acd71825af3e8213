#pragma once
// How a surface is drawn: a shader found by name and its properties ("_Color", "_Emission", ...).
//
// Shaders: "Standard" (lit, opaque; the default), "Unlit" (its colours as they are) and
// "Ghost/Transparent" (a see-through tint from "_Color", for things not yet bought). A name the renderer
// does not know is reported missing once and drawn as "Standard".

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>

namespace platform::render {

enum class ShaderKind { Lit, Unlit, Ghost };

class Material {
public:
    explicit Material(std::string shader = "Standard");

    const std::string& shader() const { return shader_; }
    void setShader(std::string name);
    /// The drawing the shader name stands for (reports an unknown name once).
    ShaderKind kind() const { return kind_; }

    void setColor(const std::string& property, glm::vec4 value) { colors_[property] = value; }
    glm::vec4 color(const std::string& property, glm::vec4 fallback = glm::vec4(1)) const;
    bool hasColor(const std::string& property) const { return colors_.count(property) > 0; }
    void setFloat(const std::string& property, float value) { floats_[property] = value; }
    float getFloat(const std::string& property, float fallback = 0) const;
    bool hasFloat(const std::string& property) const { return floats_.count(property) > 0; }

    std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }

    /// True when the name is one of the renderer's shaders.
    static bool knownShader(const std::string& name);

private:
    std::string shader_;
    ShaderKind kind_ = ShaderKind::Lit;
    std::map<std::string, glm::vec4> colors_;
    std::map<std::string, float> floats_;
};

}  // namespace platform::render
