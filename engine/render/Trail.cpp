/*
 * Draws a ribbon behind a moving object. Simulate drops old points and records new ones from the
 * object's position; CollectDrawCalls joins the object to those points, newest first, and builds a
 * strip of quads turned towards the camera. The strip depends on the view, so it is rebuilt for
 * each call.
 */
#include "engine/render/Trail.h"

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/ColorConversion.h"
#include "engine/render/detail/EffectsSystem.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

Trail::Trail() { SetLook(nullptr, false); }

void Trail::Awake()
{
    if (auto* effects = engine::detail::EffectsSystem::Find()) {
        effects->Add(*this);
    }
}

void Trail::SetLook(std::shared_ptr<Texture2D> texture, bool additive)
{
    auto material = std::make_shared<Material>("Particle", "Trail");
    material->SetMainTexture(std::move(texture));
    material->SetFloat("_Additive", additive ? 1.f : 0.f);
    SetSharedMaterial(std::move(material));
}

void Trail::Simulate(float /*deltaTime*/)
{
    const double now = Time::GetTime();
    // Expiry comes before the emitting check, so a trail that stops emitting still runs out. With
    // a time of 2, a point born at 10 goes once the clock passes 12.
    std::erase_if(m_points, [this, now](const Point& point) { return now - point.born > static_cast<double>(m_settings.time); });
    if (!m_settings.emitting) {
        return;
    }
    const Vector3 here = GetTransform().GetPosition();
    if (m_points.empty() || glm::distance(m_points.back().position, here) >= m_settings.minVertexDistance) {
        m_points.push_back(Point{here, now});
    }
}

Bounds Trail::GetBounds() const
{
    Vector3 low = GetTransform().GetPosition();
    Vector3 high = low;
    for (const Point& point : m_points) {
        low = glm::min(low, point.position);
        high = glm::max(high, point.position);
    }
    // Half the width is added on every side, as the ribbon reaches that far from its path while
    // the width curve stays within 1.
    return Bounds((low + high) * 0.5f, high - low + Vector3(m_settings.width));
}

void Trail::CollectDrawCalls(std::vector<engine::detail::DrawCall>& calls, const glm::mat4& view)
{
    Material* material = GetSharedMaterial().get();
    if (material == nullptr || m_points.empty()) {
        return;
    }
    // The strip runs from the object (the head) back through the points to the oldest.
    std::vector<Vector3>& path = m_path;  // kept between frames so a trail allocates nothing per draw
    path.assign(1, GetTransform().GetPosition());
    for (auto it = m_points.rbegin(); it != m_points.rend(); ++it) {
        // A repeated position would add a segment without length or direction.
        if (glm::distance(it->position, path.back()) > 0.f) {
            path.push_back(it->position);
        }
    }
    if (path.size() < 2) {
        return;
    }
    // The view matrix's third row is the camera's backward axis in world space.
    const glm::vec3 towardsViewer(view[0][2], view[1][2], view[2][2]);
    const auto side = [&](std::size_t i) {
        const std::size_t a = i == 0 ? 0 : i - 1;
        const std::size_t b = std::min(i + 1, path.size() - 1);
        const glm::vec3 across = glm::cross(path[b] - path[a], towardsViewer);
        const float length = glm::length(across);
        const float along = static_cast<float>(i) / static_cast<float>(path.size() - 1);
        const float halfWidth = m_settings.width * m_settings.widthCurve.Evaluate(along) * 0.5f;
        // A path running straight at the viewer has no sideways direction, so the ribbon narrows
        // to nothing there instead of dividing by zero.
        return length > 0.f ? across * (halfWidth / length) : glm::vec3(0.f);
    };
    const auto tint = [&](std::size_t i) {
        return engine::detail::ToVec4(m_settings.color.Evaluate(static_cast<float>(i) / static_cast<float>(path.size() - 1)));
    };
    m_quads.Clear();
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        // Neighbouring quads compute the same offset at their shared point, so the strip has no
        // gaps at bends.
        const glm::vec3 from = side(i);
        const glm::vec3 to = side(i + 1);
        const float u0 = static_cast<float>(i) / static_cast<float>(path.size() - 1);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(path.size() - 1);
        m_quads.AddQuad({path[i] - from, path[i] + from, path[i + 1] + to, path[i + 1] - to}, tint(i), tint(i + 1), u0, u1);
    }
    const engine::detail::GpuMesh* mesh = m_quads.Upload();
    if (mesh == nullptr) {
        return;
    }
    const float depth = -(view * glm::vec4(path.front(), 1.f)).z;
    // The vertices are already in world space, hence the identity matrix.
    calls.push_back(engine::detail::DrawCall{mesh, 0, material, glm::mat4(1.f), depth, m_quads.IndexCount()});
}
