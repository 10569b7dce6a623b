#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class BigShowGiftBoxUI;
class Button;

// The finale's screen: the button that cuts the bow short and the gift box.
class BigShowFinalUI : public Component {
public:
    Handle<Button> m_skipButton;
    Handle<BigShowGiftBoxUI> m_giftBoxUI;
};
