#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "services/config/ConfigEnums.h"

#include <functional>

class StorylineUI;

// The menu's tutorial layer; it holds the storyline card that the level ends open.
class GuideUI : public Component {
public:
    // Shows the card of `showType`; `closeUIEvent` runs once when the player closes it (at once
    // when there is no card to show).
    void ShowStoryUI(StoryLineType showType, std::function<void()> closeUIEvent);

    Handle<StorylineUI> m_storyUIs;
};
