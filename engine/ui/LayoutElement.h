#pragma once
#include "engine/scene/Component.h"

class RectTransform;

// What a child tells the layout group above it about its size: a minimum, a preferred size and a
// share of the free space (flexible), each per axis, -1 where it says nothing; or to be left out of
// the layout altogether.
class LayoutElement final : public Component {
public:
    static constexpr float Unset = -1.f;

    [[nodiscard]] bool IsIgnoringLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { m_ignoreLayout = ignore; }
    [[nodiscard]] float GetMinSize(int axis) const { return m_min[axis]; }
    void SetMinSize(int axis, float size) { m_min[axis] = size; }
    [[nodiscard]] float GetPreferredSize(int axis) const { return m_preferred[axis]; }
    void SetPreferredSize(int axis, float size) { m_preferred[axis] = size; }
    [[nodiscard]] float GetFlexibleSize(int axis) const { return m_flexible[axis]; }
    void SetFlexibleSize(int axis, float share) { m_flexible[axis] = share; }

    void SetMinWidth(float width) { SetMinSize(0, width); }
    void SetMinHeight(float height) { SetMinSize(1, height); }
    void SetPreferredWidth(float width) { SetPreferredSize(0, width); }
    void SetPreferredHeight(float height) { SetPreferredSize(1, height); }
    void SetFlexibleWidth(float share) { SetFlexibleSize(0, share); }
    void SetFlexibleHeight(float share) { SetFlexibleSize(1, share); }

private:
    bool m_ignoreLayout = false;
    float m_min[2] = {Unset, Unset};
    float m_preferred[2] = {Unset, Unset};
    float m_flexible[2] = {Unset, Unset};
};

// The sizes the layout of a rectangle asks for along an axis (0 across, 1 down): its layout
// element's where set, else its own layout group's, else (unless it is to be resized) its size.
class LayoutUtility {
public:
    [[nodiscard]] static float GetMinSize(const RectTransform& rect, int axis);
    // The current size counts as preferred unless `sizedByParent` (a group that controls the size
    // treats a child that says nothing as wanting nothing).
    [[nodiscard]] static float GetPreferredSize(const RectTransform& rect, int axis, bool sizedByParent = false);
    // A child that says nothing takes `fallback` (a force-expanding group's equal share).
    [[nodiscard]] static float GetFlexibleSize(const RectTransform& rect, int axis, float fallback);
    [[nodiscard]] static bool IsIgnoringLayout(const RectTransform& rect);
};
