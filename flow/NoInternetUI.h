#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class Button;

// A notice that the device is offline; its OK button and its background both close it.
class NoInternetUI : public Component {
public:
    void Start() override;
    void Hide();

    Handle<Button> m_okButton;
    Handle<Button> m_bgButton;
};
