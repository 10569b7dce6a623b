/*
 * Builds the triangles for the three image types, keeping positions and texture coordinates in
 * step. Simple images may shrink the rectangle to the sprite's proportions, sliced ones cut it
 * into a three by three grid, and filled ones keep a band or a fan of triangles. The functions
 * hold no state and append to the caller's mesh.
 */
#include "engine/ui/ImageGeometry.h"

#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::detail {

namespace {

constexpr float TwoPi = 2.f * std::numbers::pi_v<float>;

// Maps a position linearly into the texture region: a quarter of the way across a region starting
// at 0.5 and 0.5 wide gives 0.625. A zero-sized side divides by 1, avoiding a division by zero.
Vector2 UvAt(const Rect& rect, const Rect& uv, Vector2 position)
{
    const Vector2 t((position.x - rect.x) / (rect.width != 0.f ? rect.width : 1.f),
                    (position.y - rect.y) / (rect.height != 0.f ? rect.height : 1.f));
    return uv.Min() + t * uv.Size();
}

// Where a ray from the centre at `angle` leaves the rectangle; the angle is taken in the
// rectangle's own normalised space, so a quarter turn reaches the middle of the next side and an
// eighth a corner, whatever the proportions.
Vector2 EdgePoint(const Rect& rect, float angle)
{
    const Vector2 direction(std::cos(angle), std::sin(angle));
    // Stretches the direction until its larger component is 1: at an eighth of a turn (0.707,
    // 0.707) becomes (1, 1), a corner. The larger component cannot fall below about 0.707, so the
    // division is sound.
    const float reach = 1.f / std::max(std::abs(direction.x), std::abs(direction.y));
    return rect.Center() + direction * reach * rect.Size() * 0.5f;
}

}  // namespace

void AddSimpleImage(UiMesh& mesh, Rect rect, const SpriteFrame& sprite, const Color& color, bool preserveAspect,
                    Vector2 pivot)
{
    if (preserveAspect && sprite.size.x > 0.f && sprite.size.y > 0.f && rect.height > 0.f) {
        const float spriteRatio = sprite.size.x / sprite.size.y;
        // The rectangle is too wide, so height decides: a square sprite in 200 by 100 becomes 100
        // wide, and a pivot of 0.5 moves it 50 to the right.
        if (rect.width / rect.height > spriteRatio) {
            const float oldWidth = rect.width;
            rect.width = rect.height * spriteRatio;
            rect.x += (oldWidth - rect.width) * pivot.x;
        } else {
            const float oldHeight = rect.height;
            rect.height = rect.width / spriteRatio;
            rect.y += (oldHeight - rect.height) * pivot.y;
        }
    }
    mesh.AddQuad(rect, sprite.uv, color);
}

void AddSlicedImage(UiMesh& mesh, const Rect& rect, const SpriteFrame& sprite, const Color& color)
{
    Vector4 border = sprite.border;
    for (int axis = 0; axis < 2; ++axis) {
        // Borders run left, bottom, right, top, so an axis and axis + 2 are opposite sides.
        const float total = border[axis] + border[axis + 2];
        const float room = rect.Size()[axis];
        if (total > room && total > 0.f) {
            // Borders of 30 and 30 in a room of 40 become 20 and 20, so opposite slices meet
            // instead of overlapping.
            const float shrink = room / total;
            border[axis] *= shrink;
            border[axis + 2] *= shrink;
        }
    }
    // Keeps the divisions below defined for a frame of zero size.
    const Vector2 spriteSize(std::max(sprite.size.x, 1e-6f), std::max(sprite.size.y, 1e-6f));
    const float xs[4] = {rect.x, rect.x + border.x, rect.x + rect.width - border.z, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + border.y, rect.y + rect.height - border.w, rect.y + rect.height};
    const Rect& uv = sprite.uv;
    // Uses the sprite's own borders, not the shrunken ones, so a squeezed corner still shows its
    // whole piece of the texture. A border of 10 on a sprite 100 wide cuts at a tenth of the
    // region.
    const float us[4] = {uv.x, uv.x + sprite.border.x / spriteSize.x * uv.width,
                         uv.x + uv.width - sprite.border.z / spriteSize.x * uv.width, uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + sprite.border.y / spriteSize.y * uv.height,
                         uv.y + uv.height - sprite.border.w / spriteSize.y * uv.height, uv.y + uv.height};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // Empty slices are dropped; a sprite with no borders leaves just the centre.
            if (cell.width <= 0.f || cell.height <= 0.f) {
                continue;
            }
            mesh.AddQuad(cell, Rect{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, color);
        }
    }
}

void AddFilledImage(UiMesh& mesh, const Rect& rect, const SpriteFrame& sprite, const Color& color, EFillMethod method,
                    int origin, float amount, bool clockwise)
{
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0.f) {
        return;
    }
    const Rect& uv = sprite.uv;
    if (method != EFillMethod::Radial360) {
        const bool horizontal = method == EFillMethod::Horizontal;
        const bool fromEnd = origin == 1;
        // The same cut is applied to rectangle and texture region, so the picture is uncovered
        // rather than squeezed. A quarter kept from the end of a width of 200 is 50 wide, starting
        // 150 in.
        const auto band = [amount, horizontal, fromEnd](Rect r) {
            if (horizontal) {
                const float kept = r.width * amount;
                r.x += fromEnd ? r.width - kept : 0.f;
                r.width = kept;
            } else {
                const float kept = r.height * amount;
                r.y += fromEnd ? r.height - kept : 0.f;
                r.height = kept;
            }
            return r;
        };
        mesh.AddQuad(band(rect), band(uv), color);
        return;
    }
    // A fan around the centre from the origin's direction, through every corner the sector passes.
    const float startAngles[4] = {-0.25f * TwoPi, 0.f, 0.25f * TwoPi, 0.5f * TwoPi};
    const float start = startAngles[std::clamp(origin, 0, 3)];
    // Angles grow counterclockwise, so a clockwise fill sweeps through negative ones.
    const float sweep = amount * TwoPi * (clockwise ? -1.f : 1.f);
    std::vector<float> angles{start};
    std::vector<float> corners;
    // Starts lie from -2 to 4 eighths and a sweep covers at most 8 either way, so these bounds
    // reach every corner a fill can pass.
    for (int corner = -11; corner <= 11; corner += 2) {  // the corners, at odd eighths of a turn
        const float a = static_cast<float>(corner) * TwoPi / 8.f;
        const float along = (a - start) * (clockwise ? -1.f : 1.f);
        // Strict comparisons leave out corners that coincide with either end of the sweep, which
        // would add empty triangles.
        if (along > 0.f && along < std::abs(sweep)) {
            corners.push_back(a);
        }
    }
    // The fan needs its angles in sweep order, which is descending when clockwise. Half a
    // clockwise fill from the top visits eighths 2, 1, -1 and -2, making three triangles.
    std::sort(corners.begin(), corners.end(), [clockwise](float a, float b) { return clockwise ? a > b : a < b; });
    angles.insert(angles.end(), corners.begin(), corners.end());
    angles.push_back(start + sweep);
    const Vector2 centre = rect.Center();
    const UiMesh::Vertex middle{centre, UvAt(rect, uv, centre), color};
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vector2 a = EdgePoint(rect, angles[i]);
        const Vector2 b = EdgePoint(rect, angles[i + 1]);
        mesh.AddTriangle(middle, {a, UvAt(rect, uv, a), color}, {b, UvAt(rect, uv, b), color});
    }
}

}  // namespace engine::detail
