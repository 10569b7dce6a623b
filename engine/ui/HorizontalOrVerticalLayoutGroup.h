#pragma once
#include "engine/ui/LayoutGroup.h"

// Places the children one after another along one axis with spacing. Children keep their sizes
// unless the group controls a size (then their layout elements' preferred sizes); force-expand
// shares the free space among them (as size by their flexible shares when the group controls it,
// else as room around each child).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    [[nodiscard]] float GetSpacing() const { return m_spacing; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    void SetChildControlSize(bool width, bool height);
    void SetChildForceExpand(bool width, bool height);

    void SetLayout() override;
    [[nodiscard]] float GetMinSize(int axis) const override;
    [[nodiscard]] float GetPreferredSize(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : m_mainAxis(mainAxis) {}

private:
    // A child's size along an axis before any free space is shared out.
    [[nodiscard]] float ChildSize(const RectTransform& child, int axis) const;
    [[nodiscard]] float TotalSize(int axis, float (*childSize)(const HorizontalOrVerticalLayoutGroup&, const RectTransform&, int)) const;
    void PlaceMainAxis(const std::vector<RectTransform*>& children, float inner) const;
    void PlaceCrossAxis(const std::vector<RectTransform*>& children, float inner) const;

    int m_mainAxis;
    float m_spacing = 0.f;
    bool m_controlSize[2] = {false, false};
    bool m_forceExpand[2] = {true, true};
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};
