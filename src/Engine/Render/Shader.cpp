/*
 * Builds a GL program from two sources on the first Use and sets its uniforms by name. The
 * constructor only joins texts, so it needs no GL context, and a bad source shows up as an
 * exception from Use. Link lists the active uniforms once with their locations and types, and the
 * setters look names up in that list. They write to the program that is current, so Use must come
 * first.
 */
#include "Engine/Render/Shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Engine {
namespace {

// GLSL ES wants the version on the very first line, so this goes ahead of even the prelude.
constexpr std::string_view kHeading = "#version 300 es\nprecision highp float;\n";

using Message = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    Message log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // GL only marks an attached shader here, and frees it once it is detached.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
}

/// A linked program no longer needs its stages, which are large.
void DetachAll(GLuint program) {
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    for (const GLuint stage : stages)
        glDetachShader(program, stage);
}

}  // namespace

Shader::Shader(std::string_view vertex, std::string_view fragment, std::string_view prelude)
    : m_vertexSource(fmt::format("{}{}\n{}", kHeading, prelude, vertex)),
      m_fragmentSource(fmt::format("{}{}\n{}", kHeading, prelude, fragment)) {}

Shader::~Shader() {
    if (m_program != 0)
        glDeleteProgram(m_program);
}

void Shader::Use() {
    if (m_program == 0)
        Link();
    glUseProgram(m_program);
}

void Shader::Link() {
    m_program = glCreateProgram();
    Attach(m_program, GL_VERTEX_SHADER, m_vertexSource);
    Attach(m_program, GL_FRAGMENT_SHADER, m_fragmentSource);
    glLinkProgram(m_program);
    // Comes before the check, so that a failed link lets go of its stages too.
    DetachAll(m_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    Message text{};
    if (!linked) {
        glGetProgramInfoLog(m_program, text.size(), nullptr, text.data());
        throw std::runtime_error(fmt::format("A shader does not link: {}", text.data()));
    }
    GLint count = 0;
    glGetProgramiv(m_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_program, i, text.size(), nullptr, &size, &type, text.data());
        // GL lists an array under its first element, as in `name[0]`, so it has to be set by that
        // name.
        m_uniforms.push_back({text.data(), glGetUniformLocation(m_program, text.data()), type});
    }
}

const Shader::Uniform* Shader::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_uniforms, name, &Uniform::Name);
    return found != m_uniforms.end() ? &*found : nullptr;
}

void Shader::SetLeading(std::string_view name, const Vec4& value) const {
    const Uniform* uniform = Find(name);
    if (!uniform)
        return;
    // GL rejects a call that does not match the declared type, so the type picks it. The default
    // case serves samplers and integers: 3 arrives as 3.0 and goes out as 3.
    switch (uniform->Type) {
    case GL_FLOAT: return glUniform1fv(uniform->Location, 1, &value.x);
    case GL_FLOAT_VEC2: return glUniform2fv(uniform->Location, 1, &value.x);
    case GL_FLOAT_VEC3: return glUniform3fv(uniform->Location, 1, &value.x);
    case GL_FLOAT_VEC4: return glUniform4fv(uniform->Location, 1, &value.x);
    default: return glUniform1i(uniform->Location, static_cast<int>(value.x));
    }
}

void Shader::Set(std::string_view name, int value) const {
    SetLeading(name, Vec4(static_cast<float>(value)));
}
void Shader::Set(std::string_view name, float value) const {
    // The value fills all four components, so 0.5 given to a vec3 sets it to (0.5, 0.5, 0.5). The
    // vector overloads pad with zeros instead.
    SetLeading(name, Vec4(value));
}
void Shader::Set(std::string_view name, const Vec2& value) const {
    SetLeading(name, Vec4(value, 0.0f, 0.0f));
}
void Shader::Set(std::string_view name, const Vec3& value) const {
    SetLeading(name, Vec4(value, 0.0f));
}
void Shader::Set(std::string_view name, const Vec4& value) const {
    SetLeading(name, value);
}
void Shader::Set(std::string_view name, const Color& value) const {
    SetLeading(name, value.ToVec4());
}

void Shader::Set(std::string_view name, const Mat4& value) const {
    // glm stores a matrix column by column, as GL expects, so it is not transposed.
    if (const Uniform* uniform = Find(name))
        glUniformMatrix4fv(uniform->Location, 1, GL_FALSE, &value[0].x);
}

}  // namespace Engine
