#pragma once
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A linked vertex + fragment program. Compile errors are logged with the driver's message and
// leave the program invalid (nothing is drawn with it) instead of stopping the game.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    bool valid() const { return program_ != 0; }
    void Use() const;
    int Uniform(const char* uniformName) const;
    void Set(const char* uniformName, const glm::mat4& value) const;
    void Set(const char* uniformName, const glm::mat3& value) const;
    void Set(const char* uniformName, const glm::vec4& value) const;
    void Set(const char* uniformName, const glm::vec3& value) const;
    void Set(const char* uniformName, const glm::vec2& value) const;
    void Set(const char* uniformName, int value) const;
    // An array uniform from its first element.
    void Set(const char* uniformName, std::span<const glm::mat4> values) const;

private:
    unsigned program_ = 0;
    // Locations found so far, by the address of the name: callers pass string literals, and a
    // lookup by name in the driver costs more than the upload it precedes.
    mutable std::vector<std::pair<const char*, int>> locations_;
};

}  // namespace engine
