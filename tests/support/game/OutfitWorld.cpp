/*
 * Loads dancer models over the outfits fixture and reads what they wear from the children of the
 * slot named after the item type.
 */
#include "game/OutfitWorld.h"

#include "dancer/DescendantSearch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModelLoader.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <filesystem>

OutfitWorld::OutfitWorld() : TestWorld(GameWorldOptions(std::filesystem::path(TEST_FIXTURES_DIR) / "outfits" / "content")) {}

GameObject& OutfitWorld::Dancer(const char* model)
{
    GameObject* dancer = ModelLoader::Load(model, nullptr);
    EXPECT_NE(dancer, nullptr) << model;
    return dancer != nullptr ? *dancer : GameObject::Create("missing dancer");
}

std::vector<std::string> OutfitWorld::Worn(GameObject& dancer, EItemType type)
{
    StepSeconds(0.2f);  // past the model remains' delay and the end-of-frame destroys
    std::vector<std::string> names;
    // A dancer without the slot gives an empty list, just like an empty slot.
    if (Transform* slot = FindDescendant(dancer.GetTransform(), ToString(type))) {
        for (Transform* child : slot->Children()) {
            names.push_back(child->GetGameObject().GetName());
        }
    }
    return names;
}
