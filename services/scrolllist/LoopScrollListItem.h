#pragma once
#include "services/scrolllist/ScrollData.h"

#include "engine/core/Event.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace UI::LoopScrollList {

// The base of a list row's own component: shows a row's data and says how large it wants to be.
// A click on the row (a release over it with no drag: a drag scrolls the list instead) raises
// OnButtonClick with the row.
class LoopScrollListItem : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& eventData) override;
    // Once, when the list makes the row object.
    virtual void OnInit() {}
    virtual void OnDispose() {}
    [[nodiscard]] virtual float GetWidth() const = 0;
    [[nodiscard]] virtual float GetHeight() const = 0;
    virtual void Refresh(const ScrollData& data) = 0;
    // Gives the rectangle the wanted width and height.
    virtual void ReSetSize();
    virtual void RefreshChildItem() {}

    Event<LoopScrollListItem&> OnButtonClick;
};

}  // namespace UI::LoopScrollList
