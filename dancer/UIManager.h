#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <string>

class GameObject;
class GameUI;
class LoseUI;
class ProgressUI;
class StartUI;
class Transform;

// The pose level's own canvas beside the main menu: its start screen, heads-up display, progress
// screen and lose screen, and the parent of the popups the level opens.
class UIManager : public Component {
public:
    static inline const std::string TEMPLATE_PATH = "UI/PoseLevelCanvas";
    static inline const std::string MISSING_TEMPLATE = "未加载到对应资源：";
    static inline const std::string POPUP_ROOT = "Canvas";

    [[nodiscard]] static UIManager* Instance() { return m_instance.Get(); }

    // The level in play; 1 where no level manager exists.
    [[nodiscard]] static int CurrentLevel();

    void Awake() override;

    [[nodiscard]] ::StartUI* StartUI() const { return m_startUI.Get(); }
    [[nodiscard]] ::GameUI* GameUI() const { return m_gameUI.Get(); }
    [[nodiscard]] ::LoseUI* LoseUI() const { return m_loseUI.Get(); }
    [[nodiscard]] ::ProgressUI* ProgressUI() const { return m_progressUI.Get(); }

    void SetSplashActive(bool active);
    // A new popup from the template at `path`, stretched over the canvas; none, with the error
    // "未加载到对应资源：<path>", when there is no such template.
    Transform* ShowUI(const std::string& path);

    Handle<::StartUI> m_startUI;
    Handle<::GameUI> m_gameUI;
    Handle<::LoseUI> m_loseUI;
    Handle<::ProgressUI> m_progressUI;
    Handle<GameObject> m_splash;

private:
    [[nodiscard]] Transform* UIRoot();

    static inline Handle<UIManager> m_instance;
    Handle<Transform> uiRoot;
};
