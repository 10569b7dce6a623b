#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"

#include <memory>

class Sprite;

// A sprite drawn over the element's rectangle: whole (optionally keeping its proportions), in nine
// slices, or partly uncovered by a fill amount. Without a sprite it draws its colour.
class Image : public Graphic {
public:
    [[nodiscard]] const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    [[nodiscard]] EImageType GetType() const { return m_type; }
    void SetType(EImageType type) { m_type = type; }
    [[nodiscard]] EFillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(EFillMethod method) { m_fillMethod = method; }
    [[nodiscard]] int GetFillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    [[nodiscard]] float GetFillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);  // clamped to 0..1
    [[nodiscard]] bool GetFillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }
    [[nodiscard]] bool GetPreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }

    // The rectangle takes the sprite's size in interface units (sprite pixels at 100 pixels per
    // unit); its anchors close onto their minimum first.
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh) const override;
    [[nodiscard]] std::shared_ptr<Texture> GetMainTexture() const override;

private:
    [[nodiscard]] engine::detail::SpriteFrame Frame() const;

    std::shared_ptr<Sprite> m_sprite;
    EImageType m_type = EImageType::Simple;
    EFillMethod m_fillMethod = EFillMethod::Radial360;
    int m_fillOrigin = 0;
    float m_fillAmount = 1.f;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
};
