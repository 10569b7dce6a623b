#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <string>

class Button;

// The heads-up display's way back to the menu: its first tap leaves the level, later ones do
// nothing.
class BackButton : public Component {
public:
    static inline const std::string INTERSTITIAL_POINT = "BackToMenu";

    void Start() override;

    void OnClick();
    [[nodiscard]] bool IsClicked() const { return m_clicked; }

private:
    Handle<Button> m_button;
    bool m_clicked = false;
};
