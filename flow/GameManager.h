#pragma once
#include "engine/core/Handle.h"
#include "engine/core/OwnedCallback.h"
#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <string>

class BannerBackgroundController;
class DressSceneController;
class Image;
class QuitConfirmUI;

// The game's persistent controller: the start-up sequence, the first level's start, the fade
// overlay between levels, the back key with its queue of back actions, the dressing room's
// visibility and the quality level.
class GameManager : public Component {
public:
    static constexpr int LIMIT_FRAME = 60;
    static constexpr int CURRENT_VERSION = 2;
    static inline const std::string CURRENTT_VERSION_STR = "VERSION_CODE";
    static constexpr int LowMemoryLimitMb = 3097;  // devices with less get the lowest quality
    static constexpr int LowQualityLevel = 0;
    static constexpr int HighQualityLevel = 3;

    [[nodiscard]] static GameManager* Instance() { return m_instance.Get(); }

    // True from process start until the first level scene has finished loading.
    static inline bool m_gameStart = true;
    // Run each time the dressing room is hidden.
    static inline OwnedCallback<void()> OnDressSceneHide{"GameManager->OnDressSceneHide"};
    // Run each time the dressing room is shown (true) or hidden (false), before the coin display
    // changes: the level in play gives up or takes back its camera.
    static inline OwnedCallback<void(bool shown)> OnDressSceneShowHide{"GameManager->OnDressSceneShowHide"};

    void Awake() override;
    void Start() override;
    void Update() override;

    // Screens that need the back key add their action when shown and remove it when hidden. The
    // key runs the oldest action.
    void EnQueueBackAction(const Object& owner, std::function<void()> action);
    void DequeueBackAction(const Object& owner);
    // The same for screens that may live without a game manager (tests, tools): nothing when none.
    static void QueueBackActionOf(const Object& owner, std::function<void()> action);
    static void DropBackActionOf(const Object& owner);
    [[nodiscard]] int BackActionCount() const { return static_cast<int>(OnBackButtonHandleQueue.size()); }

    void SetQuality(int level);
    void ReturnToOriginQuality();
    void CalculateQualityLevel();
    [[nodiscard]] int OriginQuality() const { return m_originQuality; }

    // The next fade-in starts at opacity `from` and lasts `fadeInTime` seconds.
    void SetFadeInFrom(float from, float fadeInTime);
    void FadeIn(std::function<void()> onComplete);
    void FadeOut(std::function<void()> onComplete);
    void ResetUI();
    [[nodiscard]] float FadeInTime() const { return m_fadeInTime; }

    void SetDressSceneShowHide(bool active);
    [[nodiscard]] ::DressSceneController* DressSceneController() const { return m_dressSceneController.Get(); }

    void TickRvReady();
    void Quit();

    Handle<Image> m_ui;  // the full-screen fade overlay
    // In a window the back key with no screen to go back from asks before quitting; headless (tests
    // and scripted runs) it quits at once. Set from the run's mode when the game manager is made.
    bool m_askBeforeQuit = false;
    Handle<BannerBackgroundController> m_bannerBackgroundController;  // optional; refreshed every second
    bool IsCoreInitialized = false;
    float m_fadeInTime = 0.1f;

private:
    struct BackAction {
        Handle<Object> owner;
        std::function<void()> action;
    };

    void CheckVersion();
    void CreateDressScene();
    void StartLoadingScreen();
    void HandleBackKey();
    void AskToQuit();
    void TweenOverlay(float from, float to, std::function<void()> onComplete);
    void SetOverlayAlpha(float alpha);

    static inline Handle<GameManager> m_instance;

    Handle<::DressSceneController> m_dressSceneController;
    float m_fadeInFrom = 0.f;
    int m_originQuality = HighQualityLevel;
    std::deque<BackAction> OnBackButtonHandleQueue;
    Handle<QuitConfirmUI> m_quitConfirm;  // made the first time it is needed
};
