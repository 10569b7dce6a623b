/*
 * Tests a child before its subtree, and that subtree before the next sibling; the first match ends
 * the whole recursion.
 */
#include "dancer/DescendantSearch.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

Transform* FindDescendant(Transform& from, std::string_view name)
{
    for (Transform* child : from.Children()) {
        if (child->GetGameObject().GetName() == name) {
            return child;
        }
        if (Transform* found = FindDescendant(*child, name)) {
            return found;
        }
    }
    return nullptr;
}
