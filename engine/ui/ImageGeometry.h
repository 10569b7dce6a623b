#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

struct UiMesh;

enum class EImageType { Simple, Sliced, Filled };
enum class EFillMethod { Horizontal, Vertical, Radial360 };
// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom,
// 1 right, 2 top, 3 left.

namespace engine::detail {

// What the geometry needs of a sprite: its region of the texture, its size in interface units and
// its nine-slice borders (left, bottom, right, top) in the same units.
struct SpriteFrame {
    Rect uv{0.f, 0.f, 1.f, 1.f};
    Vector2 size{0.f};
    Vector4 border{0.f};
};

// The sprite over the rectangle; with preserveAspect it keeps the sprite's proportions, placed by
// the pivot within the free space.
void AddSimpleImage(UiMesh& mesh, Rect rect, const SpriteFrame& sprite, const Color& color, bool preserveAspect,
                    Vector2 pivot);
// Nine slices: corners keep their size, edges and centre stretch; borders larger than the rectangle
// shrink in proportion.
void AddSlicedImage(UiMesh& mesh, const Rect& rect, const SpriteFrame& sprite, const Color& color);
// The part of the sprite that `amount` (0..1) uncovers from the origin: a band for the linear
// methods, a sector around the centre for Radial360.
void AddFilledImage(UiMesh& mesh, const Rect& rect, const SpriteFrame& sprite, const Color& color, EFillMethod method,
                    int origin, float amount, bool clockwise);

}  // namespace engine::detail
