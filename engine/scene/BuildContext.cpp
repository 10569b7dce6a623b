/*
 * Brackets a build in a World batch, from constructor to destructor, so the batch also closes when
 * the builder returns early or throws. In between it creates objects and places prefabs and models
 * under a given parent.
 */
#include "engine/scene/BuildContext.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ModelLoader.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

using engine::detail::World;

BuildContext::BuildContext() { World::Current().BeginBatch(); }

BuildContext::~BuildContext() { World::Current().EndBatch(); }

GameObject& BuildContext::Create(std::string name, Transform* parent) { return GameObject::Create(std::move(name), parent); }

GameObject* BuildContext::Instantiate(std::string_view prefabPath, Transform* parent)
{
    const auto prefab = PrefabRegistry::Find(prefabPath);
    if (!prefab) {
        return nullptr;
    }
    GameObject* made = Object::Instantiate(*prefab, parent, false);
    if (made != nullptr) {
        GameObject& root = *made;
        std::string name = root.GetName();
        const std::string suffix = "(Clone)";
        // "Door(Clone)" becomes "Door". The length test comes first because the unsigned
        // subtraction would wrap for names shorter than the suffix.
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            name.resize(name.size() - suffix.size());
        }
        root.SetName(std::move(name));
    }
    return made;
}

GameObject* BuildContext::LoadModel(std::string_view modelPath, Transform* parent) { return ModelLoader::Load(modelPath, parent); }
