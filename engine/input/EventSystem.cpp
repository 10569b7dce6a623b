/*
 * Turns each frame's touches into pointer events on scene objects. Process sends every touch to
 * Press, Move or Release, which share one PointerState per finger id from press to lift. Each step
 * raycasts, updates the hovered objects, then finds a target by walking up from the hit object and
 * calls its handlers. Targets are kept as handles between steps because handlers may destroy
 * objects. The last click is remembered across pointers to count repeated clicks.
 */
#include "engine/input/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/IWorldRaycaster.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UiRaycast.h"

#include <algorithm>
#include <exception>
#include <string>

namespace {

// The handler interfaces do not derive from Component, so the dynamic_cast goes sideways through
// the concrete class. A disabled component does not count, which lets the search in FindHandler
// pass on to the parent.
template <class Handler>
bool HasHandler(const GameObject& object)
{
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

// The nearest object from `start` upwards with an enabled handler of the kind.
template <class Handler>
GameObject* FindHandler(GameObject* start)
{
    for (Transform* t = start != nullptr ? &start->GetTransform() : nullptr; t != nullptr; t = t->GetParent()) {
        if (HasHandler<Handler>(t->GetGameObject())) {
            return &t->GetGameObject();
        }
    }
    return nullptr;
}

// Calls every enabled handler of the kind on the object; a throwing handler is logged and the
// others still run. Returns whether any handler ran.
template <class Handler, class Call>
bool Execute(GameObject* object, const char* eventName, Call call)
{
    if (object == nullptr) {
        return false;
    }
    // Collected before any call, because a handler may add or remove components and upset a loop
    // over the live list. Enabled state is tested only just before each call, so a handler that an
    // earlier one destroyed or disabled is skipped.
    std::vector<Handle<Component>> handlers;
    for (const auto& component : object->Components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr) {
            handlers.emplace_back(component.get());
        }
    }
    bool ran = false;
    for (const Handle<Component>& handle : handlers) {
        Component* component = handle.Get();
        if (component == nullptr || !component->IsActiveAndEnabled()) {
            continue;
        }
        // Set before the call, so a handler that throws still counts as run.
        ran = true;
        try {
            call(*dynamic_cast<Handler*>(component));
        } catch (const std::exception& ex) {
            Log::Error(std::string("EventSystem->") + eventName + ": " + ex.what());
        }
    }
    return ran;
}

std::vector<GameObject*> SelfAndAncestors(GameObject* object)
{
    // Ordered from the object up to its root. A null object gives an empty chain, which
    // UpdateHover relies on to exit everything.
    std::vector<GameObject*> chain;
    for (Transform* t = object != nullptr ? &object->GetTransform() : nullptr; t != nullptr; t = t->GetParent()) {
        chain.push_back(&t->GetGameObject());
    }
    return chain;
}

}  // namespace

EventSystem& EventSystem::Current() { return engine::detail::InputSystem::Current().Events(); }

void EventSystem::AddWorldRaycaster(const Object& owner, IWorldRaycaster& raycaster)
{
    // Keeps one entry per raycaster: adding it again replaces the owner and moves it to the end of
    // the list.
    RemoveWorldRaycaster(raycaster);
    m_worldRaycasters.push_back({Handle<Object>(const_cast<Object*>(&owner)), &raycaster});
}

void EventSystem::RemoveWorldRaycaster(const IWorldRaycaster& raycaster)
{
    std::erase_if(m_worldRaycasters, [&raycaster](const WorldRaycasterEntry& e) { return e.raycaster == &raycaster; });
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPosition) const
{
    std::vector<RaycastResult> hits;
    // The UI is cast before the world and RaycastFirst takes the front hit, so hits that world
    // raycasters append rank behind the UI.
    engine::detail::RaycastUi(screenPosition, hits);
    // Entries with a dead owner go before sorting, because the sort already calls into each
    // raycaster.
    std::erase_if(m_worldRaycasters, [](const WorldRaycasterEntry& e) { return !e.owner; });
    // A copy keeps the registration order in the member and stays intact if a raycaster adds or
    // removes entries during the loop.
    auto raycasters = m_worldRaycasters;
    // Higher depth comes first; the stable sort leaves equal depths in registration order.
    std::stable_sort(raycasters.begin(), raycasters.end(), [](const WorldRaycasterEntry& a, const WorldRaycasterEntry& b) {
        return a.raycaster->RaycastDepth() > b.raycaster->RaycastDepth();
    });
    for (const WorldRaycasterEntry& entry : raycasters) {
        if (entry.owner) {
            entry.raycaster->RaycastWorld(screenPosition, hits);
        }
    }
    return hits;
}

RaycastResult EventSystem::RaycastFirst(glm::vec2 screenPosition) const
{
    const auto hits = RaycastAll(screenPosition);
    if (hits.empty()) {
        RaycastResult none;
        // A miss still reports where the ray was cast.
        none.screenPosition = screenPosition;
        return none;
    }
    return hits.front();
}

void EventSystem::Process(const engine::detail::InputState& state)
{
    for (const Touch& touch : state.Touches()) {
        switch (touch.phase) {
        case ETouchPhase::Began:
            Press(touch.fingerId, touch.position);
            break;
        case ETouchPhase::Moved:
            // A move for a finger without a recorded press is ignored.
            if (auto it = m_pointers.find(touch.fingerId); it != m_pointers.end()) {
                Move(it->second, touch.position);
            }
            break;
        case ETouchPhase::Ended:
        case ETouchPhase::Canceled:
            Release(touch.fingerId, touch.position);
            break;
        // Nothing is recast for a still finger, so an object that slides under it gets no enter
        // event until the finger moves or lifts.
        case ETouchPhase::Stationary:
            break;
        }
    }
}

void EventSystem::Press(int pointerId, glm::vec2 position)
{
    PointerState& pointer = m_pointers[pointerId];
    // Clears whatever an earlier press with the same finger id left behind.
    pointer = PointerState{};
    PointerEventData& data = pointer.data;
    data.pointerId = pointerId;
    data.position = position;
    data.pressPosition = position;
    data.pointerCurrentRaycast = RaycastFirst(position);
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* hit = data.pointerCurrentRaycast.gameObject;
    pointer.eligibleForClick = true;

    // Runs before the press, so objects receive OnPointerEnter ahead of OnPointerDown.
    UpdateHover(pointer, hit);

    GameObject* pressed = FindHandler<IPointerDownHandler>(hit);
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
    if (pressed == nullptr) {
        // An object that handles only clicks still becomes the press target, so its repeated
        // clicks can be counted.
        pressed = clickTarget;
    }
    const double now = Time::UnscaledTime();
    // Repeats need the same press target within DoubleClickSeconds of the last completed click.
    // Three quick taps count 1, 2, 3; a late tap or another target starts again at 1. Unscaled
    // time keeps this independent of game speed.
    const bool repeat = pressed != nullptr && m_lastClick == pressed && now - m_lastClickTime < DoubleClickSeconds;
    data.clickCount = repeat ? m_lastClickCount + 1 : 1;
    pointer.press = pressed;
    pointer.click = clickTarget;
    Execute<IPointerDownHandler>(pressed, "OnPointerDown", [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });

    GameObject* drag = FindHandler<IDragHandler>(hit);
    pointer.drag = drag;
    Execute<IInitializePotentialDragHandler>(drag, "OnInitializePotentialDrag", [&data](IInitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(data);
    });
}

void EventSystem::Move(PointerState& pointer, glm::vec2 position)
{
    PointerEventData& data = pointer.data;
    // Must be computed before position is overwritten, or it would always be zero.
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = RaycastFirst(position);
    UpdateHover(pointer, data.pointerCurrentRaycast.gameObject);

    GameObject* drag = pointer.drag.Get();
    if (drag == nullptr) {
        return;
    }
    if (!data.dragging) {
        const glm::vec2 fromPress = data.position - data.pressPosition;
        // Measured from the press point, so slow movement adds up over several frames. Comparing
        // squares avoids a root: a move of (3, 4) gives 25 and starts a drag for thresholds up to
        // 5.
        if (fromPress.x * fromPress.x + fromPress.y * fromPress.y < DragThreshold * DragThreshold) {
            return;
        }
        Execute<IBeginDragHandler>(drag, "OnBeginDrag", [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after the call, so OnBeginDrag still sees dragging as false.
        data.dragging = true;
        // A drag taken by another object (a list that scrolls under a row) releases the press.
        if (pointer.press && pointer.press.Get() != drag) {
            Execute<IPointerUpHandler>(pointer.press.Get(), "OnPointerUp", [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
            // With the click ruled out and the press handle emptied, Release sends neither a click
            // nor a second OnPointerUp. An object that is both press and drag target skips this
            // block and can still be clicked.
            pointer.eligibleForClick = false;
            pointer.press.Reset();
        }
    }
    // Reads the handle again, since the calls above may have destroyed the object; Execute accepts
    // null. The move that starts a drag also delivers its first OnDrag.
    Execute<IDragHandler>(pointer.drag.Get(), "OnDrag", [&data](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(int pointerId, glm::vec2 position)
{
    const auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end()) {
        return;
    }
    PointerState& pointer = it->second;
    PointerEventData& data = pointer.data;
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = RaycastFirst(position);

    // Handlers see a fixed order on lift: end of drag, pointer up, click, then the hover exits.
    if (data.dragging) {
        Execute<IEndDragHandler>(pointer.drag.Get(), "OnEndDrag", [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    Execute<IPointerUpHandler>(pointer.press.Get(), "OnPointerUp", [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickUnderPointer = FindHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject);
    // The nearest click handler must be the same at press and at lift, not the exact object hit:
    // sliding from a button's icon to its label still clicks the button. Testing pointer.click
    // first keeps two nulls from matching.
    if (pointer.eligibleForClick && pointer.click && pointer.click.Get() == clickUnderPointer) {
        // Stores the press target, which is what Press compares, rather than the click target; the
        // two can differ.
        m_lastClick = pointer.press;
        m_lastClickTime = Time::UnscaledTime();
        m_lastClickCount = data.clickCount;
        Execute<IPointerClickHandler>(clickUnderPointer, "OnPointerClick", [&data](IPointerClickHandler& h) {
            h.OnPointerClick(data);
        });
    }
    // Cleared only now, so OnPointerUp and OnPointerClick can still tell that the touch was
    // dragging.
    data.dragging = false;
    // A lifted touch hovers nothing.
    UpdateHover(pointer, nullptr);
    // Comes last because pointer and data refer into this entry.
    m_pointers.erase(pointerId);
}

void EventSystem::UpdateHover(PointerState& pointer, GameObject* entered)
{
    // Compares the old and new chains. Going from icon, button, panel to label, button, panel
    // exits the icon and enters the label; the button and panel, present in both, get nothing.
    const std::vector<GameObject*> chain = SelfAndAncestors(entered);
    PointerEventData& data = pointer.data;
    const auto stillHovered = [&chain](const Handle<GameObject>& h) {
        return std::find(chain.begin(), chain.end(), h.Get()) != chain.end();
    };
    const auto previous = pointer.hovered;
    // All exits are sent before the first enter. Objects destroyed since the last update are
    // passed over.
    for (const Handle<GameObject>& old : previous) {
        if (old && !stillHovered(old)) {
            Execute<IPointerExitHandler>(old.Get(), "OnPointerExit", [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }
    std::vector<Handle<GameObject>> hovered;
    for (GameObject* object : chain) {
        const bool wasHovered = std::any_of(previous.begin(), previous.end(), [object](const Handle<GameObject>& h) {
            return h.Get() == object;
        });
        hovered.emplace_back(object);
        if (!wasHovered) {
            Execute<IPointerEnterHandler>(object, "OnPointerEnter", [&data](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
    // Replaced only after both loops, so that they compare against the set from before this call.
    pointer.hovered = std::move(hovered);
}
