#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class GameRvButton;

// The main menu's in-level screen, shown and hidden by the level in play, with its rewarded
// "switch level" button, which stays hidden.
class MainGamingUI : public Component {
public:
    void Start() override;

    // A watched video of the switch button changes nothing.
    void HandleSwitchLevel() {}

    Handle<GameRvButton> m_switchButton;
};
