#pragma once
#include "engine/render/RenderTexture.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <vector>

enum class ECameraClearFlags { SolidColor, Depth, Nothing };

// A view of the scene. The camera looks along its transform's forward axis; its view space is
// right-handed looking down -Z (view = scale(1, 1, -1) * inverse(camera placement)) and its
// projection is OpenGL's (clip z in [-w, w]). Screen and viewport points have their origin at the
// bottom left of the camera's target (its render texture, else the logical screen); screen points
// carry in z the distance in front of the camera.
// All conversions are plain maths and work with rendering off.
class Camera final : public Component {
public:
    [[nodiscard]] float GetFieldOfView() const { return m_fieldOfView; }   // vertical, degrees
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    [[nodiscard]] float GetNearClipPlane() const { return m_near; }
    void SetNearClipPlane(float distance) { m_near = distance; }
    [[nodiscard]] float GetFarClipPlane() const { return m_far; }
    void SetFarClipPlane(float distance) { m_far = distance; }
    [[nodiscard]] bool IsOrthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    [[nodiscard]] float GetOrthographicSize() const { return m_orthographicSize; }   // half the view height
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    // Width over height; from the pixel rectangle unless set.
    [[nodiscard]] float GetAspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }
    void ResetAspect() { m_aspect.reset(); }
    // The normalised viewport within the target; (0, 0, 1, 1) is all of it. Not clamped, so a
    // shaken origin shifts the picture.
    [[nodiscard]] const Rect& GetRect() const { return m_rect; }
    void SetRect(const Rect& rect) { m_rect = rect; }
    [[nodiscard]] Rect GetPixelRect() const;
    [[nodiscard]] float GetDepth() const { return m_depth; }   // lower draws first
    void SetDepth(float depth) { m_depth = depth; }
    [[nodiscard]] int GetCullingMask() const { return m_cullingMask; }   // bit per layer
    void SetCullingMask(int mask) { m_cullingMask = mask; }
    [[nodiscard]] ECameraClearFlags GetClearFlags() const { return m_clearFlags; }
    void SetClearFlags(ECameraClearFlags flags) { m_clearFlags = flags; }
    [[nodiscard]] const Color& GetBackgroundColor() const { return m_background; }
    void SetBackgroundColor(const Color& color) { m_background = color; }
    [[nodiscard]] const std::shared_ptr<RenderTexture>& GetTargetTexture() const { return m_target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { m_target = std::move(target); }

    // The view and projection; custom ones stay until reset.
    [[nodiscard]] Matrix4x4 GetWorldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& matrix) { m_customView = matrix; }
    void ResetWorldToCameraMatrix() { m_customView.reset(); }
    [[nodiscard]] Matrix4x4 GetProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix) { m_customProjection = matrix; }
    void ResetProjectionMatrix() { m_customProjection.reset(); }
    // The projection with its near plane replaced by clipPlane (a plane in view space: points p
    // with dot(plane.xyz, p) + plane.w >= 0 are kept), for a planar mirror.
    [[nodiscard]] Matrix4x4 CalculateObliqueMatrix(const Vector4& clipPlane) const;

    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 WorldToViewportPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point; direction normalised.
    [[nodiscard]] Ray ScreenPointToRay(const Vector2& screen) const;
    [[nodiscard]] Ray ViewportPointToRay(const Vector2& viewport) const;

    // Draws the scene now into the target. The frame's render step also calls it for every
    // enabled camera. With rendering off it draws nothing.
    void Render();

    // The first enabled camera tagged "MainCamera", or null.
    [[nodiscard]] static Camera* Main();
    // The camera rendering right now (inside OnWillRenderObject), or null.
    [[nodiscard]] static Camera* Current();
    // Enabled cameras on active objects, by depth, then creation order.
    [[nodiscard]] static std::vector<Camera*> GetAllCameras();

    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] Vector2 TargetSize() const;
    [[nodiscard]] glm::mat4 ViewProjection() const { return GetProjectionMatrix() * GetWorldToCameraMatrix(); }

    float m_fieldOfView = 60.f;
    float m_near = 0.3f;
    float m_far = 1000.f;
    bool m_orthographic = false;
    float m_orthographicSize = 5.f;
    std::optional<float> m_aspect;
    Rect m_rect{0.f, 0.f, 1.f, 1.f};
    float m_depth = 0.f;
    int m_cullingMask = -1;
    ECameraClearFlags m_clearFlags = ECameraClearFlags::SolidColor;
    Color m_background{0.19f, 0.3f, 0.47f, 1.f};
    std::shared_ptr<RenderTexture> m_target;
    std::optional<glm::mat4> m_customView;
    std::optional<glm::mat4> m_customProjection;
};
