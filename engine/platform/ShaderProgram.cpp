/*
 * Compiles a vertex and a fragment shader, links them into one program and uploads uniforms by
 * name. Build has to succeed first, and Use must be called before Set, because the uniform calls
 * write to whichever program is in use. Each Set finds its location through Uniform, which asks
 * the driver once for each name address and then answers from a list that Build empties.
 */
#include "engine/platform/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/GlApi.h"

namespace engine {
namespace {

// The reported length counts the closing null and is 0 when there is no log. The buffer has at
// least one zero byte, so an empty log reads as an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

// The shaders are written for OpenGL 3.3 core. WebGL2 takes the same language as GLSL ES 3.00,
// which wants its own version line and default precisions.
std::string ForThisGl(const char* source) {
#ifdef __EMSCRIPTEN__
    const std::string desktop = "#version 330 core\n";
    std::string text(source);
    // Only a source that starts with exactly this line is rewritten. The new version line stays
    // first, as GLSL requires, with the precisions after it.
    if (text.rfind(desktop, 0) == 0)
        text = "#version 300 es\nprecision highp float;\nprecision highp int;\n" + text.substr(desktop.size());
    return text;
#else
    return source;
#endif
}

// Returns 0 on failure, which GL never uses for a real shader, after logging the message and
// deleting the object.
GLuint Compile(const std::string& name, GLenum stage, const char* glsl) {
    GLuint shader = glCreateShader(stage);
    const std::string text = ForThisGl(glsl);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log::Error("Shader " + name + " does not compile: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so one run logs the errors of both. The one that
    // did compile is deleted here.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; it lives until the program lets go of it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("Shader " + name + " does not link: " + InfoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    // Set only after a successful link. The cached locations are cleared because they hold for one
    // linked program only.
    program_ = program;
    locations_.clear();
    return true;
}

void ShaderProgram::Use() const { glUseProgram(program_); }
int ShaderProgram::Uniform(const char* uniformName) const {
    // This compares addresses, not text, so an address must keep standing for the same name. A
    // missing uniform's -1 is cached too, and GL ignores uploads to it.
    for (const auto& [name, location] : locations_)
        if (name == uniformName) return location;
    const int location = glGetUniformLocation(program_, uniformName);
    locations_.emplace_back(uniformName, location);
    return location;
}
void ShaderProgram::Set(const char* n, const glm::mat4& v) const {
    glUniformMatrix4fv(Uniform(n), 1, GL_FALSE, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* n, std::span<const glm::mat4> v) const {
    // An empty span has no v[0] to point at, so nothing is uploaded.
    if (!v.empty()) glUniformMatrix4fv(Uniform(n), static_cast<GLsizei>(v.size()), GL_FALSE, glm::value_ptr(v[0]));
}
void ShaderProgram::Set(const char* n, const glm::mat3& v) const {
    glUniformMatrix3fv(Uniform(n), 1, GL_FALSE, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* n, const glm::vec4& v) const { glUniform4fv(Uniform(n), 1, glm::value_ptr(v)); }
void ShaderProgram::Set(const char* n, const glm::vec3& v) const { glUniform3fv(Uniform(n), 1, glm::value_ptr(v)); }
void ShaderProgram::Set(const char* n, const glm::vec2& v) const { glUniform2fv(Uniform(n), 1, glm::value_ptr(v)); }
void ShaderProgram::Set(const char* n, int v) const { glUniform1i(Uniform(n), v); }

}  // namespace engine
