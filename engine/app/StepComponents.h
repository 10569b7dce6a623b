#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

#include <exception>
#include <string>
#include <vector>

namespace engine::detail {

// Steps the live, active and enabled components of a system's list over a snapshot, so components
// added or destroyed meanwhile are safe; dead entries are dropped first. An exception ends only
// that component's step, with one error line.
template <class T, class Step>
void StepComponents(std::vector<Handle<T>>& components, const char* operation, Step step)
{
    std::erase_if(components, [](const Handle<T>& component) { return !component; });
    const std::vector<Handle<T>> snapshot = components;
    for (const Handle<T>& component : snapshot) {
        if (!component || !component->IsActiveAndEnabled()) {
            continue;
        }
        try {
            step(*component);
        } catch (const std::exception& error) {
            Log::Error(std::string(operation) + ": " + component->GetName() + ": " + error.what());
        }
    }
}

}  // namespace engine::detail
