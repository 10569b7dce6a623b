#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BackButton;
class Button;
class GameObject;
class GameRvButton;
class ProgressUI;
class RawImage;
class ResultPanelCoins_multiplier;
class Text;
class Texture;

// The heads-up display of a pose level: the target thumbnail (enlarged at the start and on a tap),
// the call-to-action line, the finish button, the finish banners with Next and Retry after a
// one-star finish, the rewarded skip, the back button and the coin multiplier panel. After the
// finish tap nothing here reacts again but Next, Retry and the thumbnail; each of those two
// buttons acts once.
class GameUI : public Component {
public:
    // The level's success entry: whether the level was won, and the wait before its end sequence.
    using SuccessCallback = std::function<void(bool win, float waitTime)>;
    using RetryCallback = std::function<void()>;

    static inline const std::string SHOW_SKIP_BUTTON = "ShowSkipButton";
    static constexpr float SkipButtonDelay = 30.f;
    static constexpr float EnlargedScale = 3.f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Show();
    void SetProgress(float progress);
    void SetTexture(std::shared_ptr<Texture> texture);
    void ShowPhotoRoot();
    void ShowSkipButton();
    void ShowEmoji() {}
    void ShowFinishEffect(int stars, bool win);
    void SetCallBack(bool win, SuccessCallback success, RetryCallback retry);
    void ShowFinish(int stars, bool win, SuccessCallback success, RetryCallback retry);
    void OnShowFinishButton();
    void SetTapToFinishButtonActive(bool active);
    void SetBackActive(bool active);
    void ResetClickedButton() { m_clicked = false; }
    // The finish tap, the automatic finish and the rewarded skip: ends the pose once.
    void OnClickTapToFinish();
    void OnClickPoseButton();
    void OnNextButton();
    void OnRetryButton();
    void OnSkipAdsSuccess();
    void OnSkipAdsFail() {}
    // The level lies in the first pass through the level table.
    [[nodiscard]] static bool NeedShowText();
    [[nodiscard]] GameObject* GuideTips() const { return m_imageHandTips.Get(); }

    [[nodiscard]] bool IsFinishShown() const { return m_finish; }
    [[nodiscard]] bool IsClicked() const { return m_clicked; }
    [[nodiscard]] bool IsEnlarged() const { return m_canClose; }

    Handle<RawImage> m_targetImage;
    Handle<BackButton> m_BackBtn;
    Handle<Button> m_tapToFinish;
    Handle<GameObject> m_threeStarFinish;
    Handle<GameObject> m_threeStarFinish2;  // may be absent
    Handle<GameObject> m_twoStarFinish;
    Handle<GameObject> m_oneStarFinish;
    Handle<Text> m_ctaText;
    Handle<GameObject> m_poseRoot;
    Handle<GameObject> m_centerAnchor;
    Handle<ProgressUI> m_progressUI;
    Handle<Button> m_nextButton;
    Handle<Button> m_retryButton;
    Handle<Button> m_poseButton;
    std::vector<Handle<GameObject>> m_emojiEffect;
    Handle<GameObject> m_maskGo;
    Handle<GameRvButton> m_skipButton;
    Handle<GameObject> m_imageHandTips;
    Handle<Text> m_finishButtonText;
    Handle<ResultPanelCoins_multiplier> m_coinsMultiplier;

private:
    Routine PlayStartAnim();
    void ShowBanners(bool three, bool two, bool one);
    void CloseEnlargedPhoto();

    bool m_finish = false;
    bool m_clicked = false;
    bool m_win = false;
    bool m_canClose = false;
    Vector3 m_originPos{0.f};
    SuccessCallback m_successCallBack;
    RetryCallback m_retryCallBack;
    bool m_isSkip = false;
    bool m_nextClicked = false;
    bool m_retryClicked = false;
    Handle<BackButton> m_backButton;
};
