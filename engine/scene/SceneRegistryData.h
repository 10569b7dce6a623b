/*
 * Gives engine code the builder registered under a name, or null.
 */
#pragma once
#include "engine/scene/SceneManager.h"

#include <string_view>

namespace engine::detail {
struct SceneBuilders {
    static SceneBuilder Find(std::string_view name);
};
}  // namespace engine::detail
