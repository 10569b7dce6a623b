/*
 * Builds the fixed parts of a mini-game scene in code: camera, light and floor mark. The three
 * builders are independent of one another; the floor mark's shapes go through AddShape, which
 * gives each its own mesh and unlit material, so the stage light does not shade them.
 */
#include "minigames/MiniGameStage.h"

#include "dancer/MainCameraFlag.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>

namespace {
constexpr Color Background{0.08f, 0.05f, 0.1f, 1.f};
constexpr Color MarkColor{1.f, 0.8f, 0.2f, 1.f};
constexpr Color GlowColor{1.f, 0.45f, 0.7f, 1.f};

std::shared_ptr<Material> UnlitMaterial(const std::string& name, const Color& color)
{
    // A new material for each shape, so recolouring one leaves the others as they are.
    auto material = std::make_shared<Material>("Unlit", name);
    material->SetColor(color);
    return material;
}

GameObject& AddShape(BuildContext& context, const std::string& name, Transform& parent, Mesh mesh, const Color& color)
{
    GameObject& shape = context.Create(name, &parent);
    MeshRenderer& renderer = shape.AddComponent<MeshRenderer>();
    // The mesh arrives by value and is moved into shared ownership, so it lives as long as the
    // renderer needs it.
    renderer.SetMesh(std::make_shared<Mesh>(std::move(mesh)));
    renderer.SetSharedMaterial(UnlitMaterial(name, color));
    return shape;
}
}  // namespace

Camera& MiniGameStage::BuildMainCamera(BuildContext& context, const Vector3& position, float pitch, float fieldOfView)
{
    // BigShowCamera::FindStageCamera searches for a camera object by exactly this name, so the two
    // have to stay the same.
    GameObject& object = context.Create("Main Camera");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(Quat::Euler(pitch, 180.f, 0.f));
    object.SetTag("MainCamera");
    Camera& camera = object.AddComponent<Camera>();
    camera.SetFieldOfView(fieldOfView);
    camera.SetBackgroundColor(Background);
    object.AddComponent<MainCameraFlag>();
    return camera;
}

void MiniGameStage::BuildLight(BuildContext& context, const Vector3& forward, float intensity)
{
    GameObject& sun = context.Create("Directional Light");
    // The direction alone matters for a directional light, so no position is set.
    sun.GetTransform().SetForward(forward);
    sun.AddComponent<Light>().SetIntensity(intensity);
}

void MiniGameStage::BuildFloorMark(BuildContext& context, Transform& parent, const FloorMark& mark)
{
    const Quaternion flat = Quat::Euler(90.f, 0.f, 0.f);  // discs face up, the pointer lies along +z
    GameObject& glow = AddShape(context, "Glow", parent, MeshBuilder::Disc(mark.glowRadius, 32), GlowColor);
    glow.GetTransform().SetLocalPosition(Vector3(0.f, mark.lift, 0.f));
    glow.GetTransform().SetLocalRotation(flat);
    GameObject& ring = AddShape(context, "Mark", parent, MeshBuilder::Disc(mark.markRadius, 32), MarkColor);
    // Twice the lift keeps the ring off the glow's plane, where the two would flicker through each
    // other: by default the glow lies at 0.006 and the ring at 0.012.
    ring.GetTransform().SetLocalPosition(Vector3(0.f, mark.lift * 2.f, 0.f));
    ring.GetTransform().SetLocalRotation(flat);
    // On the rim that faces her, pointing into the mark.
    GameObject& pointer = AddShape(context, "Pointer", parent, MeshBuilder::Cone(mark.pointerRadius, mark.pointerLength), MarkColor);
    // Set back along -z, so that pointing along +z aims at the centre; the default distance of 0.3
    // puts its origin outside the glow's radius of 0.2.
    pointer.GetTransform().SetLocalPosition(Vector3(0.f, mark.lift * 2.f, -mark.pointerDistance));
    pointer.GetTransform().SetLocalRotation(flat);
}
