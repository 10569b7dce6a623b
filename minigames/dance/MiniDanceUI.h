#pragma once
#include "minigames/dance/DanceScreen.h"

#include <string>

class BackButton;
class Button;
class GameObject;
class Text;

// The rhythm dance mini-game's screen: the dance screen with the start button, the first-time hint
// and the skip and back buttons.
class MiniDanceUI : public DanceScreen {
public:
    static inline const std::string FIRST_TIP_KEY = "DANCE_FIRSTTIP";

    void Start() override;

    // The dance is over: the back and skip buttons go and stay away.
    void OnGameEnd();

    Handle<Button> m_startButton;
    Handle<GameObject> m_startButtonDisplay;
    Handle<Text> m_levelCtaText;
    Handle<Button> m_skipButton;

protected:
    [[nodiscard]] EMiniDanceState Judge(float scale) const override;
    [[nodiscard]] float GuidePauseScale(float scale) const override;
    void OnCircleOpened() override;
    void OnTapped() override;

private:
    void OnStartButton();
    void OnSkipButton();
    void ShowSkipButtonWhenOffered();
    void ShowBackButton();

    Handle<BackButton> m_backButton;
    bool m_gameEnded = false;
    bool m_skipped = false;
};
