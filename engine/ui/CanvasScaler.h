#pragma once
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

// Scales a root canvas with the screen: the reference resolution is the layout's design size,
// and `matchWidthOrHeight` blends (in log space) between fitting its width (0) and its height (1).
class CanvasScaler final : public Component {
public:
    [[nodiscard]] Vector2 GetReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    [[nodiscard]] float GetMatchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match);

    [[nodiscard]] float ComputeScaleFactor() const;

    void OnEnable() override { Refit(); }

private:
    void Refit();

    Vector2 m_referenceResolution{720.f, 1280.f};
    float m_match = 0.f;
};
