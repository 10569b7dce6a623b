#pragma once
#include "engine/core/Handle.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"

#include <glm/vec2.hpp>

#include <map>
#include <vector>

class GameObject;
class IWorldRaycaster;
namespace engine::detail {
class InputState;
}

// Routes pointers to handler components in the input phase. A pointer hits the topmost interface
// element that is a ray-cast target (canvases by sorting order, blocking canvas groups only);
// only when none is hit do the world raycasters look. Press, click and drag targets are the
// nearest objects from the hit upwards that handle each event. A move beyond DragThreshold
// pixels from the press begins a drag; a release clicks when it is over the press's click target
// and no drag on another object took the press away.
class EventSystem {
public:
    static constexpr float DragThreshold = 10.f;
    static constexpr double DoubleClickSeconds = 0.3;

    static EventSystem& Current();

    // Interface hits (topmost first), then world hits (nearest first).
    [[nodiscard]] std::vector<RaycastResult> RaycastAll(glm::vec2 screenPosition) const;

    // A raycaster lives as long as its owner.
    void AddWorldRaycaster(const Object& owner, IWorldRaycaster& raycaster);
    void RemoveWorldRaycaster(const IWorldRaycaster& raycaster);

    // The input phase: events for every pointer that went down, moved or went up this frame.
    void Process(const engine::detail::InputState& state);

private:
    struct PointerState {
        PointerEventData data;
        Handle<GameObject> press;     // received the press (down handler, else click handler)
        Handle<GameObject> click;     // click handler of the pressed object
        Handle<GameObject> drag;      // drag handler of the pressed object
        std::vector<Handle<GameObject>> hovered;
        bool eligibleForClick = false;
    };
    struct WorldRaycasterEntry {
        Handle<Object> owner;
        IWorldRaycaster* raycaster = nullptr;
    };

    [[nodiscard]] RaycastResult RaycastFirst(glm::vec2 screenPosition) const;
    void Press(int pointerId, glm::vec2 position);
    void Move(PointerState& pointer, glm::vec2 position);
    void Release(int pointerId, glm::vec2 position);
    void UpdateHover(PointerState& pointer, GameObject* entered);

    std::map<int, PointerState> m_pointers;
    mutable std::vector<WorldRaycasterEntry> m_worldRaycasters;
    Handle<GameObject> m_lastClick;
    double m_lastClickTime = -1.0;
    int m_lastClickCount = 0;
};
