/*
 * Keeps filter and wrap settings on the CPU side and turns them into GL parameters the next time
 * ApplySamplerState finds the dirty flag set, so the setters need no GL context.
 */
#include "engine/render/Texture.h"

#include <epoxy/gl.h>

namespace {

GLint GlWrap(ETextureWrapMode mode)
{
    switch (mode) {
    case ETextureWrapMode::Repeat: return GL_REPEAT;
    case ETextureWrapMode::Clamp: return GL_CLAMP_TO_EDGE;
    case ETextureWrapMode::Mirror: return GL_MIRRORED_REPEAT;
    }
    return GL_REPEAT;
}

}  // namespace

void Texture::SetFilterMode(EFilterMode mode)
{
    m_filterMode = mode;
    m_samplerDirty = true;
}

void Texture::SetWrapMode(ETextureWrapMode mode)
{
    m_wrapMode = mode;
    m_samplerDirty = true;
}

void Texture::SetSize(int width, int height)
{
    m_width = width;
    m_height = height;
}

void Texture::ApplySamplerState(unsigned int texture, bool hasMipmaps)
{
    // When nothing changed the texture is not bound either, so callers cannot rely on this call
    // for binding.
    if (!m_samplerDirty) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    const bool point = m_filterMode == EFilterMode::Point;
    GLint minify = point ? GL_NEAREST : GL_LINEAR;
    // Mipmap filters need a mip chain; without one GL would treat the texture as incomplete.
    // Bilinear samples the nearest level, Trilinear blends two.
    if (hasMipmaps) {
        minify = point ? GL_NEAREST_MIPMAP_NEAREST
                       : (m_filterMode == EFilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GlWrap(m_wrapMode));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GlWrap(m_wrapMode));
    m_samplerDirty = false;
}
