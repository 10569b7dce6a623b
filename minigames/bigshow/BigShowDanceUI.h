#pragma once
#include "minigames/dance/DanceScreen.h"

#include <functional>

class BigShowDanceDownButtonEffect;
class Button;

// The show's dance screen: the dance screen without a start button, with a fail panel offering
// "no thanks" (the show from its start) and "re-jump" (the dance again at once).
class BigShowDanceUI : public DanceScreen {
public:
    void Start() override;

    // The screen as a dance starts: the tap area up, nothing judged or shown yet, hearts and bar up,
    // the panel hidden.
    void Init();
    // The fail panel's two actions; set again on every entry, held once.
    void InitFailbutton(std::function<void()> noThanks, std::function<void()> reJump);
    // True: the fail panel replaces the tap area; false: the tap area is back.
    void SetFailUIEnable(bool enable);
    // The guide's pause scale, from the dance configuration the stage loaded.
    void SetGuidePauseScale(float scale) { m_guidePauseScale = scale; }

    Handle<BigShowDanceDownButtonEffect> m_downButtonEffect;
    Handle<Button> m_noThanks;
    Handle<Button> m_RvReJump;
    Handle<Button> m_startButton;  // stays hidden: the stage starts the dance itself

    std::function<EMiniDanceState(float)> OnGetDanceState;

protected:
    [[nodiscard]] EMiniDanceState Judge(float scale) const override;
    [[nodiscard]] float GuidePauseScale(float scale) const override;

private:
    void OnNoThanks();
    void OnReJump();
    // The first answer since the panel opened closes it; any later one is dropped.
    [[nodiscard]] bool TakeFailPanelAnswer();

    std::function<void()> m_onNoThanks;
    std::function<void()> m_onReJump;
    float m_guidePauseScale = 0.42f;
    bool m_failPanelOpen = false;
};
