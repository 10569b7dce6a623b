// The screen's poster and reward panels. Until they are built the screen has neither, and the
// photoshoot goes from the shot straight on to the level's end.
#include "minigames/photoshoot/MiniPhotoshootUI.h"

void MiniPhotoshootUI::SetPosterUIActive(bool /*active*/) {}

void MiniPhotoshootUI::SetRewardUIEnable(bool /*active*/) {}

bool MiniPhotoshootUI::IsPosterUIShown() const { return false; }

void MiniPhotoshootUI::SetPosterUseState(bool /*enable*/) {}

void MiniPhotoshootUI::OnPosterUiEvent(std::function<void()> /*onNext*/, std::function<void()> /*onLast*/,
                                       std::function<void()> /*onAlbum*/)
{
}

void MiniPhotoshootUI::OnSetPhoto(const std::shared_ptr<Sprite>& /*sprite*/, PosterType /*type*/) {}

void MiniPhotoshootUI::OnRewardUI(const std::string& /*placement*/, PosterType /*type*/, std::function<void()> /*onSuccess*/,
                                  std::function<void()> /*onFail*/, std::function<void()> /*onRefuse*/)
{
}

void MiniPhotoshootUI::SetRewardPhotoUI(const std::shared_ptr<Sprite>& /*sprite*/) {}
