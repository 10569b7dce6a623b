#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <functional>

class Button;

// The screen of a lost level: its one button tries the level again through the level's callback.
class LoseUI : public Component {
public:
    void Start() override;

    void OnTapTryAgainButton();

    Handle<Button> m_startButton;  // "TRY AGAIN"
    std::function<void()> OnTapTryAgain;
};
