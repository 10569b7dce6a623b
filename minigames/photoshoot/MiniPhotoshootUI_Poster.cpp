// The screen's poster and reward panels.
#include "minigames/photoshoot/MiniPhotoshootUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/HandleWidgets.h"
#include "minigames/photoshoot/PhotoshootPosterUI.h"
#include "minigames/photoshoot/PhotoshootRewardUI.h"

// Changes only the panel's visibility; SetPosterUseState calls this and then sets the buttons as
// well.
void MiniPhotoshootUI::SetPosterUIActive(bool active) { HandleWidgets::SetShown(mPoster, active); }

void MiniPhotoshootUI::SetRewardUIEnable(bool active)
{
    if (mReward && mReward->GetGameObject().IsActiveSelf() != active) {
        mReward->GetGameObject().SetActive(active);
    }
}

// This is the state SetUsePhotoUIEnable compares with: a hidden or missing poster and a request
// for false end there without a flash.
bool MiniPhotoshootUI::IsPosterUIShown() const { return mPoster && mPoster->GetGameObject().IsActiveSelf(); }

void MiniPhotoshootUI::SetPosterUseState(bool enable)
{
    SetPosterUIActive(enable);
    if (mPoster) {
        mPoster->SetUseUI(enable);
    }
}

void MiniPhotoshootUI::OnPosterUiEvent(std::function<void()> onNext, std::function<void()> onLast, std::function<void()> onAlbum)
{
    // Takes back the button that OnSelectPoseUI showed; from here the poster's own callbacks lead
    // onward or back.
    HandleWidgets::SetShown(m_backBtn, false);
    if (mPoster) {
        mPoster->Init(std::move(onNext), std::move(onLast), std::move(onAlbum), m_Canvas);
    }
}

void MiniPhotoshootUI::OnSetPhoto(const std::shared_ptr<Sprite>& sprite, PosterType type)
{
    if (mPoster) {
        // Init passes the canvas too, but setting it here means CreatPoster has it whether or not
        // Init has run.
        mPoster->m_Canvas = m_Canvas;
        mPoster->CreatPoster(sprite, type);
    }
}

void MiniPhotoshootUI::OnRewardUI(const std::string& placement, PosterType type, std::function<void()> onSuccess,
                                  std::function<void()> onFail, std::function<void()> onRefuse)
{
    // Without a reward panel the three callbacks are dropped uncalled, so the caller hears neither
    // success nor refusal.
    if (mReward) {
        mReward->Init(placement, type, std::move(onSuccess), std::move(onFail), std::move(onRefuse));
    }
}

void MiniPhotoshootUI::SetRewardPhotoUI(const std::shared_ptr<Sprite>& sprite)
{
    if (mReward) {
        mReward->RefreshUI(sprite);
    }
}
