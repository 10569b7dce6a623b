#pragma once
#include "engine/math/Rect.h"

#include <optional>
#include <vector>

class Camera;
class Canvas;
class Graphic;

namespace engine::detail {

// One drawn interface element with what its canvas groups and masks make of it.
struct UiElement {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;       // the sorting root it draws in
    Camera* camera = nullptr;       // the camera that shows it (none for overlays)
    float alpha = 1.f;              // product of the canvas groups' alphas
    bool blocksRaycasts = true;     // every canvas group above blocks ray casts
    std::optional<Rect> clip;       // intersection of the masks above, on the screen
};

// Every active, enabled graphic of every screen-space canvas in drawing order: canvases by sorting
// order and creation, each in hierarchy pre-order (nested overriding canvases draw on their own).
[[nodiscard]] std::vector<UiElement> CollectUiElements();

}  // namespace engine::detail
