/*
 * Loads the AnimTests/Dancer model through ModelLoader and checks that its animation components
 * arrive configured: a disabled Animator on the root and an Animation on the child Face. It then
 * steps the world to show that the two play independently, one from the first step and the other
 * once it is enabled.
 */
#include "engine/anim/AnimModelReaders.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModelLoader.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

TEST(AnimModelReaders, ModelFilesSetUpAnimatorsAndClipPlayers)
{
    TestWorld world;
    LogCapture log;
    GameObject* dancer = ModelLoader::Load("AnimTests/Dancer", nullptr);
    ASSERT_NE(dancer, nullptr);

    auto* animator = dancer->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_FALSE(animator->IsEnabled()) << "a body animator may start switched off";
    EXPECT_FLOAT_EQ(animator->GetSpeed(), 0.7f);
    ASSERT_TRUE(animator->GetController());
    EXPECT_EQ(animator->GetController()->GetName(), "Base");
    ASSERT_TRUE(animator->GetAvatar());

    GameObject& face = dancer->GetTransform().Find("Face")->GetGameObject();
    auto* animation = face.GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    // The count covers the clips that loaded. The entry for AnimTests/NoSuchClip is logged once
    // and takes up no place.
    EXPECT_EQ(animation->GetClipCount(), 2);
    EXPECT_TRUE(animation->HasClip("Idle"));
    EXPECT_TRUE(animation->HasClip("Kneel"));
    EXPECT_EQ(log.CountContaining("ModelLoader->Read: AnimTests/Dancer: Face: Animation.clips: no AnimTests/NoSuchClip"), 1)
        << log.Dump();

    // Face and the dancer each have their own Bone, so the two x values tell which player has
    // written.
    world.Step();
    EXPECT_TRUE(animation->IsPlaying("Idle")) << "it plays its first clip by itself";
    EXPECT_FLOAT_EQ(face.GetTransform().Find("Bone")->GetLocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(dancer->GetTransform().Find("Bone")->GetLocalPosition().x, 0.0f) << "the disabled animator wrote nothing";

    animator->SetEnabled(true);
    world.Step();
    EXPECT_FLOAT_EQ(dancer->GetTransform().Find("Bone")->GetLocalPosition().x, 1.0f);
}
