#pragma once
#include "engine/render/detail/GlName.h"

#include <epoxy/gl.h>

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::detail {

// Vertex attribute slots shared by every built-in program and every mesh upload.
enum EVertexAttribute : GLuint { PositionAttribute = 0, NormalAttribute = 1, UvAttribute = 2, ColorAttribute = 3 };

// A linked vertex + fragment program with cached uniform locations.
class ShaderProgram {
public:
    // Null, with "ShaderProgram->Compile: <name>: <driver log>", when compiling or linking fails.
    // The sources carry no #version line: one is prefixed so the same text serves GLSL 3.30 core
    // and GLSL ES 3.00.
    static std::unique_ptr<ShaderProgram> Compile(std::string name, std::string_view vertexSource,
                                                  std::string_view fragmentSource);

    void Use() const;
    [[nodiscard]] const std::string& Name() const { return m_name; }

    void SetInt(std::string_view uniform, int value) const;
    void SetFloat(std::string_view uniform, float value) const;
    void SetVec3(std::string_view uniform, const glm::vec3& value) const;
    void SetVec4(std::string_view uniform, const glm::vec4& value) const;
    void SetMat3(std::string_view uniform, const glm::mat3& value) const;
    void SetMat4(std::string_view uniform, const glm::mat4& value) const;

private:
    ShaderProgram(std::string name, GlProgram program);
    [[nodiscard]] GLint Location(std::string_view uniform) const;

    std::string m_name;
    GlProgram m_program;
    mutable std::unordered_map<std::string, GLint> m_locations;
};

}  // namespace engine::detail
