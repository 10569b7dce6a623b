/*
 * Turns an image's settings into triangles. Frame converts the sprite's pixel measures to
 * interface units, and PopulateMesh hands the result to the geometry function for the current
 * image type. SetNativeSize uses the same conversion, so the native size agrees with the size the
 * drawing code works from.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

#include <algorithm>

namespace {
// Interface units per sprite pixel at a sprite's own density.
constexpr float ReferencePixelsPerUnit = 100.f;

float UnitsPerPixel(const Sprite& sprite)
{
    // A sprite with 50 pixels per unit gives 2 interface units per pixel; a density of zero or
    // less falls back to 1.
    return sprite.GetPixelsPerUnit() > 0.f ? ReferencePixelsPerUnit / sprite.GetPixelsPerUnit() : 1.f;
}
}  // namespace

void Image::SetFillAmount(float amount) { m_fillAmount = std::clamp(amount, 0.f, 1.f); }

engine::detail::SpriteFrame Image::Frame() const
{
    // Without a sprite the defaults remain: full texture coordinates, zero size and zero borders.
    engine::detail::SpriteFrame frame;
    if (m_sprite) {
        const float scale = UnitsPerPixel(*m_sprite);
        frame.uv = m_sprite->GetUvRect();
        frame.size = m_sprite->GetRect().Size() * scale;
        frame.border = m_sprite->GetBorder() * scale;
    }
    return frame;
}

void Image::SetNativeSize()
{
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || !m_sprite) {
        return;
    }
    // The size delta equals the rectangle's size only once the anchors coincide on both axes, so
    // this must come first.
    rect->SetAnchors(rect->GetAnchorMin(), rect->GetAnchorMin());
    rect->SetSizeDelta(Frame().size);
}

void Image::PopulateMesh(UiMesh& mesh) const
{
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    const engine::detail::SpriteFrame frame = Frame();
    switch (m_type) {
    case EImageType::Simple:
        engine::detail::AddSimpleImage(mesh, rect->GetRect(), frame, GetColor(), m_preserveAspect && m_sprite,
                                       rect->GetPivot());
        return;
    case EImageType::Sliced:
        engine::detail::AddSlicedImage(mesh, rect->GetRect(), frame, GetColor());
        return;
    case EImageType::Filled:
        engine::detail::AddFilledImage(mesh, rect->GetRect(), frame, GetColor(), m_fillMethod, m_fillOrigin,
                                       m_fillAmount, m_fillClockwise);
        return;
    }
}

std::shared_ptr<Texture> Image::GetMainTexture() const
{
    // Null without a sprite, which leaves the part in plain colour.
    return m_sprite ? std::shared_ptr<Texture>(m_sprite->GetTexture()) : nullptr;
}
