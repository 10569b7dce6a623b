/*
 * Lines children up along a main axis and aligns each one separately on the other. SetLayout
 * measures the group's rectangle, takes off the padding and passes the remaining length to one
 * method per axis. Both methods finish in SetChildAlongAxis, which writes the child's anchors,
 * size and position.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

void HorizontalOrVerticalLayoutGroup::SetChildControlSize(bool width, bool height)
{
    // Index 0 is width and 1 is height, matching the axis numbers, so either may be the main axis.
    m_controlSize[0] = width;
    m_controlSize[1] = height;
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height)
{
    m_forceExpand[0] = width;
    m_forceExpand[1] = height;
}

void HorizontalOrVerticalLayoutGroup::SetLayout()
{
    const RectTransform* own = OwnRect();
    if (own == nullptr) {
        return;
    }
    const auto children = LayoutChildren();
    if (children.empty()) {
        return;
    }
    const Vector2 size = own->GetRect().Size();
    const int cross = 1 - m_mainAxis;
    PlaceMainAxis(children, size[m_mainAxis] - PaddingTotal(m_mainAxis));
    PlaceCrossAxis(children, size[cross] - PaddingTotal(cross));
}

void HorizontalOrVerticalLayoutGroup::PlaceMainAxis(const std::vector<RectTransform*>& children, float inner) const
{
    const int axis = m_mainAxis;
    const auto count = static_cast<float>(children.size());
    const float spacingTotal = m_spacing * (count - 1.f);
    std::vector<float> sizes;
    for (const RectTransform* child : children) {
        // Both flags are needed to resize: an inner length of 320 with spacing 10 gives three
        // children 100 each. Otherwise a child keeps its current size.
        const bool shared = m_controlSize[axis] && m_forceExpand[axis];
        sizes.push_back(shared ? std::max(0.f, (inner - spacingTotal) / count) : child->GetRect().Size()[axis]);
    }
    float used = spacingTotal;
    for (float s : sizes) {
        used += s;
    }
    const float free = std::max(0.f, inner - used);
    const bool roomAround = m_forceExpand[axis] && !m_controlSize[axis];
    // With three children of 60 in 320 and spacing 10, 200 is used and 120 is free, so each slot
    // grows by 40.
    const float extraPerChild = roomAround ? free / count : 0.f;
    // When room goes around the children, alignment acts inside each slot instead. Otherwise it
    // shifts the whole run, and an overflowing run gives a negative shift.
    float position = PaddingStart(axis) + (roomAround ? 0.f : (inner - used) * Alignment(axis));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float slot = sizes[i] + extraPerChild;
        SetChildAlongAxis(*children[i], axis, position + (slot - sizes[i]) * Alignment(axis), sizes[i]);
        position += slot + m_spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceCrossAxis(const std::vector<RectTransform*>& children, float inner) const
{
    const int axis = 1 - m_mainAxis;
    for (RectTransform* child : children) {
        const bool fill = m_controlSize[axis] && m_forceExpand[axis];
        const float size = fill ? std::max(0.f, inner) : child->GetRect().Size()[axis];
        SetChildAlongAxis(*child, axis, PaddingStart(axis) + (inner - size) * Alignment(axis), size);
    }
}
