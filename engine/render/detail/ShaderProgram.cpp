/*
 * Compiles two GLSL stages, links them and wraps the program with setters that look uniforms up by
 * name. Compile gives a ShaderProgram only after both stages and the link succeed, so an instance
 * holds a linked program. The setters write to whichever program is current in GL, so Use must be
 * called before them. Locations are asked of the driver once per name and then kept in
 * m_locations. A current GL context is needed throughout.
 */
#include "engine/render/detail/ShaderProgram.h"

#include "engine/core/Log.h"

#include <glm/gtc/type_ptr.hpp>

#include <vector>

namespace engine::detail {
namespace {

// Put before the source text because GLSL requires #version ahead of any other statement.
constexpr std::string_view VersionLine = "#version 330 core\n";

std::string InfoLog(GLuint object, bool isProgram)
{
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char is allocated, so an empty log still reads as a terminated string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

GlShader CompileStage(GLenum stage, std::string_view source, const std::string& name)
{
    GlShader shader(glCreateShader(stage));
    // The joined copy also supplies the terminating zero that glShaderSource needs when no lengths
    // are passed; a string_view does not promise one.
    const std::string text = std::string(VersionLine) + std::string(source);
    const char* pointer = text.c_str();
    glShaderSource(shader.Get(), 1, &pointer, nullptr);
    glCompileShader(shader.Get());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.Get(), GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("ShaderProgram->Compile: " + name + (stage == GL_VERTEX_SHADER ? " vertex: " : " fragment: ") +
                   InfoLog(shader.Get(), false));
        return GlShader();
    }
    return shader;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Compile(std::string name, std::string_view vertexSource,
                                                      std::string_view fragmentSource)
{
    const GlShader vertex = CompileStage(GL_VERTEX_SHADER, vertexSource, name);
    const GlShader fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, name);
    // Tested after both stages have been compiled, so errors in both are logged in one run.
    if (!vertex.IsLive() || !fragment.IsLive()) {
        return nullptr;
    }
    GlProgram program(glCreateProgram());
    glAttachShader(program.Get(), vertex.Get());
    glAttachShader(program.Get(), fragment.Get());
    // Attribute bindings take effect at link time, so they must come before glLinkProgram. Fixed
    // slots let one vertex layout serve different programs.
    glBindAttribLocation(program.Get(), PositionAttribute, "a_position");
    glBindAttribLocation(program.Get(), NormalAttribute, "a_normal");
    glBindAttribLocation(program.Get(), UvAttribute, "a_uv");
    glBindAttribLocation(program.Get(), ColorAttribute, "a_color");
    glLinkProgram(program.Get());
    GLint ok = GL_FALSE;
    glGetProgramiv(program.Get(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("ShaderProgram->Compile: " + name + " link: " + InfoLog(program.Get(), true));
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(std::move(name), std::move(program)));
}

ShaderProgram::ShaderProgram(std::string name, GlProgram program) : m_name(std::move(name)), m_program(std::move(program)) {}

void ShaderProgram::Use() const { glUseProgram(m_program.Get()); }

// Const for the setters' sake; only the mutable cache changes.
GLint ShaderProgram::Location(std::string_view uniform) const
{
    const std::string key(uniform);
    const auto found = m_locations.find(key);
    if (found != m_locations.end()) {
        return found->second;
    }
    // A name the program does not use gives -1, which is cached too; glUniform calls ignore that
    // location, so setting such a uniform has no effect.
    const GLint location = glGetUniformLocation(m_program.Get(), key.c_str());
    m_locations.emplace(key, location);
    return location;
}

void ShaderProgram::SetInt(std::string_view uniform, int value) const { glUniform1i(Location(uniform), value); }
void ShaderProgram::SetFloat(std::string_view uniform, float value) const { glUniform1f(Location(uniform), value); }
void ShaderProgram::SetVec3(std::string_view uniform, const glm::vec3& value) const
{
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::SetVec4(std::string_view uniform, const glm::vec4& value) const
{
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::SetMat3(std::string_view uniform, const glm::mat3& value) const
{
    // GL_FALSE means no transposing: glm stores matrices by column, as GL expects.
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::SetMat4(std::string_view uniform, const glm::mat4& value) const
{
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine::detail
