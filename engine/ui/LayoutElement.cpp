/*
 * Answers how large a rectangle wants to be, asking its own LayoutElement first, then its
 * LayoutGroup, then falling back to a default. A group may measure its children through these same
 * functions, so one query can walk down a whole subtree.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {
const LayoutElement* ElementOf(const RectTransform& rect)
{
    // A disabled element counts as absent, so the group or the default answers instead.
    const LayoutElement* element = rect.GetGameObject().GetComponent<LayoutElement>();
    return element != nullptr && element->IsEnabled() ? element : nullptr;
}

const LayoutGroup* GroupOf(const RectTransform& rect)
{
    const LayoutGroup* group = rect.GetGameObject().GetComponent<LayoutGroup>();
    return group != nullptr && group->IsEnabled() ? group : nullptr;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    // A negative value means unset; zero is a real answer and ends the search here.
    if (const LayoutElement* element = ElementOf(rect); element != nullptr && element->GetMinSize(axis) >= 0.f) {
        return element->GetMinSize(axis);
    }
    if (const LayoutGroup* group = GroupOf(rect)) {
        return group->GetMinSize(axis);
    }
    return 0.f;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis, bool sizedByParent)
{
    // The minimum is a floor for every answer below: an element with minimum 80 and preferred 50
    // gives 80.
    const float min = GetMinSize(rect, axis);
    if (const LayoutElement* element = ElementOf(rect); element != nullptr && element->GetPreferredSize(axis) >= 0.f) {
        return std::max(min, element->GetPreferredSize(axis));
    }
    if (const LayoutGroup* group = GroupOf(rect)) {
        return std::max(min, group->GetPreferredSize(axis));
    }
    return sizedByParent ? min : std::max(min, rect.GetRect().Size()[axis]);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis, float fallback)
{
    // An explicit zero declines any free space, even when the caller's fallback is 1.
    if (const LayoutElement* element = ElementOf(rect); element != nullptr && element->GetFlexibleSize(axis) >= 0.f) {
        return element->GetFlexibleSize(axis);
    }
    return fallback;
}

bool LayoutUtility::IsIgnoringLayout(const RectTransform& rect)
{
    const LayoutElement* element = ElementOf(rect);
    return element != nullptr && element->IsIgnoringLayout();
}
