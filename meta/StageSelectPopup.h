#pragma once
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "meta/ClickedFlag.h"

#include <functional>
#include <string>

class Button;

// The stage map popup of the main menu, made from "UI/StageSelectPopup" for each opening and
// destroyed when it closes. Closing tells its opener (ExitStageUI) and then everyone listening to
// OnStageUIClose; listeners remove themselves when they no longer care.
class StageSelectPopup : public Component {
public:
    static inline const std::string TEMPLATE_PATH = "UI/StageSelectPopup";

    static inline Event<> OnStageUIClose;

    void Start() override;

    // Runs once per popup: the close callbacks, then the popup hides and destroys itself.
    void OnExitButton();

    Handle<Button> m_Exit;
    std::function<void()> ExitStageUI;

private:
    ClickedFlag m_closed;
};
