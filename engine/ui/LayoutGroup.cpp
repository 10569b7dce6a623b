/*
 * Collects the children that a layout group may place and pins each one at an inset from the
 * parent's left or top edge. Enabling or disabling a group registers it with the interface system
 * or removes it. LayoutRebuilder runs the same SetLayout at once for a whole subtree, after the
 * size fitters have run.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

void LayoutGroup::OnEnable() { engine::detail::UiSystem::Current().AddLayoutGroup(*this); }

void LayoutGroup::OnDisable() { engine::detail::UiSystem::Current().RemoveLayoutGroup(*this); }

RectTransform* LayoutGroup::OwnRect() const { return GetGameObject().GetRectTransform(); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const
{
    std::vector<RectTransform*> children;
    for (Transform* child : GetTransform().Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (rect != nullptr && rect->GetGameObject().IsActiveInHierarchy() && !LayoutUtility::IsIgnoringLayout(*rect)) {
            children.push_back(rect);
        }
    }
    return children;
}

float LayoutGroup::Alignment(int axis) const
{
    return axis == 0 ? HorizontalAlignment(m_childAlignment) : VerticalAlignmentFromTop(m_childAlignment);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float inset, float size)
{
    Vector2 anchorMin = child.GetAnchorMin();
    Vector2 anchorMax = child.GetAnchorMax();
    const float edge = axis == 0 ? 0.f : 1.f;  // left, or top
    // With both anchors on one edge the parent's size drops out, so the size delta set below is
    // the child's real size.
    anchorMin[axis] = edge;
    anchorMax[axis] = edge;
    child.SetAnchors(anchorMin, anchorMax);
    Vector2 sizeDelta = child.GetSizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    Vector2 position = child.GetAnchoredPosition();
    const float pivot = child.GetPivot()[axis];
    // Anchored positions locate the pivot and grow upwards, hence the minus signs for axis 1:
    // inset 10, size 40 and pivot 0.25 give -10 - 40 * 0.75 = -40.
    position[axis] = axis == 0 ? inset + size * pivot : -inset - size * (1.f - pivot);
    child.SetAnchoredPosition(position);
}

void LayoutRebuilder::ForceRebuild(RectTransform& rect)
{
    auto fitters = rect.GetGameObject().GetComponentsInChildren<ContentSizeFitter>();
    // Walked backwards so an inner fitter has its size before an outer one measures it.
    for (auto it = fitters.rbegin(); it != fitters.rend(); ++it) {
        if ((*it)->IsEnabled()) {
            (*it)->SetLayoutSize();
        }
    }
    for (LayoutGroup* group : rect.GetGameObject().GetComponentsInChildren<LayoutGroup>()) {
        if (group->IsEnabled()) {
            group->SetLayout();
        }
    }
}
