#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <functional>

class Button;

// The show's start screen: the coin display shows until the start button is tapped.
class BigShowStartUI : public Component {
public:
    void Start() override;

    void OnStartButton();

    Handle<Button> m_startButton;
    std::function<void()> OnGameStart;  // set by the start stage
};
