#pragma once
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

#include <string>

// Plays a click sound on the effects layer when its object is clicked: its own, or the default
// click when it names none.
class AudioButton : public Component, public IPointerClickHandler {
public:
    static inline const std::string Default_Button_Audio = "Audio/click_sfx";

    std::string AudioName;  // a resource path; set on the scene object

    void OnPointerClick(PointerEventData& eventData) override;
};
