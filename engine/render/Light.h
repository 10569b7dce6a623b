#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <vector>

// A directional light shining along its transform's forward axis. Lit materials take the first
// enabled light (in creation order) plus the ambient colour.
class Light final : public Component {
public:
    [[nodiscard]] const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    [[nodiscard]] float GetIntensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    // The enabled lights on active objects, in creation order.
    [[nodiscard]] static std::vector<Light*> GetLights();

    void OnEnable() override;
    void OnDisable() override;

private:
    Color m_color{1.f, 0.96f, 0.9f, 1.f};
    float m_intensity = 1.f;
};
