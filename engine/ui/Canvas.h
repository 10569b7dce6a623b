#pragma once
#include "engine/scene/Component.h"

class RectTransform;

enum class ERenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// A screen-space surface of interface elements. Root canvases (and nested ones that override
// sorting) draw after the cameras, by sorting order and then creation order, each in hierarchy
// pre-order; pointers reach the topmost first. A root canvas covers the screen: its rectangle is
// the screen divided by the scale factor of its CanvasScaler, so interface world positions are
// screen pixels.
class Canvas final : public Component {
public:
    [[nodiscard]] ERenderMode GetRenderMode() const { return m_renderMode; }
    void SetRenderMode(ERenderMode mode) { m_renderMode = mode; }
    // Root canvases and overriding ones use their own order; others draw inside their parent.
    [[nodiscard]] int GetSortingOrder() const;
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    [[nodiscard]] bool GetOverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { m_overrideSorting = overrideSorting; }
    [[nodiscard]] float GetPlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance) { m_planeDistance = distance; }

    [[nodiscard]] bool IsRootCanvas() const;
    [[nodiscard]] Canvas& GetRootCanvas();
    // Drawn as a surface of its own: a root, or a nested canvas overriding the sorting.
    [[nodiscard]] bool IsSortingRoot() const { return IsRootCanvas() || m_overrideSorting; }
    [[nodiscard]] float GetScaleFactor();

    // A root canvas takes the screen's size (the engine calls it when the screen changes).
    void FitToScreen();

    void OnEnable() override;
    void OnDisable() override;

private:
    ERenderMode m_renderMode = ERenderMode::ScreenSpaceOverlay;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    float m_planeDistance = 100.f;
};
