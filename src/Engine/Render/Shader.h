#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A GLSL ES 3.00 program, compiled when first used. The version and precision lines are added to both sources.
class Shader {
public:
    /// `prelude` goes before both sources: the place for the #defines of a variant.
    Shader(std::string_view vertex, std::string_view fragment, std::string_view prelude = {});
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    /// Makes this the current program; throws if it does not compile.
    void Use();

    /// These set a uniform of the program in use, and do nothing if it has none of that name.
    void Set(std::string_view name, int value) const;
    void Set(std::string_view name, float value) const;
    void Set(std::string_view name, const Vec2& value) const;
    void Set(std::string_view name, const Vec3& value) const;
    void Set(std::string_view name, const Vec4& value) const;
    void Set(std::string_view name, const Color& value) const;
    void Set(std::string_view name, const Mat4& value) const;
    /// Fills a float, a vector of any length or a sampler from the leading components of `value`.
    void SetLeading(std::string_view name, const Vec4& value) const;

private:
    struct Uniform {
        std::string Name;
        int Location;
        unsigned Type;
    };

    void Link();
    const Uniform* Find(std::string_view name) const;

    std::string m_vertexSource;
    std::string m_fragmentSource;
    unsigned m_program = 0;
    std::vector<Uniform> m_uniforms;
};

}  // namespace Engine
