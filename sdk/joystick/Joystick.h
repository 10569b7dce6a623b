#pragma once
#include "engine/input/EventHandlers.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

class RectTransform;

// An on-screen stick. It sits on an interface rectangle that takes the press (it needs a graphic
// that is a ray-cast target, which may be fully transparent); its first child is the handle. A
// press inside the rectangle grabs the stick and puts the handle under the finger, drags move it
// within `m_range` units of where it rests, and the release puts it back there. The direction is
// the handle's offset from its rest point over the range: each axis in -1..1, never longer than 1,
// zero while the stick is not held. The rest point is where the handle was when the stick was
// last grabbed, so a screen may move the handle before play to choose it.
class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    static constexpr float DefaultRange = 100.f;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDisable() override;

    [[nodiscard]] Vector2 GetDirection() const { return m_direction; }
    [[nodiscard]] bool IsAlive() const { return m_held; }
    // Shows or hides the stick; hiding it lets go of it.
    void Show(bool shown);

    [[nodiscard]] RectTransform* GetHandle();

    float m_range = DefaultRange;  // interface units the handle may leave its rest point by

private:
    void MoveHandleTowards(Vector2 screenPoint);
    void Release();

    Vector2 m_direction{0.f};
    Vector2 m_rest{0.f};
    int m_pointerId = -1;
    bool m_held = false;
};
