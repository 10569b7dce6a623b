/*
 * Builds a three-level dancer and calls SetCharacterLayer on her root twice, first with the photo
 * layer's name and then with an unknown one. The second call relies on the state the first left
 * behind.
 */
#include "TestWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "minigames/photoshoot/MiniGame_Photoshoot.h"

#include <gtest/gtest.h>

#include <vector>

TEST(MiniGame_Photoshoot, TheDancerAndEverythingBelowHerGoOnThePhotoLayerAMissingLayerIsLogged)
{
    TestWorld world(GameWorldOptions());
    MiniGame_Photoshoot& game = GameObject::Create("MiniGame_Photoshoot").AddComponent<MiniGame_Photoshoot>();
    GameObject& dancer = GameObject::Create("girl_photoshoot");
    GameObject& hips = GameObject::Create("Bip001", &dancer.GetTransform());
    GameObject& hand = GameObject::Create("Hand", &hips.GetTransform());
    // Root, child and grandchild: a change that stopped at direct children would miss Hand.
    const std::vector<GameObject*> all{&dancer, &hips, &hand};
    const int photoLayer = Layers::NameToLayer(MiniGame_Photoshoot::PhotoLayer);
    ASSERT_GE(photoLayer, 0) << "the game names the photo layer";

    game.SetCharacterLayer(dancer.GetTransform(), MiniGame_Photoshoot::PhotoLayer);
    for (const GameObject* part : all) {
        EXPECT_EQ(part->GetLayer(), photoLayer) << part->GetName();
    }

    // All three parts are on photoLayer by now, so a failed lookup that still wrote a layer would
    // show up below.
    game.SetCharacterLayer(dancer.GetTransform(), "NoSuchLayer");
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "Layer中不存在"));
    for (const GameObject* part : all) {
        EXPECT_EQ(part->GetLayer(), photoLayer) << part->GetName() << " keeps its layer";
    }
}
