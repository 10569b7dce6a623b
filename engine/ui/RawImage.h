/*
 * Pairs a texture with the region of it to show; Graphic's default part combines the quad and the
 * texture when drawing.
 */
#pragma once
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

// A texture (a photo, a camera's render texture) drawn over the element's rectangle.
class RawImage final : public Graphic {
public:
    [[nodiscard]] const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }
    [[nodiscard]] const Rect& GetUvRect() const { return m_uvRect; }
    // Stored as given, without limiting it to 0..1.
    void SetUvRect(const Rect& uv) { m_uvRect = uv; }

    void PopulateMesh(UiMesh& mesh) const override;
    [[nodiscard]] std::shared_ptr<Texture> GetMainTexture() const override { return m_texture; }

private:
    std::shared_ptr<Texture> m_texture;
    // The whole texture by default.
    Rect m_uvRect{0.f, 0.f, 1.f, 1.f};
};
