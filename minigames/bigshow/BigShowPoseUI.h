#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>

class BigShowPoseProgressUI;
class Button;
class GameObject;
class GameRvButton;
class RawImage;
class Texture;

// The pose stage's screen: the target thumbnail (shown enlarged first, and on a tap), the match
// bar, the confirm button from a match of 0.6 and a rewarded skip after 30 s.
class BigShowPoseUI : public Component {
public:
    static constexpr float ANCHOR_SKIP_PROGRESS = 0.6f;
    static constexpr float SkipButtonDelay = 30.f;
    static constexpr float EnlargedScale = 3.f;
    static constexpr float EnlargedHoldSeconds = 1.f;
    static constexpr float PanelMoveSeconds = 0.5f;
    static inline const std::string SHOW_SKIP_BUTTON = "ShowSkipButton";

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void UpdateProgress(float progress);
    void SetTexture(std::shared_ptr<Texture> texture);
    void Show();
    void ShowSkipButton();
    void OnNextButton();
    void OnSkipAdsSuccess();
    void OnSkipAdsFail() {}
    void OnClickPoseButton();

    [[nodiscard]] bool IsEnlarged() const { return m_canClose; }

    Handle<RawImage> m_targetImage;
    Handle<GameObject> m_poseRoot;  // the thumbnail panel; it carries m_rootButton
    Handle<GameObject> m_centerAnchor;
    Handle<BigShowPoseProgressUI> m_progressUI;
    Handle<GameObject> m_maskGo;
    Handle<Button> m_confirmButton;
    Handle<GameRvButton> m_skipButton;
    Handle<Button> m_rootButton;
    Vector3 m_originPos{0.f};  // the panel's world position in its corner
    bool m_canClose = false;
    std::function<void()> OnNextState;  // set by the pose stage

private:
    Routine ShowRoutine();
    void ShrinkPanel();
};
