/*
 * Flattens the canvas hierarchies into one list in drawing order. For each sorting root it works
 * out the state inherited from the objects above, then walks down, passing alpha, ray-cast
 * blocking and clip from parent to child. Groups affect an object's own graphics as well as its
 * descendants, while masks affect only the descendants.
 */
#include "engine/ui/UiElements.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine::detail {

namespace {

struct Inherited {
    float alpha = 1.f;
    bool blocksRaycasts = true;
    // No value means unclipped, which differs from an empty rectangle that hides everything.
    std::optional<Rect> clip;
};

Rect Intersect(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give size zero rather than a negative one: spans 0 to 10 and 20
    // to 30 give x0 = 20, x1 = 10 and width 0.
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// What the groups and masks of one object add to what came from above; masks clip only the
// objects below them.
Inherited ApplyGroups(const GameObject& object, Inherited state)
{
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->IsEnabled()) {
            continue;
        }
        if (group->GetIgnoreParentGroups()) {
            // Replaces what has been gathered so far, whereas the other branch combines with it:
            // 0.5 from above and 0.5 here give 0.25 there, but 0.5 on this path.
            state.alpha = group->GetAlpha();
            state.blocksRaycasts = group->GetBlocksRaycasts();
        } else {
            state.alpha *= group->GetAlpha();
            state.blocksRaycasts = state.blocksRaycasts && group->GetBlocksRaycasts();
        }
    }
    return state;
}

Inherited ApplyMask(const GameObject& object, Inherited state, const Camera* camera)
{
    if (const auto* mask = object.GetComponent<RectMask2D>(); mask != nullptr && mask->IsEnabled()) {
        const Rect area = mask->GetScreenRect(camera);
        // Nested masks can only shrink the clip; the first one sets it.
        state.clip = state.clip ? Intersect(*state.clip, area) : area;
    }
    return state;
}

// The state a nested canvas starts with, from the objects above it.
Inherited FromAncestors(const Transform& start, const Camera* camera)
{
    std::vector<const GameObject*> above;
    for (const Transform* t = start.GetParent(); t != nullptr; t = t->GetParent()) {
        above.push_back(&t->GetGameObject());
    }
    Inherited state;
    // The list was gathered upwards but is applied from the top down, since a group that ignores
    // its parents must discard only what lies above it.
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        state = ApplyMask(**it, ApplyGroups(**it, state), camera);
    }
    return state;
}

// The state is passed by value, so changes made in one branch do not reach its siblings.
void Walk(Transform& node, Canvas& root, Camera* camera, Inherited state, bool isRoot, std::vector<UiElement>& out)
{
    GameObject& object = node.GetGameObject();
    // Ends the whole subtree, not just this object.
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    // The root skips this test, as it is itself a sorting root and would otherwise return at once.
    if (!isRoot) {
        if (const auto* canvas = object.GetComponent<Canvas>()) {
            if (!canvas->IsEnabled() || canvas->IsSortingRoot()) {
                return;  // hidden, or drawn as a surface of its own
            }
        }
    }
    state = ApplyGroups(object, state);
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsEnabled()) {
            // Added before the children are visited, so a parent is drawn beneath them.
            out.push_back({graphic, &root, camera, state.alpha, state.blocksRaycasts, state.clip});
        }
    }
    const Inherited below = ApplyMask(object, state, camera);
    for (Transform* child : node.Children()) {
        Walk(*child, root, camera, below, false, out);
    }
}

}  // namespace

std::vector<UiElement> CollectUiElements()
{
    std::vector<UiElement> elements;
    for (Canvas* canvas : UiSystem::Current().SortingRoots()) {
        Camera* camera = canvas->GetEventCamera();
        // The same camera serves the masks above the canvas and those inside it, so all clip
        // rectangles share one screen space.
        Walk(canvas->GetTransform(), *canvas, camera, FromAncestors(canvas->GetTransform(), camera), true, elements);
    }
    return elements;
}

}  // namespace engine::detail
