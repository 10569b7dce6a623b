#pragma once
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/scene/Transform.h"

#include <array>

enum class EAxis { Horizontal, Vertical };

// The transform of an interface element: a rectangle placed by anchors (fractions of the parent's
// rectangle, origin at the bottom left), a pivot (a fraction of its own rectangle), a size delta
// and an anchored position (the pivot's offset from the anchors' reference point). The anchored
// position and the local position follow each other, and every rectangle below is placed again
// when a parent rectangle changes, so layout needs no renderer.
class RectTransform final : public Transform {
public:
    RectTransform() = default;

    [[nodiscard]] Vector2 GetAnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    [[nodiscard]] Vector2 GetAnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    [[nodiscard]] Vector2 GetPivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot);
    [[nodiscard]] Vector2 GetAnchoredPosition() const { return Vector2(m_anchoredPosition); }
    void SetAnchoredPosition(Vector2 position);
    [[nodiscard]] Vector3 GetAnchoredPosition3D() const { return m_anchoredPosition; }
    void SetAnchoredPosition3D(const Vector3& position);
    [[nodiscard]] Vector2 GetSizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 size);
    // The lower-left and upper-right corners relative to the anchors.
    [[nodiscard]] Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    [[nodiscard]] Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    void SetSizeWithCurrentAnchors(EAxis axis, float size);

    // The rectangle in local space: its origin is the pivot.
    [[nodiscard]] const Rect& GetRect() const { return m_rect; }
    // Bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;

    void SetLocalPosition(const glm::vec3& position) override;

    // Places this rectangle and everything below it from the parent's rectangle.
    void Relayout();

protected:
    void OnParentChanged(bool worldPositionStays) override;

private:
    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] Vector2 AnchorReference(const Rect& parent) const;
    void PlaceLocalPosition();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.f, 100.f};
    Vector3 m_anchoredPosition{0.f};
    Rect m_rect{-50.f, -50.f, 100.f, 100.f};
};
