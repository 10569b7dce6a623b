/*
 * Builds small UI fixtures in code and turns pointer events into strings that tests can compare.
 * The recorder's handlers append to one list in arrival order, and Count searches that same list.
 */
#include "ui/UiTestElements.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

int PointerRecorder::Count(const std::string& event) const
{
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&event](const std::string& e) {
        // The "@" is part of the prefix, so an event name matches only as a whole.
        return e.rfind(event + "@", 0) == 0;
    }));
}

void PointerRecorder::Record(const char* event, const PointerEventData& data)
{
    events.push_back(std::string(event) + "@" + std::to_string(std::lround(data.position.x)) + "," +
                     std::to_string(std::lround(data.position.y)));
}

Canvas& MakeTestCanvas(const std::string& name, int sortingOrder)
{
    GameObject& object = GameObject::CreateUI(name);
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

Image& MakeBox(Transform& parent, const std::string& name, Vector2 min, Vector2 max)
{
    GameObject& object = GameObject::CreateUI(name, &parent);
    RectTransform& rect = *object.GetRectTransform();
    // With anchors and pivot at the corner, min (10, 20) and max (110, 70) give a 100 by 50 box at
    // (10, 20).
    rect.SetAnchors(Vector2(0.f), Vector2(0.f));
    rect.SetPivot(Vector2(0.f));
    rect.SetSizeDelta(max - min);
    rect.SetAnchoredPosition(min);
    return object.AddComponent<Image>();
}
