/*
 * Packs Screen's logical width and height into one vector.
 */
#include "engine/render/detail/ScreenSize.h"

#include "engine/ui/Screen.h"

namespace engine::detail {

Vector2Int LogicalScreenSize() { return Vector2Int(Screen::Width(), Screen::Height()); }

}  // namespace engine::detail
