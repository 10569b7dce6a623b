#pragma once
#include "engine/resources/Asset.h"

enum class EFilterMode { Point, Bilinear, Trilinear };
enum class ETextureWrapMode { Repeat, Clamp, Mirror };

// What materials, sprites and UI images refer to: a Texture2D (CPU pixels) or a RenderTexture
// (a camera target). Shared-owned; a destroyed texture draws as nothing.
class Texture : public Asset {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    [[nodiscard]] int GetWidth() const { return m_width; }
    [[nodiscard]] int GetHeight() const { return m_height; }
    [[nodiscard]] EFilterMode GetFilterMode() const { return m_filterMode; }
    void SetFilterMode(EFilterMode mode);
    [[nodiscard]] ETextureWrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(ETextureWrapMode mode);

    // The GL texture to sample, uploaded or created as needed; 0 when there is none (destroyed,
    // empty, or no render context). Internal to the renderer.
    [[nodiscard]] virtual unsigned int GpuTextureForDrawing() = 0;

protected:
    Texture(int width, int height) : m_width(width), m_height(height) {}
    Texture(Texture&&) noexcept = default;
    Texture& operator=(Texture&&) noexcept = default;
    void SetSize(int width, int height);
    // Applies the filter and wrap modes to the bound GL texture when they changed.
    void ApplySamplerState(unsigned int texture, bool hasMipmaps);
    void MarkSamplerStateDirty() { m_samplerDirty = true; }

private:
    int m_width = 0;
    int m_height = 0;
    EFilterMode m_filterMode = EFilterMode::Bilinear;
    ETextureWrapMode m_wrapMode = ETextureWrapMode::Repeat;
    bool m_samplerDirty = true;
};
