/*
 * Turns anchors, pivot, size delta and anchored position into a local rectangle and a local
 * position. Setters that can change the size end in Relayout, which recomputes the rectangle,
 * places the pivot and then descends into the child rectangles; a move on its own only places the
 * pivot. The anchored position is the stored source, and the local position is derived from it
 * through the anchor reference point. Code that sets the local position directly runs the same sum
 * backwards, so the two stay in step.
 */
#include "engine/ui/RectTransform.h"

Rect RectTransform::ParentRect() const
{
    // A missing parent and a parent that is a plain Transform both give the default Rect.
    const auto* parent = dynamic_cast<const RectTransform*>(GetParent());
    return parent != nullptr ? parent->GetRect() : Rect{};
}

// The point the anchored position is measured from, in the parent's local space: the pivot's
// fraction of the way between the two anchors. With a parent spanning -100 to 100, anchors 0 and
// 0.5 and pivot 0.5, low is -100, high is 0 and the result is -50.
Vector2 RectTransform::AnchorReference(const Rect& parent) const
{
    const Vector2 low = parent.Min() + m_anchorMin * parent.Size();
    const Vector2 high = parent.Min() + m_anchorMax * parent.Size();
    return low + (high - low) * m_pivot;
}

void RectTransform::PlaceLocalPosition()
{
    const Vector2 reference = AnchorReference(ParentRect());
    // The base setter is called by name because the override would work the anchored position out
    // again from the result.
    Transform::SetLocalPosition(Vector3(reference + Vector2(m_anchoredPosition), m_anchoredPosition.z));
}

void RectTransform::Relayout()
{
    const Rect parent = ParentRect();
    // The anchors' share of the parent plus the delta: a parent 200 wide with anchors 0.25 and
    // 0.75 and a delta of -20 gives 80, so with pivot 0.5 the rectangle starts at x = -40.
    const Vector2 size = (m_anchorMax - m_anchorMin) * parent.Size() + m_sizeDelta;
    m_rect = Rect{-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
    PlaceLocalPosition();
    // Children read m_rect through ParentRect, so it must be final before this loop.
    for (Transform* child : Children()) {
        if (auto* rect = dynamic_cast<RectTransform*>(child)) {
            rect->Relayout();
        }
    }
}

void RectTransform::OnParentChanged(bool worldPositionStays)
{
    // Keeping the world placement moves the element relative to its new anchors; keeping the
    // local one keeps it at the same place relative to them.
    if (worldPositionStays) {
        // Must come before Relayout, which overwrites the local position from the anchored one.
        const Vector3 local = GetLocalPosition();
        const Vector2 reference = AnchorReference(ParentRect());
        m_anchoredPosition = Vector3(Vector2(local) - reference, local.z);
    }
    Relayout();
}

void RectTransform::SetLocalPosition(const glm::vec3& position)
{
    const Vector2 reference = AnchorReference(ParentRect());
    // Inverse of PlaceLocalPosition. No relayout is needed, since the rectangle is relative to the
    // pivot and does not depend on where the pivot lies.
    m_anchoredPosition = Vector3(Vector2(position) - reference, position.z);
    Transform::SetLocalPosition(position);
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, m_anchorMax); }
void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(m_anchorMin, anchor); }

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax)
{
    if (anchorMin == m_anchorMin && anchorMax == m_anchorMax) {
        return;
    }
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    Relayout();
}

void RectTransform::SetPivot(Vector2 pivot)
{
    if (pivot == m_pivot) {
        return;
    }
    m_pivot = pivot;
    Relayout();
}

void RectTransform::SetAnchoredPosition(Vector2 position) { SetAnchoredPosition3D(Vector3(position, m_anchoredPosition.z)); }

void RectTransform::SetAnchoredPosition3D(const Vector3& position)
{
    if (position == m_anchoredPosition) {
        return;
    }
    m_anchoredPosition = position;
    PlaceLocalPosition();
}

void RectTransform::SetSizeDelta(Vector2 size)
{
    if (size == m_sizeDelta) {
        return;
    }
    m_sizeDelta = size;
    Relayout();
}

Vector2 RectTransform::GetOffsetMin() const { return Vector2(m_anchoredPosition) - m_sizeDelta * m_pivot; }

Vector2 RectTransform::GetOffsetMax() const
{
    return Vector2(m_anchoredPosition) + m_sizeDelta * (Vector2(1.f) - m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset)
{
    // Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, delta
    // 100 and position 0 the offsets are -50 and 50; setting the minimum to -30 gives change 20,
    // delta 80 and position 10, so the maximum is still 10 + 40 = 50.
    const Vector2 change = offset - GetOffsetMin();
    m_sizeDelta -= change;
    const Vector2 moved = Vector2(m_anchoredPosition) + change * (Vector2(1.f) - m_pivot);
    m_anchoredPosition = Vector3(moved, m_anchoredPosition.z);
    Relayout();
}

void RectTransform::SetOffsetMax(Vector2 offset)
{
    // The mirror case: the size grows by the change and the pivot moves by its own fraction of it,
    // which keeps the lower-left corner fixed.
    const Vector2 change = offset - GetOffsetMax();
    m_sizeDelta += change;
    const Vector2 moved = Vector2(m_anchoredPosition) + change * m_pivot;
    m_anchoredPosition = Vector3(moved, m_anchoredPosition.z);
    Relayout();
}

void RectTransform::SetSizeWithCurrentAnchors(EAxis axis, float size)
{
    const int i = axis == EAxis::Horizontal ? 0 : 1;
    Vector2 sizeDelta = m_sizeDelta;
    // Solves the size formula of Relayout for the delta: a size of 150 in a parent 200 wide with
    // anchors 0 and 1 needs -50.
    sizeDelta[i] = size - ParentRect().Size()[i] * (m_anchorMax[i] - m_anchorMin[i]);
    SetSizeDelta(sizeDelta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    const Rect& r = m_rect;
    return {TransformPoint({r.x, r.y, 0.f}), TransformPoint({r.x, r.y + r.height, 0.f}),
            TransformPoint({r.x + r.width, r.y + r.height, 0.f}), TransformPoint({r.x + r.width, r.y, 0.f})};
}
