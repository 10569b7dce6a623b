/*
 * Draws the scene as seen in a mirror into a texture and hands it to the mirror's materials. When
 * a camera is about to draw the mirror, OnWillRenderObject checks that rendering is allowed, gets
 * the texture and a reflection camera kept for that viewer, copies the viewer's settings and
 * renders the mirrored view. Textures and cameras are made on demand and dropped in OnDisable, so
 * a mirror enabled again builds them anew. Pausing the application stops the rendering until a few
 * frames after the resume.
 */
#include "dancer/Mirror.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <string>

namespace {
constexpr int ReflectionDepthBits = 16;
constexpr int MirrorLayer = 4;   // the mirror's own layer: never part of a reflection
constexpr int ResumeFrames = 3;

// Sets the flag for the scope of one reflection render, however it ends.
class InsideRenderingScope {
public:
    explicit InsideRenderingScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~InsideRenderingScope() { m_flag = false; }
    InsideRenderingScope(const InsideRenderingScope&) = delete;
    InsideRenderingScope& operator=(const InsideRenderingScope&) = delete;

private:
    bool& m_flag;
};
}  // namespace

namespace Vantel {

// The plane is (normal, d) with a normal of length 1; any other length would scale the result. For
// the plane y = 1, which is (0, 1, 0, -1), a point at y = 3 goes to -3 + 2 = -1, as far below the
// plane as it was above.
Matrix4x4 Mirror::CalculateReflectionMatrix(const Vector4& plane)
{
    const float a = plane.x, b = plane.y, c = plane.z, d = plane.w;
    Matrix4x4 m(1.f);   // m[column][row]
    m[0] = Vector4(1.f - 2.f * a * a, -2.f * a * b, -2.f * a * c, 0.f);
    m[1] = Vector4(-2.f * a * b, 1.f - 2.f * b * b, -2.f * b * c, 0.f);
    m[2] = Vector4(-2.f * a * c, -2.f * b * c, 1.f - 2.f * c * c, 0.f);
    m[3] = Vector4(-2.f * a * d, -2.f * b * d, -2.f * c * d, 1.f);
    return m;
}

// The normal is transformed with w = 0 so that the camera's translation doesn't touch it, while
// the point uses w = 1. The last component is chosen so that the offset point lies exactly on the
// returned plane.
Vector4 Mirror::CameraSpacePlane(const Matrix4x4& worldToCamera, const Vector3& position, const Vector3& normal, float sideSign,
                                 float clipOffset)
{
    const Vector3 offsetPosition = position + normal * clipOffset;
    const Vector3 cameraPosition(worldToCamera * Vector4(offsetPosition, 1.f));
    const Vector3 cameraNormal = glm::normalize(Vector3(worldToCamera * Vector4(normal, 0.f))) * sideSign;
    return Vector4(cameraNormal, -glm::dot(cameraPosition, cameraNormal));
}

Camera* Mirror::GetReflectionCamera(const Camera& viewer) const
{
    const auto found = m_ReflectionCameras.find(viewer.GetInstanceID());
    return found != m_ReflectionCameras.end() ? found->second.Get() : nullptr;
}

bool Mirror::CanRender()
{
    // The inside-rendering flag stops a reflection render from starting another one through this
    // same path.
    if (m_IsRenderPaused || m_IsRenderResuming || !IsActiveAndEnabled() || s_InsideRendering) {
        return false;
    }
    if (!m_MirrorRenderer) {
        m_MirrorRenderer = Handle<Renderer>(GetComponent<Renderer>());
    }
    const Renderer* renderer = m_MirrorRenderer.Get();
    if (renderer == nullptr || !renderer->IsEnabled()) {
        return false;
    }
    // The list is fetched only while empty, so materials swapped on the renderer later aren't
    // picked up here.
    if (mirrorShareMaterial.empty()) {
        mirrorShareMaterial = renderer->GetSharedMaterials();
    }
    return !mirrorShareMaterial.empty() && mirrorShareMaterial.front() != nullptr;
}

void Mirror::OnWillRenderObject(Camera& current)
{
    if (!CanRender()) {
        return;
    }
    InsideRenderingScope inside(s_InsideRendering);
    Camera* reflectionCamera = nullptr;
    // This fills in the camera pointer on both of its paths, which is why it can be dereferenced
    // below without a check.
    CreateMirrorObjects(current, reflectionCamera);
    // The light count is a quality setting outside the mirror, so it is saved here and put back
    // after the reflection is drawn.
    const int oldPixelLightCount = Quality::GetPixelLightCount();
    if (m_DisablePixelLights) {
        Quality::SetPixelLightCount(0);
    }
    UpdateCameraModes(current, *reflectionCamera);
    RenderReflection(current, *reflectionCamera);
    for (const std::shared_ptr<Material>& material : mirrorShareMaterial) {
        if (material != nullptr && material->HasProperty("_Ref")) {
            material->SetTexture("_Ref", m_ReflectionTexture);
        }
    }
    if (m_DisablePixelLights) {
        Quality::SetPixelLightCount(oldPixelLightCount);
    }
}

void Mirror::RenderReflection(Camera& current, Camera& reflectionCamera)
{
    const Transform& mirror = GetTransform();
    const Vector3 position = mirror.GetPosition();
    const Vector3 viewerPosition = current.GetTransform().GetPosition();
    // A flat mirror reflects about its own up axis. Otherwise the normal runs from the viewer to
    // the mirror, so the plane always faces the viewer and turns as the viewer moves.
    const Vector3 normal = m_IsFlatMirror ? mirror.GetUp() : glm::normalize(position - viewerPosition);

    // The plane equation is dot(normal, p) + d = 0; subtracting the offset moves the plane along
    // the normal by that amount, matching the shift CameraSpacePlane applies.
    const Vector4 plane(normal, -glm::dot(normal, position) - m_ClipPlaneOffset);
    const Matrix4x4 reflection = CalculateReflectionMatrix(plane);
    // The reflection stands on the right, so world points are mirrored first and then seen through
    // the viewer's own view.
    reflectionCamera.SetWorldToCameraMatrix(current.GetWorldToCameraMatrix() * reflection);
    // The clip plane has to be in the reflection camera's space, so its view matrix must be set
    // first. The oblique projection then uses the mirror plane as the near plane, which keeps
    // things behind the mirror out of the picture.
    const Vector4 clipPlane = CameraSpacePlane(reflectionCamera.GetWorldToCameraMatrix(), position, normal, 1.f, m_ClipPlaneOffset);
    reflectionCamera.SetProjectionMatrix(current.CalculateObliqueMatrix(clipPlane));
    // Clearing bit 4 removes the mirror's layer even when m_ReflectLayers includes it.
    reflectionCamera.SetCullingMask(~(1 << MirrorLayer) & m_ReflectLayers);
    reflectionCamera.SetTargetTexture(m_ReflectionTexture);

    // The reflection turns every triangle's winding over.
    const bool oldInvert = RenderState::GetInvertCulling();
    RenderState::SetInvertCulling(true);
    Transform& placement = reflectionCamera.GetTransform();
    placement.SetPosition(Vector3(reflection * Vector4(viewerPosition, 1.f)));
    const Vector3 euler = current.GetTransform().GetEulerAngles();
    placement.SetEulerAngles(Vector3(0.f, euler.y, euler.z));
    reflectionCamera.Render();
    placement.SetPosition(viewerPosition);
    RenderState::SetInvertCulling(oldInvert);
}

void Mirror::CreateMirrorObjects(const Camera& current, Camera*& reflectionCamera)
{
    // A changed m_TextureSize takes effect on the next render: the old texture is released and a
    // new square one made.
    if (!m_ReflectionTexture || m_OldReflectionTextureSize != m_TextureSize) {
        if (m_ReflectionTexture) {
            m_ReflectionTexture->Release();
        }
        m_ReflectionTexture = std::make_shared<RenderTexture>(m_TextureSize, m_TextureSize, ReflectionDepthBits);
        m_ReflectionTexture->SetName("__MirrorReflection" + std::to_string(GetInstanceID()));
        m_OldReflectionTextureSize = m_TextureSize;
    }
    // Each viewer has its own camera, found by instance ID. An entry whose handle no longer gives
    // a camera is overwritten below.
    reflectionCamera = GetReflectionCamera(current);
    if (reflectionCamera != nullptr) {
        return;
    }
    GameObject& object = GameObject::Create("Mirror Refl Camera id" + std::to_string(GetInstanceID()) + " for " +
                                            std::to_string(current.GetInstanceID()));
    Camera& made = object.AddComponent<Camera>();
    made.SetEnabled(false);   // renders only when the mirror asks
    object.GetTransform().SetPosition(GetTransform().GetPosition());
    object.GetTransform().SetRotation(GetTransform().GetRotation());
    m_ReflectionCameras[current.GetInstanceID()] = Handle<Camera>(&made);
    reflectionCamera = &made;
}

// The copy runs before every reflection, so changes to the viewer's lens or background show up in
// the mirror without further calls.
void Mirror::UpdateCameraModes(const Camera& source, Camera& destination) const
{
    destination.SetClearFlags(source.GetClearFlags());
    destination.SetBackgroundColor(source.GetBackgroundColor());
    destination.SetFarClipPlane(source.GetFarClipPlane());
    destination.SetNearClipPlane(source.GetNearClipPlane());
    destination.SetOrthographic(source.IsOrthographic());
    destination.SetFieldOfView(source.GetFieldOfView());
    destination.SetAspect(source.GetAspect());
    destination.SetOrthographicSize(source.GetOrthographicSize());
}

void Mirror::OnDisable()
{
    if (m_ReflectionTexture) {
        m_ReflectionTexture->Release();
        m_ReflectionTexture.reset();
    }
    m_OldReflectionTextureSize = 0;
    for (auto& [viewer, camera] : m_ReflectionCameras) {
        // A reflection camera may already be gone by now, so only those still reachable through
        // their handle are destroyed.
        if (Camera* reflection = camera.Get()) {
            Object::Destroy(reflection->GetGameObject());
        }
    }
    m_ReflectionCameras.clear();
}

void Mirror::OnApplicationPause(bool paused)
{
    m_IsRenderPaused = paused;
    if (paused) {
        m_IsRenderResuming = false;
        return;
    }
    // The pause flag is already down here, so this second flag is what keeps CanRender false until
    // the routine has waited three frame ends.
    m_IsRenderResuming = true;
    StartRoutine(ClearResumingAfterFrames());
}

// The first frames after a resume may draw before the GPU state is back; the mirror waits them out.
Routine Mirror::ClearResumingAfterFrames()
{
    for (int frame = 0; frame < ResumeFrames; ++frame) {
        co_await WaitEndOfFrame();
    }
    if (!m_IsRenderPaused) {
        m_IsRenderResuming = false;
    }
}

}  // namespace Vantel
