#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/detail/DynamicQuadMesh.h"

#include <memory>
#include <vector>

class Texture2D;

// A ribbon left behind by its moving object: a point is laid wherever the object has moved at
// least `minVertexDistance` since the last one, and each point lasts `time` seconds of game time.
// Drawn as a strip facing the camera, `width` times the width curve wide and tinted by the colour
// gradient (both over 0 at the object to 1 at the oldest point), with a "Particle" material.
class Trail final : public Renderer {
public:
    struct Settings {
        float time = 0.5f;                // seconds a point lasts
        float width = 0.1f;               // world units
        float minVertexDistance = 0.01f;
        AnimationCurve widthCurve = AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);
        Gradient color;
        bool emitting = true;             // false lays no new points; the old ones still fade
    };

    Trail();

    [[nodiscard]] Settings& GetSettings() { return m_settings; }
    [[nodiscard]] const Settings& GetSettings() const { return m_settings; }

    void SetLook(std::shared_ptr<Texture2D> texture, bool additive);
    void Clear() { m_points.clear(); }
    [[nodiscard]] int GetPositionCount() const { return static_cast<int>(m_points.size()); }

    // One step: new point, expired points; the effects phase calls it.
    void Simulate(float deltaTime);

    [[nodiscard]] Bounds GetBounds() const override;
    void CollectDrawCalls(std::vector<engine::detail::DrawCall>& calls, const glm::mat4& view) override;

    void Awake() override;

private:
    struct Point {
        Vector3 position{0.f};
        double born = 0.0;   // game time
    };
    Settings m_settings;
    std::vector<Point> m_points;   // oldest first
    std::vector<Vector3> m_path;   // the drawn strip, head first
    engine::detail::DynamicQuadMesh m_quads;
};
