#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace UI::LoopScrollList {

// On the scroll view's object: raises onUpdate once a frame after every Update, and after the
// scroll view has moved its content (it runs late in the LateUpdate phase), so the lists lay out
// what this frame's input and code did.
class ScrollListAdapter final : public Component {
public:
    static constexpr int ExecutionOrder = 100;

    void LateUpdate() override { onUpdate.Invoke(); }

    Event<> onUpdate;
};

}  // namespace UI::LoopScrollList
