/*
 * Lines children up along m_mainAxis and sizes or aligns each one on the other axis. SetLayout
 * takes the padding off the rectangle and hands the rest to PlaceMainAxis, which shares out the
 * free space, and then to PlaceCrossAxis, which treats each child on its own. GetMinSize and
 * GetPreferredSize both go through TotalSize; ChildSize serves placing as well as the preferred
 * size, so the two start from the same figures.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void HorizontalOrVerticalLayoutGroup::SetChildControlSize(bool width, bool height)
{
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
    float used = spacingTotal;
    for (const RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, axis));
        used += sizes.back();
    }
    // Clamped so that overflowing children are not shrunk; the unclamped inner - used below can
    // then go negative, and Alignment decides which side spills over.
    const float free = std::max(0.f, inner - used);
    if (m_controlSize[axis]) {
        std::vector<float> shares;
        float totalShare = 0.f;
        for (const RectTransform* child : children) {
            shares.push_back(LayoutUtility::GetFlexibleSize(*child, axis, m_forceExpand[axis] ? 1.f : 0.f));
            totalShare += shares.back();
        }
        // Shares that are all zero skip the division and leave the free space to the alignment.
        // With inner 300, two children of 100 and spacing 10, free is 90, and shares of 1 and 2
        // add 30 and 60; raising used by 90 leaves nothing to align.
        if (totalShare > 0.f) {
            for (std::size_t i = 0; i < sizes.size(); ++i) {
                sizes[i] += free * shares[i] / totalShare;
            }
            used += free;
        }
    }
    const bool roomAround = m_forceExpand[axis] && !m_controlSize[axis];
    // Without size control the same 90 gives each child a slot 45 wider than itself, and Alignment
    // places the child within its slot.
    const float extraPerChild = roomAround ? free / count : 0.f;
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
        // Force-expand alone changes nothing on this axis; a child stretches only when the group
        // also controls its size.
        const bool fill = m_controlSize[axis] && m_forceExpand[axis];
        const float size = fill ? std::max(0.f, inner) : ChildSize(*child, axis);
        SetChildAlongAxis(*child, axis, PaddingStart(axis) + (inner - size) * Alignment(axis), size);
    }
}

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, int axis) const
{
    if (!m_controlSize[axis]) {
        return child.GetRect().Size()[axis];
    }
    // A force-expanded child must not count its current size, or the size given in one pass would
    // become the floor of the next.
    return LayoutUtility::GetPreferredSize(child, axis, m_forceExpand[axis]);
}

float HorizontalOrVerticalLayoutGroup::TotalSize(
    int axis, float (*childSize)(const HorizontalOrVerticalLayoutGroup&, const RectTransform&, int)) const
{
    const auto children = LayoutChildren();
    float total = 0.f;
    for (const RectTransform* child : children) {
        const float size = childSize(*this, *child, axis);
        // Children of 50 and 80 with spacing 10 need 140 along the main axis but only 80 across,
        // plus padding.
        total = axis == m_mainAxis ? total + size : std::max(total, size);
    }
    if (axis == m_mainAxis && !children.empty()) {
        total += m_spacing * static_cast<float>(children.size() - 1);
    }
    return total + PaddingTotal(axis);
}

float HorizontalOrVerticalLayoutGroup::GetMinSize(int axis) const
{
    return TotalSize(axis, [](const HorizontalOrVerticalLayoutGroup& group, const RectTransform& child, int a) {
        return group.m_controlSize[a] ? LayoutUtility::GetMinSize(child, a) : child.GetRect().Size()[a];
    });
}

float HorizontalOrVerticalLayoutGroup::GetPreferredSize(int axis) const
{
    return TotalSize(axis, [](const HorizontalOrVerticalLayoutGroup& group, const RectTransform& child, int a) {
        return group.ChildSize(child, a);
    });
}
