/*
 * Builds a flat quad with a generated radial-fade texture and keeps it on the parent's plane
 * beneath a followed transform. Awake makes the mesh and material once, reading size and opacity
 * only then. Place runs there and again before each draw, so the quad tracks movement without an
 * update step.
 */
#include "engine/render/ContactShadow.h"

#include "engine/math/Quat.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int TextureSize = 64;

// Black, opaque at the centre and fading smoothly to nothing at the rim.
std::shared_ptr<Texture2D> SoftDisc()
{
    auto texture = std::make_shared<Texture2D>(TextureSize, TextureSize);
    texture->SetName("ContactShadow");
    texture->SetWrapMode(ETextureWrapMode::Clamp);
    for (int y = 0; y < TextureSize; ++y) {
        for (int x = 0; x < TextureSize; ++x) {
            // The half offset samples texel centres: x = 0 gives -0.984 and x = 63 gives 0.984, so
            // the disc is symmetric.
            const float dx = (static_cast<float>(x) + 0.5f) / TextureSize * 2.f - 1.f;
            const float dy = (static_cast<float>(y) + 0.5f) / TextureSize * 2.f - 1.f;
            // Corners lie more than 1 from the centre, so without the clamp t would go negative
            // there and the curve below would give them alpha again.
            const float t = std::clamp(1.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            texture->SetPixel(x, y, Color(0.f, 0.f, 0.f, t * t * (3.f - 2.f * t)));
        }
    }
    texture->Apply();
    return texture;
}
}  // namespace

void ContactShadow::Awake()
{
    MeshRenderer* renderer = GetGameObject().GetComponent<MeshRenderer>();
    if (renderer == nullptr) {
        renderer = &GetGameObject().AddComponent<MeshRenderer>();
    }
    renderer->SetMesh(std::make_shared<Mesh>(MeshBuilder::Plane(size)));
    // "_Additive" stays unset, so the black disc blends by alpha and darkens; added as light,
    // black would change nothing.
    auto material = std::make_shared<Material>("Particle", "ContactShadow");
    material->SetColor(Color(1.f, 1.f, 1.f, opacity));
    material->SetMainTexture(SoftDisc());
    renderer->SetSharedMaterial(std::move(material));
    Place();
}

void ContactShadow::OnWillRenderObject(Camera& /*current*/) { Place(); }

void ContactShadow::Place()
{
    Transform& own = GetTransform();
    const Transform* floor = own.GetParent();
    const Transform* follow = m_follow.Get();
    // Without a parent or a followed transform the last placement stays.
    if (floor == nullptr || follow == nullptr) {
        return;
    }
    // The bone's point dropped onto the floor plane, in the floor's own space.
    Vector3 under = floor->InverseTransformPoint(follow->GetPosition());
    under.y = FloorLift;
    own.SetLocalPosition(under);
    own.SetLocalRotation(Quat::Identity);
}
