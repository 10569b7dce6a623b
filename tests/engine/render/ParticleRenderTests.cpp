// Particles drawn headless: camera-facing sprites with alpha or additive blending through a camera,
// and the same particles drawn inside a canvas instead.
#include "RenderedWorldTest.h"
#include "TestWorld.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystemGraphic.h"
#include "engine/ui/UiFactory.h"

#include <gtest/gtest.h>

namespace {

const Color Grey(0.25f, 0.25f, 0.25f, 1.f);
const Color Red(1.f, 0.f, 0.f, 1.f);

// One particle that stays where it is born, `size` across, in `color`.
ParticleSystem& AddStill(Transform* parent, float size, const Color& color, bool additive)
{
    GameObject& object = GameObject::Create("Still", parent);
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.Stop(true, EParticleStopBehavior::StopEmittingAndClear);
    system.Main().startSpeed = {0.f, 0.f};
    system.Main().startSize = {size, size};
    system.Main().startColor = system.Main().startColorMax = color;
    system.Main().startLifetime = {10.f, 10.f};
    system.Shape().enabled = false;
    system.Emission().rateOverTime = 0.f;
    system.Emission().bursts = {ParticleBurst{0.f, 1}};
    object.GetComponent<ParticleSystemRenderer>()->SetLook(nullptr, additive);
    system.Play();
    return system;
}

// A perspective camera 10 in front of the origin, turned so that its right and up are not the
// world's: a quad drawn flat in the world would show edge-on.
Camera& AddTurnedCamera()
{
    GameObject& object = GameObject::Create("Camera");
    object.GetTransform().SetPosition(Vector3(-10.f, 0.f, 0.f));
    object.GetTransform().SetRotation(Quat::Euler(Vector3(0.f, 90.f, 0.f)));
    Camera& camera = object.AddComponent<Camera>();
    camera.SetBackgroundColor(Grey);
    return camera;
}

using ParticleRender = RenderedWorldTest;

}  // namespace

TEST_F(ParticleRender, SpritesFaceTheCameraAndBlendByTheirMode)
{
    AddTurnedCamera();
    AddStill(nullptr, 2.f, Red, false);
    World().Step();
    Texture2D image = World().RenderScreen();
    const Color centre = image.GetPixel(360, 640);
    EXPECT_NEAR(centre.r, 1.f, 0.01f);
    EXPECT_NEAR(centre.g, 0.f, 0.01f) << "alpha blending covers the grey";
    EXPECT_NEAR(image.GetPixel(20, 20).r, 0.25f, 0.01f) << "nothing but the sprite is drawn";

    Object::DestroyImmediate(*GameObject::Find("Still"));
    AddStill(nullptr, 2.f, Red, true);
    World().Step();
    image = World().RenderScreen();
    EXPECT_NEAR(image.GetPixel(360, 640).r, 1.f, 0.01f);
    EXPECT_NEAR(image.GetPixel(360, 640).g, 0.25f, 0.01f) << "additive light keeps the grey behind";
}

TEST_F(ParticleRender, AnOpaqueShapeInFrontHidesTheSprite)
{
    AddTurnedCamera();
    AddStill(nullptr, 2.f, Red, true);
    // A white square between the camera (at x = -10, looking along +X) and the sprite.
    GameObject& wall = GameObject::Create("Wall");
    wall.GetTransform().SetPosition(Vector3(-3.f, 0.f, 0.f));
    wall.GetTransform().SetRotation(Quat::Euler(Vector3(0.f, 90.f, 0.f)));
    MeshRenderer& renderer = wall.AddComponent<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>(MeshBuilder::Quad(glm::vec2(0.5f))));
    auto white = std::make_shared<Material>("Unlit", "Wall");
    renderer.SetSharedMaterial(white);
    World().Step();
    const Texture2D image = World().RenderScreen();
    const Color centre = image.GetPixel(360, 640);
    EXPECT_NEAR(centre.g, 1.f, 0.01f) << "the wall, not red light added over it";
    EXPECT_NEAR(centre.b, 1.f, 0.01f);
    // The wall is 80 pixels across, the sprite 220: its light shows around the wall.
    EXPECT_NEAR(image.GetPixel(360, 640 + 80).r, 1.f, 0.01f) << "the sprite's light around the wall";
}

TEST_F(ParticleRender, ParticlesInACanvasDrawThereAndNotThroughTheCamera)
{
    AddTurnedCamera();
    UiFactory ui;
    Canvas& canvas = ui.Canvas("Effects", 5);
    ui.Panel(canvas.GetTransform(), "Backdrop").SetColor(Color(0.f, 0.f, 0.4f, 1.f));
    GameObject& holder = GameObject::Create("Holder", &canvas.GetTransform());
    // 100 canvas units across at the canvas centre; a world camera would have drawn a 100-unit
    // sprite far off screen.
    ParticleSystem& system = AddStill(&holder.GetTransform(), 100.f, Red, false);
    ParticleSystemGraphic::AddTo(holder);
    EXPECT_FALSE(system.GetComponent<ParticleSystemRenderer>()->IsEnabled());
    World().Step();
    const Texture2D image = World().RenderScreen();
    EXPECT_NEAR(image.GetPixel(360, 640).r, 1.f, 0.01f) << "drawn over the canvas backdrop";
    EXPECT_NEAR(image.GetPixel(360 + 40, 640 - 40).r, 1.f, 0.01f);
    EXPECT_NEAR(image.GetPixel(360 + 60, 640).b, 0.4f, 0.01f) << "the backdrop beside the sprite";
}
