#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

#include <type_traits>

// A screen part that is there and active with all its parents.
template <class T>
bool Shown(const Handle<T>& part)
{
    if constexpr (std::is_same_v<T, GameObject>) {
        return part && part->IsActiveInHierarchy();
    } else {
        return part && part->GetGameObject().IsActiveInHierarchy();
    }
}
