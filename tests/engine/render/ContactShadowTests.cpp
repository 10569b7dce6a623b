// The soft shadow that grounds a figure: it lies on the figure's floor under the bone it follows.
#include "TestWorld.h"
#include "engine/math/Quat.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

TEST(ContactShadow, LiesOnTheFloorUnderItsBoneAndDrawsBlended)
{
    TestWorld world;
    GameObject& figure = GameObject::Create("Dancer");
    figure.GetTransform().SetPosition({2.f, 0.5f, -1.f});   // a raised stage
    figure.GetTransform().SetRotation(Quat::Euler(0.f, 90.f, 0.f));
    GameObject& pelvis = GameObject::Create("Pelvis", &figure.GetTransform());
    pelvis.GetTransform().SetLocalPosition({0.3f, 0.9f, 0.1f});
    GameObject& shadowObject = GameObject::Create("Shadow", &figure.GetTransform());
    ContactShadow& shadow = shadowObject.AddComponent<ContactShadow>();
    shadow.SetFollow(Handle<Transform>(pelvis.GetTransform()));

    const MeshRenderer* renderer = shadowObject.GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->GetMesh(), nullptr);
    EXPECT_TRUE(renderer->GetSharedMaterial()->IsTransparent());
    EXPECT_NE(renderer->GetSharedMaterial()->GetMainTexture(), nullptr);

    // She leans and lifts her hips: the shadow stays on the floor, under them.
    pelvis.GetTransform().SetLocalPosition({-0.2f, 1.3f, 0.4f});
    shadow.Place();
    const Vector3 local = shadowObject.GetTransform().GetLocalPosition();
    EXPECT_NEAR(local.x, -0.2f, 1e-5f);
    EXPECT_NEAR(local.y, ContactShadow::FloorLift, 1e-5f);
    EXPECT_NEAR(local.z, 0.4f, 1e-5f);
    const Vector3 onStage = shadowObject.GetTransform().GetPosition();
    EXPECT_NEAR(onStage.y, 0.5f + ContactShadow::FloorLift, 1e-5f);
    const Vector3 hips = pelvis.GetTransform().GetPosition();
    EXPECT_NEAR(onStage.x, hips.x, 1e-5f);
    EXPECT_NEAR(onStage.z, hips.z, 1e-5f);

    // Without a bone to follow it stays where it is.
    shadow.SetFollow(Handle<Transform>());
    shadow.Place();
    EXPECT_NEAR(shadowObject.GetTransform().GetLocalPosition().x, -0.2f, 1e-5f);
}
