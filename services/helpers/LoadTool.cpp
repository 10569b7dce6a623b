/*
 * Makes copies of templates and attaches them to a parent. All the attaching goes through
 * SetParent, which ignores a null object, so the Instantiate functions need no separate branch for
 * a template that was not found and just return null.
 */
#include "services/helpers/LoadTool.h"

#include "engine/scene/Transform.h"
#include "services/helpers/GameObjectUtility.h"

void LoadTool::SetParent(GameObject* object, Transform* parent, TransStayOption stayOption)
{
    if (object == nullptr) {
        return;
    }
    object->GetTransform().SetParent(parent, stayOption == TransStayOption::World);
    if (stayOption == TransStayOption::Non) {
        GameObjectUtility::ResetTransform(object);
    }
}

GameObject* LoadTool::Instantiate(std::string_view path, Transform* parent, TransStayOption stayOption)
{
    if (path.empty()) {
        return nullptr;
    }
    const auto prefab = PrefabRegistry::Find(path);
    GameObject* copy = prefab ? Object::Instantiate(*prefab) : nullptr;
    SetParent(copy, parent, stayOption);
    return copy;
}

GameObject* LoadTool::Instantiate(const GameObject* original, Transform* parent, TransStayOption stayOption)
{
    GameObject* copy = original != nullptr ? Object::Instantiate(*original) : nullptr;
    SetParent(copy, parent, stayOption);
    return copy;
}

GameObject* LoadTool::InstantiateOrCreate(std::string_view path, Transform* parent, TransStayOption stayOption)
{
    // An empty path, an unknown path and a copy that failed all lead to the empty object below, so
    // the result is never null and the component templates in the header can build on it.
    GameObject* copy = !path.empty() && PrefabRegistry::Has(path) ? Instantiate(path, parent, stayOption) : nullptr;
    if (copy == nullptr) {
        copy = &GameObject::Create();
        SetParent(copy, parent, stayOption);
    }
    return copy;
}
