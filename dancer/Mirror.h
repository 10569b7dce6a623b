#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class Camera;
class Material;
class Renderer;
class RenderTexture;

namespace Vantel {

// A planar mirror on an environment object: whenever a camera is about to draw the mirror, a
// hidden camera of its own renders the scene reflected in the mirror's plane (an oblique near
// plane cuts away what is behind the glass) into a texture, which every material of the mirror
// with a "_Ref" texture shows.
class Mirror : public Component {
public:
    void OnWillRenderObject(Camera& current) override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    // The reflection about the plane (a, b, c, d) of points p with dot(abc, p) + d = 0.
    [[nodiscard]] static Matrix4x4 CalculateReflectionMatrix(const Vector4& plane);
    // The plane through `position` with `normal`, moved by clipOffset along the normal, in the
    // camera space of `worldToCamera`; sideSign -1 turns it round.
    [[nodiscard]] static Vector4 CameraSpacePlane(const Matrix4x4& worldToCamera, const Vector3& position, const Vector3& normal,
                                                  float sideSign, float clipOffset);

    [[nodiscard]] const std::shared_ptr<RenderTexture>& GetReflectionTexture() const { return m_ReflectionTexture; }
    // The hidden camera that renders the reflection for `viewer`, once it has rendered.
    [[nodiscard]] Camera* GetReflectionCamera(const Camera& viewer) const;
    [[nodiscard]] static bool IsInsideRendering() { return s_InsideRendering; }

    bool m_DisablePixelLights = true;
    int m_TextureSize = 256;
    float m_ClipPlaneOffset = 0.07f;
    bool m_IsFlatMirror = true;
    int m_ReflectLayers = -1;

private:
    [[nodiscard]] bool CanRender();
    void CreateMirrorObjects(const Camera& current, Camera*& reflectionCamera);
    void UpdateCameraModes(const Camera& source, Camera& destination) const;
    void RenderReflection(Camera& current, Camera& reflectionCamera);
    Routine ClearResumingAfterFrames();

    static inline bool s_InsideRendering = false;

    std::map<std::int64_t, Handle<Camera>> m_ReflectionCameras;   // by the viewing camera's instance id
    std::shared_ptr<RenderTexture> m_ReflectionTexture;
    int m_OldReflectionTextureSize = 0;
    Handle<Renderer> m_MirrorRenderer;
    std::vector<std::shared_ptr<Material>> mirrorShareMaterial;
    bool m_IsRenderPaused = false;
    bool m_IsRenderResuming = false;
};

}  // namespace Vantel
