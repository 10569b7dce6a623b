#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "meta/ClickedFlag.h"

#include <functional>
#include <string>

class BuildContext;
class Button;
class GameObject;
class PopupAnim;

// Asks "Quit the game?" when the back key has no screen to go back from, in a window. Play
// pauses behind it (game time stops) until the player keeps playing, by the button or the back key
// again; quitting runs the owner's quit.
class QuitConfirmUI : public Component {
public:
    static inline const std::string TEMPLATE_PATH = "UI/QuitConfirmUI";
    static inline const std::string TITLE = "Quit the game?";
    // Above the fade overlay and the loading screen, below the debug panel and the SDK overlays.
    static constexpr int SortingOrder = 1500;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows the question; `onQuit` runs once if the player chooses to quit.
    void Show(std::function<void()> onQuit);
    void KeepPlaying();
    void QuitGame();

    Handle<Button> m_quitBtn;
    Handle<Button> m_keepPlayingBtn;
    Handle<PopupAnim> m_anim;

private:
    std::function<void()> m_onQuit;
    float m_timeScaleBefore = 1.f;
    ClickedFlag m_clicked;
};

// The template "UI/QuitConfirmUI": its own canvas with a light backdrop that holds back every tap
// and a small centred window with the question and its two buttons; hidden.
GameObject& BuildQuitConfirmUI(BuildContext& context);
