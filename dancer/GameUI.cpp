/*
 * Runs a pose level's display from its opening to the finish. Show resets the widgets and starts
 * the opening routine, which shrinks the enlarged thumbnail into its corner, fades the call to
 * action and schedules the skip button. The finish tap and the rewarded skip both end in
 * OnClickTapToFinish, which m_clicked lets through once and which dispatches "EndGame" or
 * "SkipGame". ShowFinish then calls the success callback at once or, after a one-star win, keeps
 * it for the Next button. m_canClose links a tap on the thumbnail with the press that closes it.
 */
#include "dancer/GameUI.h"

#include "dancer/AnchorCtlUIManager.h"
#include "dancer/BackButton.h"
#include "dancer/PoseLevel.h"
#include "dancer/UIManager.h"
#include "dancer/ProgressUI.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "flow/GameMainUIManager.h"
#include "flow/LevelFunnelStage.h"
#include "flow/LevelManager.h"
#include "flow/MainGamingUI.h"
#include "framework/Event/GlobalEvent.h"
#include "engine/ui/ButtonWiring.h"
#include "meta/GameRvButton.h"
#include "engine/ui/HandleWidgets.h"
#include "meta/ResultPanelCoins_multiplier.h"
#include "sdk/haptics/Haptics.h"

#include <algorithm>

namespace {
constexpr float PhotoHoldTime = 1.f;
constexpr float PhotoMoveTime = 0.5f;
constexpr float CtaScaleTime = 1.f;
constexpr float CtaFadeFrom = 2.f;  // alpha above 1 shows opaque: the line holds for a second, then fades
constexpr float CtaFadeTime = 2.f;
constexpr int SkipStars = LevelFunnelStage::MaxStars;  // a skipped level counts as a full finish
// These three waits are not spent here; they are handed to the success callback as its waitTime.
constexpr float WinWaitTime = 4.f;
constexpr float LossWaitTime = 2.f;
constexpr float NextWaitTime = 0.1f;
}  // namespace

void GameUI::Awake()
{
    for (const auto& effect : m_emojiEffect) {
        HandleWidgets::SetShown(effect, false);
    }
    // Here rather than on the first frame, which comes after the display was first drawn: on level
    // 1 the back button never shows before the finish button does.
    m_backButton = Handle<BackButton>(GetGameObject().GetComponentInChildren<BackButton>(true));
    if (UIManager::CurrentLevel() == 1) {
        HandleWidgets::SetShown(m_backButton, false);
    }
}

void GameUI::Start()
{
    WireButton(m_tapToFinish, *this, &GameUI::OnClickTapToFinish);
    WireButton(m_nextButton, *this, &GameUI::OnNextButton);
    WireButton(m_retryButton, *this, &GameUI::OnRetryButton);
    WireButton(m_poseButton, *this, &GameUI::OnClickPoseButton);
    // These callbacks and the progress one below capture this, so OnDestroy clears them before the
    // display is gone.
    if (m_skipButton) {
        m_skipButton->OnRewardAdsSuccess = [this] { OnSkipAdsSuccess(); };
        m_skipButton->OnRewardAdsFailed = [this] { OnSkipAdsFail(); };
    }
    HandleWidgets::SetShown(m_imageHandTips, false);
    HandleWidgets::SetText(m_finishButtonText, UIManager::CurrentLevel() == 1 ? "NEXT" : "DANCE");
    m_coinsMultiplier =
        Handle<ResultPanelCoins_multiplier>(GetGameObject().GetComponentInChildren<ResultPanelCoins_multiplier>(true));
    if (PoseLevel* poseLevel = PoseLevel::Instance()) {
        poseLevel->OnProgressUpdate = [this](float progress) { SetProgress(progress); };
    }
}

void GameUI::Update()
{
    // m_canClose stays true until the photo is back in place, so the tween test keeps a second
    // press from starting the closing move again. The opening animation does not set m_canClose,
    // so a press cannot cut it short.
    if (!m_poseRoot || !m_canClose || Tween::IsTweening(*m_poseRoot) || !Input::GetMouseButtonDown(0)) {
        return;
    }
    CloseEnlargedPhoto();
}

void GameUI::OnDestroy()
{
    if (m_skipButton) {
        m_skipButton->OnRewardAdsSuccess = nullptr;
        m_skipButton->OnRewardAdsFailed = nullptr;
    }
    if (PoseLevel* poseLevel = PoseLevel::Instance()) {
        poseLevel->OnProgressUpdate = nullptr;
    }
}

void GameUI::Show()
{
    m_finish = false;
    m_clicked = false;
    GetGameObject().SetActive(true);
    HandleWidgets::SetShown(m_skipButton, false);
    ShowBanners(false, false, false);
    if (m_progressUI) {
        m_progressUI->SetProgress(0.f);
    }
    HandleWidgets::SetShown(m_tapToFinish, false);
    PoseLevel* poseLevel = PoseLevel::Instance();
    // Outside the first loop the text is left empty, which also tells PlayStartAnim to leave the
    // progress screen's line in place.
    HandleWidgets::SetText(m_ctaText, NeedShowText() && poseLevel != nullptr ? poseLevel->m_levelConfig.m_levelTitle : "");
    HandleWidgets::SetShown(m_ctaText, false);
    HandleWidgets::SetShown(m_maskGo, false);
    if (m_progressUI) {
        m_progressUI->ShowProgressUI();
    }
    StartRoutine(PlayStartAnim());
}

bool GameUI::NeedShowText()
{
    LevelManager* levels = LevelManager::Instance();
    // Without a level manager the level counts as first loop, so its title is shown.
    return levels == nullptr || levels->IsFirstLoop();
}

Routine GameUI::PlayStartAnim()
{
    if (m_poseRoot && m_centerAnchor) {
        Transform& frame = m_poseRoot->GetTransform();
        m_poseRoot->SetActive(true);
        // The resting place is kept twice, before the frame is moved: the local position for the
        // way back in this routine, the world position in m_originPos for CloseEnlargedPhoto.
        const Vector3 originLocal = frame.GetLocalPosition();
        m_originPos = frame.GetPosition();
        frame.SetPosition(m_centerAnchor->GetTransform().GetPosition());
        frame.SetLocalScale(Vector3(EnlargedScale));
        co_await WaitSeconds(PhotoHoldTime);
        // The photo may have been destroyed during the wait, so the handle is tested again and the
        // frame reference from above is not reused.
        if (m_poseRoot) {
            Tween::LocalMove(m_poseRoot->GetTransform(), originLocal, PhotoMoveTime).SetEase(Ease::InOutSine);
            Tween::Scale(m_poseRoot->GetTransform(), 1.f, PhotoMoveTime).SetEase(Ease::InOutSine);
        }
        co_await WaitSeconds(PhotoMoveTime);
    }
    if (m_ctaText) {
        Text& cta = *m_ctaText;
        cta.GetGameObject().SetActive(true);
        // Both screens' calls to action share the bottom bar: the pose's own line replaces the
        // progress screen's, so one shows at a time.
        if (m_progressUI && !cta.GetText().empty()) {
            HandleWidgets::SetShown(m_progressUI->m_ctaText, false);
        }
        Tween::Scale(cta.GetTransform(), 1.f, CtaScaleTime).SetEase(Ease::InOutSine);
        // The tween holds a handle instead of a reference, so a text destroyed during the fade is
        // skipped. The value falls by 1 a second: after 0.5 s it is 1.5 and is cut to 1, after 1.5
        // s the alpha is 0.5.
        const Handle<Text> line(cta);
        Tween::Value(*this, CtaFadeFrom, 0.f, CtaFadeTime, [line](float alpha) {
            if (line) {
                line->SetColor(Color(1.f, 1.f, 1.f, std::min(alpha, 1.f)));
            }
        }).SetEase(Ease::Linear);
    }
    if (AnchorCtlUIManager* anchors = AnchorCtlUIManager::Instance()) {
        anchors->ShowGuide();
    }
    if (GameMainUIManager* menu = GameMainUIManager::Instance()) {
        HandleWidgets::SetShown(Handle<MainGamingUI>(menu->MainGamingUI()), true);
    }
    // The delay counts from the end of the opening: with the photo shown, 1 + 0.5 + 30 = 31.5
    // seconds after Show. The name is what OnClickTapToFinish cancels by.
    Invoke(SHOW_SKIP_BUTTON, SkipButtonDelay, &GameUI::ShowSkipButton);
}

void GameUI::SetProgress(float progress)
{
    if (m_progressUI) {
        m_progressUI->SetProgress(progress);
    }
}

void GameUI::SetTexture(std::shared_ptr<Texture> texture)
{
    if (m_targetImage) {
        m_targetImage->SetTexture(std::move(texture));
    }
}

void GameUI::ShowPhotoRoot() { HandleWidgets::SetShown(m_poseRoot, true); }

void GameUI::ShowSkipButton()
{
    if (m_skipButton) {
        m_skipButton->SetActive(true);
    }
}

void GameUI::OnClickPoseButton()
{
    HandleWidgets::SetShown(m_imageHandTips, false);
    // A tap is ignored while the photo moves or is already enlarged, but it has put away the hand
    // hint by then.
    if (!m_poseRoot || !m_centerAnchor || m_canClose || Tween::IsTweening(*m_poseRoot)) {
        return;
    }
    HandleWidgets::SetShown(m_maskGo, true);
    Transform& frame = m_poseRoot->GetTransform();
    // m_canClose is set when the photo arrives, not at the tap, so Update cannot close it on the
    // way.
    Tween::Move(frame, m_centerAnchor->GetTransform().GetPosition(), PhotoMoveTime)
        .SetEase(Ease::InOutSine)
        .SetOwner(*this)
        .OnComplete([this] { m_canClose = true; });
    Tween::Scale(frame, EnlargedScale, PhotoMoveTime).SetEase(Ease::InOutSine);
}

// Update has tested m_poseRoot before calling this, and any other caller must do the same. The
// mask stays up until the photo is back.
void GameUI::CloseEnlargedPhoto()
{
    Transform& frame = m_poseRoot->GetTransform();
    Tween::Move(frame, m_originPos, PhotoMoveTime).SetEase(Ease::InOutSine).SetOwner(*this).OnComplete([this] {
        m_canClose = false;
        HandleWidgets::SetShown(m_maskGo, false);
    });
    Tween::Scale(frame, 1.f, PhotoMoveTime).SetEase(Ease::InOutSine);
}

void GameUI::SetBackActive(bool active)
{
    // Acts on a real change alone, so repeated calls with the same value do not touch the object.
    if (m_BackBtn && m_BackBtn->GetGameObject().IsActiveSelf() != active) {
        m_BackBtn->GetGameObject().SetActive(active);
    }
}

void GameUI::OnShowFinishButton()
{
    SetTapToFinishButtonActive(true);
    SetBackActive(true);
}

// Once the finish is taken, a request to show the button is turned into hiding it, until Show or
// ResetClickedButton clears m_clicked.
void GameUI::SetTapToFinishButtonActive(bool active) { HandleWidgets::SetShown(m_tapToFinish, active && !m_clicked); }

void GameUI::OnClickTapToFinish()
{
    if (m_clicked) {
        return;
    }
    m_clicked = true;  // before the dispatch: its handlers may finish the level again
    // Otherwise a skip button still waiting for its delay would appear after the finish.
    CancelInvoke(SHOW_SKIP_BUTTON);
    HandleWidgets::SetShown(m_skipButton, false);
    Haptics::Play(EHapticType::Success);
    HandleWidgets::SetShown(m_tapToFinish, false);
    // The finish's banner takes the bottom bar, and the hints are over.
    HandleWidgets::SetShown(m_ctaText, false);
    if (m_progressUI) {
        HandleWidgets::SetShown(m_progressUI->m_ctaText, false);
    }
    HandleWidgets::SetShown(m_imageHandTips, false);
    // A skip reports the full star count whatever the progress was; a normal finish reports the
    // stars reached, or 0 without a progress display.
    if (m_isSkip) {
        GlobalEvent::DispatchEvent("SkipGame", EventArgs{SkipStars});
    } else {
        const int stars = m_progressUI ? m_progressUI->StarCount() : 0;
        GlobalEvent::DispatchEvent("EndGame", EventArgs{stars});
    }
    if (m_progressUI) {
        m_progressUI->SetClicked(true);
    }
    HandleWidgets::SetShown(m_poseRoot, false);
}

void GameUI::OnSkipAdsSuccess()
{
    // Set before the shared finish path runs, since that path picks its event by this flag.
    m_isSkip = true;
    OnClickTapToFinish();
}

void GameUI::ShowBanners(bool three, bool two, bool one)
{
    HandleWidgets::SetShown(m_threeStarFinish, three);
    HandleWidgets::SetShown(m_threeStarFinish2, three);
    HandleWidgets::SetShown(m_twoStarFinish, two);
    HandleWidgets::SetShown(m_oneStarFinish, one);
}

void GameUI::ShowFinishEffect(int stars, bool win)
{
    m_finish = true;
    HandleWidgets::SetShown(m_backButton, false);
    // A loss still marks the finish and hides the back button, but shows no banner.
    if (!win) {
        return;
    }
    // One and two stars have their own banner; any other count brings up the three-star pair.
    ShowBanners(stars != 2 && stars != 1, stars == 2, stars == 1);
}

void GameUI::SetCallBack(bool win, SuccessCallback success, RetryCallback retry)
{
    m_successCallBack = std::move(success);
    m_retryCallBack = std::move(retry);
    m_win = win;
}

void GameUI::ShowFinish(int stars, bool win, SuccessCallback success, RetryCallback retry)
{
    m_finish = true;
    HandleWidgets::SetShown(m_backButton, false);
    // A one-star win stores both callbacks for the buttons and calls neither. Otherwise success
    // runs here, with (true, 4) for a win and (false, 2) for a loss, and retry is not kept.
    if (win && stars == 1) {
        // A one-star win waits for the Next button.
        SetCallBack(true, std::move(success), std::move(retry));
        Log::Error("Set....");
        return;
    }
    if (success) {
        success(win, win ? WinWaitTime : LossWaitTime);
    }
}

void GameUI::OnNextButton()
{
    if (m_nextClicked || !m_successCallBack) {
        return;
    }
    // Set before the call, so that a second tap or a callback leading back here does nothing.
    m_nextClicked = true;
    HandleWidgets::SetShown(m_oneStarFinish, false);
    // A copy is called because the callback may lead to SetCallBack, which would replace the
    // stored function while it runs.
    const SuccessCallback success = m_successCallBack;
    success(m_win, NextWaitTime);
    Log::Info("OnNextButton....");
}

void GameUI::OnRetryButton()
{
    if (m_retryClicked || !m_retryCallBack) {
        return;
    }
    m_retryClicked = true;
    // Copied for the same reason as in OnNextButton: the stored function may be replaced during
    // its own call.
    const RetryCallback retry = m_retryCallBack;
    retry();
}
