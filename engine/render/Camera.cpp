/*
 * Gives a camera its view and projection matrices, converts points between world, viewport and
 * screen through them, and draws the scene. The conversions and Render share the same matrix
 * getters, so a custom view or projection affects picking and drawing alike. Enabled cameras sit
 * in one shared list, which Main and GetAllCameras read. Render marks its camera as current, runs
 * the renderers' hooks, and only then collects draw calls and opens the target, because a hook may
 * change the scene or render another camera.
 */
#include "engine/render/Camera.h"

#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/detail/EnabledList.h"
#include "engine/render/detail/GlContext.h"
#include "engine/render/detail/ScreenSize.h"
#include "engine/render/detail/TargetPass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HookGuard.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace {

// A function-local static is built on first use, so the list exists whenever a camera first asks
// for it.
engine::detail::EnabledList<Camera>& Cameras()
{
    static engine::detail::EnabledList<Camera> cameras;
    return cameras;
}

// Not owned. Set and restored by CurrentCameraScope alone, so it is null while no camera renders.
Camera* g_current = nullptr;

float Sign(float value) { return value > 0.f ? 1.f : (value < 0.f ? -1.f : 0.f); }

// Mask 5 (binary 101) holds layers 0 and 2. A layer outside 0..31 is in no mask; the range test
// comes first because shifting by 32 or more is undefined, and the unsigned types keep layer 31
// well defined.
bool InMask(int mask, int layer)
{
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) & (1u << static_cast<unsigned>(layer))) != 0;
}

// Only the first light in the list counts. Without one, the light fields keep the defaults of
// FrameLighting and just the ambient colour is set.
engine::detail::FrameLighting SceneLighting()
{
    engine::detail::FrameLighting lighting;
    const Color ambient = RenderSettings::GetAmbientLight();
    lighting.ambient = glm::vec3(ambient.r, ambient.g, ambient.b);
    const auto lights = Light::GetLights();
    if (!lights.empty()) {
        const Light& light = *lights.front();
        const glm::vec3 forward = light.GetTransform().GetForward();
        // The shading wants the direction to the light, hence the minus. A zero forward cannot be
        // normalised, so the light then comes from straight above.
        lighting.towardsLight = glm::length(forward) > 0.f ? -glm::normalize(forward) : glm::vec3(0.f, 1.f, 0.f);
        lighting.lightColor = glm::vec3(light.GetColor().r, light.GetColor().g, light.GetColor().b) * light.GetIntensity();
    }
    return lighting;
}

struct Segment {
    glm::vec3 nearPoint;
    glm::vec3 farPoint;
};

// The near and far plane points of a viewport position, through an inverse projection (or
// inverse view-projection for world space).
Segment Unproject(const glm::mat4& inverse, const Vector3& viewport)
{
    // Viewport 0..1 becomes -1..1: 0.75 gives 0.5. Depths -1 and 1 are OpenGL's near and far
    // planes.
    const glm::vec2 ndc(viewport.x * 2.f - 1.f, viewport.y * 2.f - 1.f);
    const glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.f, 1.f);
    const glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.f, 1.f);
    // The division by w undoes the perspective; without it the points would be wrong for any
    // projection but a parallel one.
    return Segment{glm::vec3(nearPoint) / nearPoint.w, glm::vec3(farPoint) / farPoint.w};
}

// Restores the previous current camera however the render ends (a nested mirror render).
class CurrentCameraScope {
public:
    // The old pointer is saved in the initialiser, before the body overwrites it, so scopes nest
    // like a stack.
    explicit CurrentCameraScope(Camera& camera) : m_previous(g_current) { g_current = &camera; }
    ~CurrentCameraScope() { g_current = m_previous; }
    CurrentCameraScope(const CurrentCameraScope&) = delete;
    CurrentCameraScope& operator=(const CurrentCameraScope&) = delete;

private:
    Camera* m_previous;
};

}  // namespace

Vector2 Camera::TargetSize() const
{
    if (m_target) {
        return Vector2(static_cast<float>(m_target->GetWidth()), static_cast<float>(m_target->GetHeight()));
    }
    return Vector2(engine::detail::LogicalScreenSize());
}

// The rect is stored as fractions of the target: a width of 0.5 on a target 800 wide gives 400.
Rect Camera::GetPixelRect() const
{
    const Vector2 size = TargetSize();
    return Rect(m_rect.x * size.x, m_rect.y * size.y, m_rect.width * size.x, m_rect.height * size.y);
}

float Camera::GetAspect() const
{
    if (m_aspect) {
        return *m_aspect;
    }
    const Rect pixels = GetPixelRect();
    // An empty rect counts as square, which avoids a division by zero.
    return pixels.height > 0.f && pixels.width > 0.f ? pixels.width / pixels.height : 1.f;
}

Matrix4x4 Camera::GetWorldToCameraMatrix() const
{
    if (m_customView) {
        return *m_customView;
    }
    const Transform& transform = GetTransform();
    // Placement without scale: a scaled parent must not squash the view.
    const glm::mat4 placement = glm::translate(glm::mat4(1.f), transform.GetPosition()) * glm::mat4_cast(transform.GetRotation());
    // The z flip turns the engine's forward, local +z, into OpenGL's -z. A point at local z 5 gets
    // view z -5, and WorldToViewportPoint negates that back to a depth of 5.
    return glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f)) * glm::inverse(placement);
}

Matrix4x4 Camera::GetProjectionMatrix() const
{
    if (m_customProjection) {
        return *m_customProjection;
    }
    // The floors here and below keep the matrix finite and invertible when the aspect or plane
    // distances are zero or reversed; the far plane ends up beyond the near one.
    const float aspect = std::max(GetAspect(), 1e-6f);
    const float nearPlane = std::max(m_near, 1e-6f);
    const float farPlane = std::max(m_far, nearPlane + 1e-4f);
    if (m_orthographic) {
        // The size is half the height: size 5 at aspect 2 shows an area 20 wide and 10 high.
        const float halfHeight = m_orthographicSize;
        return glm::ortho(-halfHeight * aspect, halfHeight * aspect, -halfHeight, halfHeight, nearPlane, farPlane);
    }
    const float fov = glm::radians(std::clamp(m_fieldOfView, 1e-3f, 179.f));
    return glm::perspective(fov, aspect, nearPlane, farPlane);
}

// Replaces the near plane with `clipPlane`, given in camera space. Only the depth row changes, so
// points keep their place on screen. Mirrors use this to cut away what lies behind their surface.
Matrix4x4 Camera::CalculateObliqueMatrix(const Vector4& clipPlane) const
{
    glm::mat4 projection = GetProjectionMatrix();
    // The corner of the far plane that lies furthest along the clip plane's side, taken back to
    // camera space.
    const glm::vec4 corner = glm::inverse(projection) * glm::vec4(Sign(clipPlane.x), Sign(clipPlane.y), 1.f, 1.f);
    const float scale = glm::dot(clipPlane, corner);
    if (scale == 0.f) {
        return projection;   // the plane passes through the camera: no oblique plane exists
    }
    // The factor makes the dot product of c and the corner 2. The corner's w is 1, so its new
    // depth is 2 - 1 = 1 and it stays on the far plane, while points on the clip plane get depth
    // -w, the near limit.
    const glm::vec4 c = clipPlane * (2.f / scale);
    // The third row (elements 2, 6, 10, 14) becomes c minus the fourth row.
    for (int column = 0; column < 4; ++column) {
        projection[column][2] = c[column] - projection[column][3];
    }
    return projection;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const
{
    const glm::vec4 view = GetWorldToCameraMatrix() * glm::vec4(world, 1.f);
    const glm::vec4 clip = GetProjectionMatrix() * view;
    const float w = clip.w != 0.f ? clip.w : 1e-6f;
    // The z is the distance along the view axis in world units, not the clip depth, and
    // ViewportToWorldPoint expects just that.
    return Vector3((clip.x / w + 1.f) * 0.5f, (clip.y / w + 1.f) * 0.5f, -view.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const
{
    const Rect pixels = GetPixelRect();
    return Vector3(pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const
{
    const Rect pixels = GetPixelRect();
    // An empty rect divides by 1 instead of 0, so the result stays finite.
    const float width = pixels.width != 0.f ? pixels.width : 1.f;
    const float height = pixels.height != 0.f ? pixels.height : 1.f;
    return Vector3((screen.x - pixels.x) / width, (screen.y - pixels.y) / height, screen.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const
{
    // Unproject the near and far points of the pixel and walk to the requested depth, which works
    // for perspective, orthographic and custom projections alike.
    const Segment segment = Unproject(glm::inverse(GetProjectionMatrix()), viewport);
    const float span = segment.farPoint.z - segment.nearPoint.z;
    // View z is negative in front, hence -viewport.z. With the near point at -1, the far point at
    // -101 and a depth of 11, t is (-11 + 1) / -100 = 0.1. Depths outside the planes extrapolate
    // along the same line.
    const float t = span != 0.f ? (-viewport.z - segment.nearPoint.z) / span : 0.f;
    const glm::vec4 viewPoint(segment.nearPoint + (segment.farPoint - segment.nearPoint) * t, 1.f);
    return Vector3(glm::inverse(GetWorldToCameraMatrix()) * viewPoint);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(const Vector2& viewport) const
{
    const Segment segment = Unproject(glm::inverse(ViewProjection()), Vector3(viewport, 0.f));
    const glm::vec3 direction = segment.farPoint - segment.nearPoint;
    const float length = glm::length(direction);
    // The ray starts on the near plane, not at the camera's position, so distances along it are
    // measured from there.
    return Ray{segment.nearPoint, length > 0.f ? direction / length : GetTransform().GetForward()};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const
{
    const Vector3 viewport = ScreenToViewportPoint(Vector3(screen, 0.f));
    return ViewportPointToRay(Vector2(viewport));
}

void Camera::Render()
{
    RenderDevice* device = RenderDevice::Current();
    if (device == nullptr) {
        static bool warned = false;
        if (!warned) {
            Log::Warning("Camera->Render: rendering is off, nothing is drawn");
            warned = true;
        }
        return;
    }
    CurrentCameraScope scope(*this);
    // Handles rather than pointers, because a hook below may destroy a renderer. Gathering them
    // first also means that no hook runs while the renderer list is being walked.
    std::vector<Handle<Renderer>> visible;
    for (Renderer* renderer : Renderer::GetRenderers()) {
        if (InMask(m_cullingMask, renderer->GetGameObject().GetLayer())) {
            visible.emplace_back(renderer);
        }
    }
    for (const Handle<Renderer>& renderer : visible) {
        if (!renderer) {
            continue;
        }
        // Copied for the same reason: a hook may add or remove components of the very object being
        // visited.
        std::vector<Handle<Component>> components;
        for (const auto& component : renderer->GetGameObject().Components()) {
            components.emplace_back(component.get());
        }
        for (const Handle<Component>& component : components) {
            if (Component* c = component.Get()) {
                engine::detail::CallHook(*c, "OnWillRenderObject", [c, this] { c->OnWillRenderObject(*this); });
            }
        }
    }
    // Read after the hooks, so a camera moved by one of them draws from its new place.
    const glm::mat4 view = GetWorldToCameraMatrix();
    std::vector<engine::detail::DrawCall> calls;
    for (const Handle<Renderer>& renderer : visible) {
        // Checked again, since a hook may have destroyed or disabled the renderer after it was
        // gathered.
        if (renderer && renderer->IsActiveAndEnabled()) {
            renderer->CollectDrawCalls(calls, view);
        }
    }
    RenderTexture& target = m_target ? *m_target : *device->GetScreenTarget();
    // SolidColor clears colour and depth, Nothing clears neither, and any other flag clears depth
    // alone.
    const bool clearColor = m_clearFlags == ECameraClearFlags::SolidColor;
    const bool clearDepth = m_clearFlags != ECameraClearFlags::Nothing;
    // Opened only after the hooks, as a nested render in one of them opens a target of its own.
    if (!engine::detail::BeginTargetPass(*device, target, GetPixelRect(), clearColor, clearDepth, m_background)) {
        return;
    }
    engine::detail::DrawCalls(*device, calls, GetProjectionMatrix() * view, SceneLighting(), clearDepth);
    engine::detail::CheckGlErrors("Camera");
}

// With several tagged cameras, the first in the list of enabled ones wins; a disabled camera is
// not found.
Camera* Camera::Main()
{
    for (Camera* camera : Cameras().Live()) {
        if (camera->GetGameObject().CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

Camera* Camera::Current() { return g_current; }

std::vector<Camera*> Camera::GetAllCameras()
{
    std::vector<Camera*> cameras = Cameras().Live();
    // Lower depths come first. The stable sort keeps cameras of equal depth in list order, so
    // their order does not change from call to call.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->GetDepth() < b->GetDepth(); });
    return cameras;
}

void Camera::OnEnable() { Cameras().Add(*this); }

void Camera::OnDisable() { Cameras().Remove(*this); }
