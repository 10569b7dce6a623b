#pragma once
#include "engine/render/detail/GlContext.h"

#include <cstdint>
#include <utility>

namespace engine::detail {

// An owned OpenGL object name. It is deleted only while the context that made it is still the
// live one; after that context is gone the name is simply forgotten (the driver freed it).
template<void (*Delete)(unsigned int)>
class GlName {
public:
    GlName() = default;
    explicit GlName(unsigned int name) : m_name(name), m_generation(GlContext::CurrentGeneration()) {}
    ~GlName() { Reset(); }
    GlName(GlName&& other) noexcept
        : m_name(std::exchange(other.m_name, 0u)), m_generation(std::exchange(other.m_generation, 0u)) {}
    GlName& operator=(GlName&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_name = std::exchange(other.m_name, 0u);
            m_generation = std::exchange(other.m_generation, 0u);
        }
        return *this;
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    // Zero when empty or when its context has gone.
    [[nodiscard]] unsigned int Get() const { return IsLive() ? m_name : 0u; }
    [[nodiscard]] bool IsLive() const { return m_name != 0 && m_generation == GlContext::CurrentGeneration(); }
    void Reset()
    {
        if (IsLive()) {
            Delete(m_name);
        }
        m_name = 0;
        m_generation = 0;
    }

private:
    unsigned int m_name = 0;
    std::uint64_t m_generation = 0;
};

void DeleteGlBuffer(unsigned int name);
void DeleteGlVertexArray(unsigned int name);
void DeleteGlTexture(unsigned int name);
void DeleteGlFramebuffer(unsigned int name);
void DeleteGlRenderbuffer(unsigned int name);
void DeleteGlProgram(unsigned int name);
void DeleteGlShader(unsigned int name);

using GlBuffer = GlName<&DeleteGlBuffer>;
using GlVertexArray = GlName<&DeleteGlVertexArray>;
using GlTexture = GlName<&DeleteGlTexture>;
using GlFramebuffer = GlName<&DeleteGlFramebuffer>;
using GlRenderbuffer = GlName<&DeleteGlRenderbuffer>;
using GlProgram = GlName<&DeleteGlProgram>;
using GlShader = GlName<&DeleteGlShader>;

GlBuffer MakeGlBuffer();
GlVertexArray MakeGlVertexArray();
GlTexture MakeGlTexture();
GlFramebuffer MakeGlFramebuffer();
GlRenderbuffer MakeGlRenderbuffer();

}  // namespace engine::detail
