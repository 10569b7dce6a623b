/*
 * Fills a scene with ambient light, a camera, one directional key light, three coloured surfaces
 * and the dancer model. The surfaces share one helper that makes object, mesh and material
 * together. The model is loaded last, dressed, turned slightly and then posed through the bone
 * references of its IK component. If it can't be loaded, the stage stands without her.
 */
#include "app/PreviewStage.h"

#include "dancer/CharacterSuitFactory.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModelLoader.h"
#include "engine/scene/Transform.h"
#include "sdk/ik/BipedIk.h"

#include <memory>

namespace {

// Takes the mesh by value and moves it into shared ownership. Each surface has its own material,
// named like the object, so recolouring one leaves the others alone.
void AddSurface(BuildContext& context, const char* name, Mesh mesh, const Vector3& position, const Vector3& euler,
                const Color& color)
{
    GameObject& object = context.Create(name);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles(euler);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>(std::move(mesh)));
    auto material = std::make_shared<Material>("Lit", name);
    material->SetColor(color);
    renderer.SetSharedMaterial(std::move(material));
}

// One arm raised, the other to the side, the head tilted: a pose rather than the rest stance.
// The solver's bone references name the bones, so no search is needed.
void Pose(GameObject& dancer)
{
    const BipedIk* ik = dancer.GetComponent<BipedIk>();
    // Without the component there are no bone references, and the model keeps the stance it was
    // loaded in.
    if (ik == nullptr) {
        return;
    }
    const BipedIkReferences& bones = ik->GetReferences();
    const auto turn = [](const Handle<Transform>& bone, const Vector3& euler) {
        if (bone) {
            // The turn is added to the bone's present rotation, because a loaded bone may already
            // have one that must be kept. Running Pose twice would therefore turn each bone twice.
            // Bones the model lacks are skipped.
            bone->SetLocalRotation(bone->GetLocalRotation() * Quat::Euler(euler));
        }
    };
    turn(bones.leftArm.upper, Vector3(0.f, 0.f, -70.f));
    turn(bones.leftArm.lower, Vector3(0.f, 0.f, -25.f));
    turn(bones.rightArm.upper, Vector3(0.f, -20.f, -35.f));
    turn(bones.rightArm.lower, Vector3(0.f, -20.f, 0.f));
    turn(bones.head, Vector3(0.f, 0.f, 8.f));
    turn(bones.rightLeg.upper, Vector3(0.f, 0.f, 12.f));
}

}  // namespace

void BuildPreviewStage(BuildContext& context)
{
    RenderSettings::SetAmbientLight(Color(0.38f, 0.36f, 0.42f, 1.f));

    GameObject& cameraObject = context.Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition(Vector3(0.f, 0.95f, 4.2f));
    // The half turn makes the camera look along -Z, from z = 4.2 back to the dancer at the origin.
    cameraObject.GetTransform().SetRotation(Quat::Euler(3.f, 180.f, 0.f));
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetFieldOfView(40.f);
    camera.SetBackgroundColor(Color(0.08f, 0.05f, 0.1f, 1.f));

    GameObject& sun = context.Create("Key Light");
    sun.GetTransform().SetForward(Vector3(0.35f, -0.6f, -0.72f));
    sun.AddComponent<Light>().SetIntensity(0.85f);

    AddSurface(context, "Floor", MeshBuilder::Plane(Vector2(8.f, 8.f)), Vector3(0.f), Vector3(0.f), Color(0.55f, 0.37f, 0.24f, 1.f));
    // Raised 3 mm, because at the floor's own height the two surfaces would flicker against each
    // other in the depth test.
    AddSurface(context, "Spot", MeshBuilder::Disc(0.8f, 40), Vector3(0.f, 0.003f, 0.f), Vector3(90.f, 0.f, 0.f),
               Color(0.86f, 0.72f, 0.5f, 1.f));
    AddSurface(context, "Curtain", MeshBuilder::Quad(Vector2(8.f, 5.f)), Vector3(0.f, 2.5f, -1.8f), Vector3(0.f, 180.f, 0.f),
               Color(0.5f, 0.08f, 0.14f, 1.f));

    if (GameObject* dancer = ModelLoader::Load("girlModel/girl_model", nullptr)) {
        CharacterSuitFactory::GenerateCharacter(*dancer);
        dancer->GetTransform().SetRotation(Quat::Euler(0.f, 12.f, 0.f));
        Pose(*dancer);
    }
}
