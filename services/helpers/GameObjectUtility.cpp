/*
 * Searches child hierarchies by name and makes named, placed copies of templates. The copy
 * overloads build on each other: each longer one calls the next shorter and adds its own step, so
 * a copy is named first, then attached and reset, then placed. The steps hand a null copy straight
 * through, so a failed copy leaves the whole chain as null.
 */
#include "services/helpers/GameObjectUtility.h"

#include "engine/core/Format.h"
#include "engine/input/EventSystem.h"
#include "engine/math/Quat.h"
#include "engine/ui/RectTransform.h"

#include <exception>
#include <functional>

namespace {

// Each child is tested before its subtree, and a subtree is finished before the next sibling is
// tried. With children A and X, where A also holds an X, a search for X returns the one under A. A
// null object simply has no match.
GameObject* FindFirst(const GameObject* object, const std::function<bool(const GameObject&)>& matches)
{
    if (object == nullptr) {
        return nullptr;
    }
    for (Transform* child : object->GetTransform().Children()) {
        GameObject& candidate = child->GetGameObject();
        if (matches(candidate)) {
            return &candidate;
        }
        if (GameObject* deeper = FindFirst(&candidate, matches)) {
            return deeper;
        }
    }
    return nullptr;
}

GameObject* Named(GameObject* copy, std::string name)
{
    if (copy != nullptr) {
        copy->SetName(std::move(name));
    }
    return copy;
}

// The name its builder gives the template's root: the copy's name without "(Clone)".
std::string TemplateName(const GameObject& copy)
{
    std::string name = copy.GetName();
    constexpr std::string_view Suffix = "(Clone)";
    // Only one suffix at the very end is cut: "Box(Clone)(Clone)" becomes "Box(Clone)", and
    // "Box(Clone)2" stays as it is.
    if (name.ends_with(Suffix)) {
        name.resize(name.size() - Suffix.size());
    }
    return name;
}

GameObject* Attach(GameObject* copy, Transform* parent)
{
    if (copy != nullptr) {
        // Attaching comes before the reset because the reset writes local values, which are
        // relative to the new parent.
        copy->GetTransform().SetParent(parent, false);
        GameObjectUtility::ResetTransform(copy);
    }
    return copy;
}

GameObject* Place(GameObject* copy, Vector3 position, Vector3 rotation)
{
    if (copy != nullptr) {
        // Scale is not touched here, so a copy that came through Attach keeps scale one.
        copy->GetTransform().SetLocalPosition(position);
        copy->GetTransform().SetLocalRotation(Quat::Euler(rotation));
    }
    return copy;
}

}  // namespace

GameObject* GameObjectUtility::FindInChildren(const GameObject* object, std::string_view name)
{
    return FindFirst(object, [name](const GameObject& o) { return o.GetName() == name; });
}

GameObject* GameObjectUtility::FindInChilderWithEnd(const GameObject* object, std::string_view nameEnd)
{
    return FindFirst(object, [nameEnd](const GameObject& o) { return o.GetName().ends_with(nameEnd); });
}

GameObject* GameObjectUtility::InstantiateGameObejct(const Prefab& prefab)
{
    GameObject* copy = Object::Instantiate(prefab);
    // TemplateName takes a reference, so a null copy has to be sorted out before the call.
    return copy != nullptr ? Named(copy, TemplateName(*copy)) : nullptr;
}

GameObject* GameObjectUtility::InstantiateGameObejct(const Prefab& prefab, Transform* parent)
{
    return Attach(InstantiateGameObejct(prefab), parent);
}

GameObject* GameObjectUtility::InstantiateGameObejct(const Prefab& prefab, Transform* parent, Vector3 position,
                                                     Vector3 rotation)
{
    return Place(InstantiateGameObejct(prefab, parent), position, rotation);
}

GameObject* GameObjectUtility::InstantiateGameObejct(const GameObject& original)
{
    // The original's name is taken over whole, without cutting a suffix: a copy of an object
    // called "Box(Clone)" is called "Box(Clone)" too.
    return Named(Object::Instantiate(original), original.GetName());
}

GameObject* GameObjectUtility::InstantiateGameObejct(const GameObject& original, Transform* parent)
{
    return Attach(InstantiateGameObejct(original), parent);
}

GameObject* GameObjectUtility::InstantiateGameObejct(const GameObject& original, Transform* parent, Vector3 position,
                                                     Vector3 rotation)
{
    return Place(InstantiateGameObejct(original, parent), position, rotation);
}

void GameObjectUtility::ResetTransform(GameObject* object)
{
    if (object == nullptr) {
        return;
    }
    Transform& transform = object->GetTransform();
    transform.SetLocalPosition(Vector3(0.f));
    transform.SetLocalRotation(Quat::Identity);
    transform.SetLocalScale(Vector3(1.f));
}

::RectTransform* GameObjectUtility::RectTransform(const GameObject* object)
{
    return object != nullptr ? object->GetRectTransform() : nullptr;
}

bool GameObjectUtility::IsPointerOverUIObject(Vector2 screenPosition)
{
    // A standard exception from the ray cast is logged and answered as no hit, so the caller goes
    // on as if the pointer were over nothing.
    try {
        return !EventSystem::Current().RaycastAll(screenPosition).empty();
    } catch (const std::exception& ex) {
        Log::Error(Format("IsPointerOverUIObject {0} : ", ex.what()));
        return false;
    }
}
