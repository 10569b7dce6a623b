#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "meta/ClickedFlag.h"

#include <array>
#include <functional>
#include <string>

class Button;

// The first-outfit audition of a fresh game: three outfit buttons, each marking itself (its child
// "select") when chosen, and Next, shown once a choice is made, which delivers the choice and
// removes the screen half a second later.
class AuditionUI : public Component {
public:
    static inline const std::string TEMPLATE_PATH = "UI/AuditionUI";
    static constexpr float DestroyDelay = 0.5f;

    static constexpr int oufit_01 = 10000039;
    static constexpr int oufit_02 = 10000038;
    static constexpr int oufit_03 = 10000040;
    static constexpr int model_01 = 30000004;
    static constexpr int model_02 = 30000004;
    static constexpr int model_03 = 30000004;

    // `onComplete` receives (outfit id, hair id).
    void ShowAuditionOufit(std::function<void(int, int)> onComplete);
    void LoadOufitSprite();
    void OnSelectOufit();
    // Delivers the choice once per showing.
    void OnNext();

    Handle<Button> m_Next;
    Handle<Button> m_oufit_01;
    Handle<Button> m_oufit_02;
    Handle<Button> m_oufit_03;
    std::function<void(int, int)> SelectCompleteEvent;
    int oufit_select = -1;
    int model_select = -1;

private:
    [[nodiscard]] std::array<Handle<Button>, 3> OutfitButtons() const { return {m_oufit_01, m_oufit_02, m_oufit_03}; }
    void Select(std::size_t index);

    ClickedFlag m_nextClicked;
};
