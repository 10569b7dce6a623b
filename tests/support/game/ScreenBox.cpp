/*
 * Measures where things lie on the screen and how two pictures differ there. DancerOnScreen and
 * RectOnScreen grow a box point by point through Add, and ChangedPixels uses such a box to split a
 * picture into inside and outside.
 */
#include "support/game/ScreenBox.h"

#include "dancer/DescendantSearch.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <vector>

void ScreenBox::Add(Vector2 p)
{
    // A new box starts inverted, min at 1e9 and max at -1e9, so the first point sets both corners.
    min = glm::min(min, p);
    max = glm::max(max, p);
}

bool ScreenBox::Overlaps(const ScreenBox& other) const
{
    // The comparisons are strict: boxes that only share an edge do not overlap, and a box without
    // points overlaps nothing.
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}

std::ostream& operator<<(std::ostream& out, const ScreenBox& box)
{
    return out << "(" << box.min.x << ", " << box.min.y << ")..(" << box.max.x << ", " << box.max.y << ")";
}

ScreenBox DancerOnScreen(Transform& dancer, const Camera& camera)
{
    constexpr float BodyMargin = 25.f;
    ScreenBox box;
    // Walks the bones below "Bip001" with an explicit stack. If that bone is not found, the null
    // entry is skipped and the box stays inverted.
    std::vector<const Transform*> pending{FindDescendant(dancer, "Bip001")};
    while (!pending.empty()) {
        const Transform* bone = pending.back();
        pending.pop_back();
        if (bone == nullptr) {
            continue;
        }
        const Vector3 screen = camera.WorldToScreenPoint(bone->GetPosition());
        box.Add(Vector2(screen.x, screen.y));
        for (int i = 0; i < bone->GetChildCount(); ++i) {
            pending.push_back(bone->GetChild(i));
        }
    }
    box.min -= Vector2(BodyMargin);
    box.max += Vector2(BodyMargin);
    return box;
}

ScreenBox RectOnScreen(const RectTransform& rect)
{
    ScreenBox box;
    for (const Vector3& corner : rect.GetWorldCorners()) {
        box.Add(Vector2(corner));
    }
    return box;
}

int ChangedPixels(const Texture2D& a, const Texture2D& b, const ScreenBox& inside, bool countInside)
{
    const std::vector<Color32> pa = a.GetPixels32();
    const std::vector<Color32> pb = b.GetPixels32();
    int changed = 0;
    for (int y = 0; y < a.GetHeight(); ++y) {
        for (int x = 0; x < a.GetWidth(); ++x) {
            // The upper edges are excluded, so a box from 10 to 20 covers pixels 10 to 19.
            const bool in = x >= inside.min.x && x < inside.max.x && y >= inside.min.y && y < inside.max.y;
            const auto i = static_cast<std::size_t>(y * a.GetWidth() + x);
            // Any difference in red, green or blue counts, however small; alpha is ignored.
            const bool differs = pa[i].r != pb[i].r || pa[i].g != pb[i].g || pa[i].b != pb[i].b;
            changed += (in == countInside && differs) ? 1 : 0;
        }
    }
    return changed;
}
