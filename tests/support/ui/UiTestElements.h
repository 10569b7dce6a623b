#pragma once
#include "engine/input/EventHandlers.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class Canvas;
class GameObject;
class Image;
class Transform;

// Records every pointer event it gets as "<event>@<x>,<y>" (screen position, whole pixels).
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    std::vector<std::string> events;

    void OnPointerDown(PointerEventData& data) override { Record("down", data); }
    void OnPointerUp(PointerEventData& data) override { Record("up", data); }
    void OnPointerClick(PointerEventData& data) override { Record("click", data); }
    void OnPointerEnter(PointerEventData& data) override { Record("enter", data); }
    void OnPointerExit(PointerEventData& data) override { Record("exit", data); }
    void OnBeginDrag(PointerEventData& data) override { Record("begin", data); }
    void OnDrag(PointerEventData& data) override { Record("drag", data); }
    void OnEndDrag(PointerEventData& data) override { Record("end", data); }

    [[nodiscard]] int Count(const std::string& event) const;

private:
    void Record(const char* event, const PointerEventData& data);
};

// A screen-space canvas with no scaler (interface units are screen pixels).
Canvas& MakeTestCanvas(const std::string& name, int sortingOrder = 0);
// An image whose rectangle spans [min, max] in its parent's space, anchored at the parent's
// bottom-left corner.
Image& MakeBox(Transform& parent, const std::string& name, Vector2 min, Vector2 max);
