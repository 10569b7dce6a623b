#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "minigames/photoshoot/MiniGame_Photoshoot.h"
#include "services/config/ConfigEnums.h"

#include <functional>
#include <memory>
#include <string>

class Animator;
class GameObject;
class PhotoshootDecorateUI;
class PhotoshootPosterUI;
class PhotoshootPoseUI;
class PhotoshootRewardUI;
class RectTransform;
class Sprite;

// The photoshoot's screen: the dress, pose, poster and reward panels, the level's back button and
// the camera flash, switched for the steps.
class MiniPhotoshootUI : public Component {
public:
    static inline const std::string FlashState = "phtotoflash";
    static constexpr float FlashToPoster = 0.2f;  // from the flash to the poster's buttons
    static constexpr float TipFade = 1.f;

    void Start() override;

    void SetDressUIActive(bool active);
    void SetPoseUIActive(bool active);
    // Resets the pose panel's texts to the prompt alone.
    void SetPoseCTAText();
    void SetCharacrerRotUI(bool shown);
    void OnSelectPoseUI(const MiniGame_Photoshoot::PoseList& list, std::function<void()> onNext, std::function<void()> onLast);
    // Fades the prompt out and the mission's accent text (in `color`) and text in; once per pose step.
    void SetMissionTip(const std::string& text, const Color& color);
    // The camera flash, then the poster panel's use state; nothing when it already is in that state.
    void SetUsePhotoUIEnable(bool enable);

    // The poster and reward panels (MiniPhotoshootUI_Poster.cpp).
    void SetPosterUIActive(bool active);
    void SetRewardUIEnable(bool active);
    [[nodiscard]] bool IsPosterUIShown() const;
    // Shows or hides the poster panel with its keep and retake buttons.
    void SetPosterUseState(bool enable);
    void OnPosterUiEvent(std::function<void()> onNext, std::function<void()> onLast, std::function<void()> onAlbum);
    void OnSetPhoto(const std::shared_ptr<Sprite>& sprite, PosterType type);
    void OnRewardUI(const std::string& placement, PosterType type, std::function<void()> onSuccess,
                    std::function<void()> onFail, std::function<void()> onRefuse);
    void SetRewardPhotoUI(const std::shared_ptr<Sprite>& sprite);

    Handle<PhotoshootDecorateUI> m_Decorate;
    Handle<PhotoshootPoseUI> mPose;
    Handle<PhotoshootPosterUI> mPoster;
    Handle<PhotoshootRewardUI> mReward;
    Handle<GameObject> m_backBtn;
    Handle<Animator> m_PhotflashAni;
    Handle<RectTransform> m_Canvas;

private:
    void RevealMission(const std::string& text, const Color& color);
};
