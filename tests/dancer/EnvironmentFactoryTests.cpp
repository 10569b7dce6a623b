/*
 * Builds stage environments and projectors from item ids and checks their placement, their
 * contents and what happens without a usable id. The tests create a world with the game's options
 * first and then reach the item and player managers through their instances. An explicit id picks
 * that stage, no id means the player's stored selection, and an unknown id leads to the default
 * stage.
 */
#include "dancer/EnvironmentFactory.h"

#include "TestWorld.h"
#include "dancer/Mirror.h"
#include "engine/math/Quat.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "services/items/ItemManager.h"
#include "services/player/PlayerDataMgr.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A parent placed away from the origin, so a kept template placement would show.
Transform& PlacedParent(const char* name)
{
    Transform& parent = GameObject::Create(name).GetTransform();
    parent.SetPosition({2.f, 0.5f, -1.f});
    parent.SetRotation(Quat::Euler(0.f, 30.f, 0.f));
    return parent;
}

// Checks the local placement, so the parent's own offset and turn do not matter. Equal unit
// quaternions have a dot product of 1; an object that kept its world rotation under the parent
// turned by 30 degrees would give cos 15, about 0.966, and fail.
void ExpectResetUnder(const GameObject& made, const Transform& parent)
{
    EXPECT_EQ(made.GetTransform().GetParent(), &parent);
    EXPECT_EQ(made.GetTransform().GetLocalPosition(), Vector3(0.f));
    EXPECT_EQ(made.GetTransform().GetLocalScale(), Vector3(1.f));
    EXPECT_NEAR(glm::dot(made.GetTransform().GetLocalRotation(), Quat::Identity), 1.f, 1e-6f);
}

}  // namespace

TEST(EnvironmentFactory, EveryStageItemBuildsItsOwnSetAndProjectorUnderTheGivenParents)
{
    TestWorld world(GameWorldOptions());
    Transform& root = PlacedParent("EnvironmentRoot");
    GameObject& dancer = GameObject::Create("Dancer");
    const auto stages = ItemManager::Instance()->GetItemsByItemType(EItemType::Environment, false);
    // Keeps the loop below from passing on an empty or shortened list.
    ASSERT_GE(stages.size(), 13u);
    for (const Items_Data* stage : stages) {
        // Adds the item id to any failure in this round, including those raised inside
        // ExpectResetUnder.
        SCOPED_TRACE(stage->id);
        GameObject* environment = EnvironmentFactory::GenerateEnvironment(root, stage->id);
        ASSERT_NE(environment, nullptr);
        ExpectResetUnder(*environment, root);
        EXPECT_FALSE(environment->GetComponentsInChildren<MeshRenderer>().empty());
        const Transform* floor = environment->GetTransform().Find("Floor");
        ASSERT_NE(floor, nullptr);
        EXPECT_EQ(Layers::LayerToName(floor->GetGameObject().GetLayer()), "Ground");

        GameObject* projector = EnvironmentFactory::GenerateProjector(dancer, stage->id);
        // Checks both directions: a stage with a projector path must give one, and a stage without
        // a path must give null.
        EXPECT_EQ(projector != nullptr, !stage->mini_game_model_path.empty());
        if (projector != nullptr) {
            ExpectResetUnder(*projector, dancer.GetTransform());
        }
    }
    // Checked after all the stages, so a stage that has no projector must not log a warning
    // either.
    EXPECT_EQ(world.Log().Count(ELogLevel::Warning), 0) << world.Log().Dump();
    EXPECT_EQ(world.Log().Count(ELogLevel::Error), 0) << world.Log().Dump();
}

TEST(EnvironmentFactory, WithoutAnIdTheStoredChoiceIsBuiltAndAnUnknownIdFallsBackToTheDefaultStage)
{
    TestWorld world(GameWorldOptions());
    Transform& root = PlacedParent("EnvironmentRoot");
    GameObject& dancer = GameObject::Create("Dancer");
    const Items_Data& defaultStage = *ItemManager::Instance()->GetDefaultItemData(EItemType::Environment);
    // Stored before the calls without an id, which look up the selection when they run.
    ASSERT_TRUE(PlayerDataMgr::Instance()->SetSelectedItem(20000003));   // the garden: no projector

    GameObject* chosen = EnvironmentFactory::GenerateEnvironment(root);
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->GetName().starts_with("env_003")) << chosen->GetName();
    EXPECT_EQ(EnvironmentFactory::GenerateProjector(dancer), nullptr);
    // A null result must also leave nothing behind under the dancer.
    EXPECT_EQ(dancer.GetTransform().GetChildCount(), 0);

    // The garden is still the stored choice here, so this shows that an unknown id leads to the
    // default stage and not to the selection.
    GameObject* fallback = EnvironmentFactory::GenerateEnvironment(root, 123);
    ASSERT_NE(fallback, nullptr);
    // The model path includes the folder, which the object name lacks, so it is put back first. A
    // prefix test lets the name carry more after the path.
    EXPECT_TRUE(("environments/" + fallback->GetName()).starts_with(defaultStage.model_path)) << fallback->GetName();
    EXPECT_TRUE(world.Log().Contains("EnvironmentFactory->GenerateEnvironment: no item 123"));
    // The stored garden has no projector, so a non-null result can only come from the default
    // stage.
    EXPECT_NE(EnvironmentFactory::GenerateProjector(dancer, 123), nullptr);
}

TEST(EnvironmentFactory, MirroredStagesCarryAMirrorOnTheirGlass)
{
    TestWorld world(GameWorldOptions());
    Transform& root = GameObject::Create("EnvironmentRoot").GetTransform();
    for (const int id : {20000004, 20000007, 20000012}) {
        GameObject* environment = EnvironmentFactory::GenerateEnvironment(root, id);
        ASSERT_NE(environment, nullptr) << id;
        const auto mirrors = environment->GetComponentsInChildren<Vantel::Mirror>();
        // Fatal because front() below needs an entry; it also rules out a second mirror on the
        // same stage.
        ASSERT_EQ(mirrors.size(), 1u) << id;
        EXPECT_EQ(mirrors.front()->GetGameObject().GetName(), "Mirror");
        EXPECT_EQ(mirrors.front()->GetGameObject().GetLayer(), 4) << "the glass is left out of its own reflection";
        EXPECT_EQ(mirrors.front()->GetComponent<MeshRenderer>()->GetSharedMaterial()->GetShader(), "Mirror");
    }
}
