#pragma once
#include <string_view>

class Transform;

// The first descendant of `from` with this name, depth first in child order (`from` itself not
// included); null when there is none.
[[nodiscard]] Transform* FindDescendant(Transform& from, std::string_view name);
