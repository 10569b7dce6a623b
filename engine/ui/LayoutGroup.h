#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

class RectTransform;

struct RectOffset {
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;
};

// Places the active children of its rectangle; every frame in the layout phase and at once
// through LayoutRebuilder. Placed children are anchored to the top-left corner.
class LayoutGroup : public Component {
public:
    [[nodiscard]] const RectOffset& GetPadding() const { return m_padding; }
    void SetPadding(const RectOffset& padding) { m_padding = padding; }
    [[nodiscard]] ETextAnchor GetChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(ETextAnchor alignment) { m_childAlignment = alignment; }

    virtual void SetLayout() = 0;
    // What the children need along an axis (0 across, 1 down), paddings included.
    [[nodiscard]] virtual float GetMinSize(int axis) const = 0;
    [[nodiscard]] virtual float GetPreferredSize(int axis) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    [[nodiscard]] RectTransform* OwnRect() const;
    // The active children that take part in the layout (a layout element may leave one out).
    [[nodiscard]] std::vector<RectTransform*> LayoutChildren() const;
    // The alignment along an axis as a fraction of the free space from the start edge (left, top).
    [[nodiscard]] float Alignment(int axis) const;
    [[nodiscard]] float PaddingStart(int axis) const { return axis == 0 ? m_padding.left : m_padding.top; }
    [[nodiscard]] float PaddingTotal(int axis) const
    {
        return axis == 0 ? m_padding.left + m_padding.right : m_padding.top + m_padding.bottom;
    }
    // Puts a child at `inset` from the parent's left (axis 0) or top (axis 1) edge with `size`.
    static void SetChildAlongAxis(RectTransform& child, int axis, float inset, float size);

private:
    RectOffset m_padding;
    ETextAnchor m_childAlignment = ETextAnchor::UpperLeft;
};

// Immediate layout of everything below a rectangle, for code that reads positions at once: size
// fitters from the deepest up, then groups from the top down.
class LayoutRebuilder {
public:
    static void ForceRebuild(RectTransform& rect);
};
