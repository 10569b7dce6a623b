#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class Camera;
class RectTransform;

enum class ERenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// A screen-space surface of interface elements. Root canvases (and nested ones that override
// sorting) draw after the cameras, by sorting order and then creation order, each in hierarchy
// pre-order; pointers reach the topmost first. A root canvas covers the screen: its rectangle is
// the screen divided by the scale factor of its CanvasScaler. An overlay canvas puts its elements
// at world positions equal to screen pixels; a camera canvas (with a live world camera) lies on a
// plane `planeDistance` in front of that camera, filling its view, so world points and screen
// points convert through the camera as for any object.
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
    [[nodiscard]] Camera* GetWorldCamera() const;
    void SetWorldCamera(Camera* camera);
    // The camera that converts screen points for this canvas's elements: the root's world camera
    // in camera mode, none for overlays.
    [[nodiscard]] Camera* GetEventCamera() const;

    [[nodiscard]] bool IsRootCanvas() const;
    [[nodiscard]] const Canvas& GetRootCanvas() const;
    // Drawn as a surface of its own: a root, or a nested canvas overriding the sorting.
    [[nodiscard]] bool IsSortingRoot() const { return IsRootCanvas() || m_overrideSorting; }
    [[nodiscard]] float GetScaleFactor() const;

    // A root canvas takes the screen's size (the engine calls it when the screen changes).
    void FitToScreen();

    void OnEnable() override;
    void OnDisable() override;

private:
    ERenderMode m_renderMode = ERenderMode::ScreenSpaceOverlay;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    float m_planeDistance = 100.f;
    Handle<Camera> m_worldCamera;
};
