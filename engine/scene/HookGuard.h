#pragma once
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <exception>
#include <string>

namespace engine::detail {

// Runs one engine-called hook; an exception escaping it is logged with the hook and the message,
// and the frame goes on.
template <class Fn>
void CallHook(Component& component, const char* hook, Fn&& fn)
{
    try {
        fn();
    } catch (const std::exception& ex) {
        Log::Error(std::string("Component->") + hook + ": " + TypeNameOf(typeid(component)) + " on " +
                   component.GetGameObject().GetName() + ": " + ex.what());
    }
}

}  // namespace engine::detail
