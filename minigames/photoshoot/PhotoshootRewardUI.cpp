/*
 * Offers the tried-on look for a rewarded video and reports the outcome to the caller. Init picks
 * the ballet's text and placement from the table, binds the video button to that placement and
 * stores the three callbacks; a video result or a tap on the refusal button then runs the matching
 * one.
 */
#include "minigames/photoshoot/PhotoshootRewardUI.h"

#include "engine/ui/ButtonWiring.h"
#include "engine/ui/HandleWidgets.h"
#include "engine/ui/Image.h"
#include "meta/GameRvButton.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::array<PhotoshootRewardUI::Offer, 5> Offers{{
    {PosterType::Giselle, "GISELLE TUTU", "GiselleUnlock"},
    {PosterType::SwanLake, "SWAN LAKE TUTU", "SwanLakeUnlock"},
    {PosterType::Romeo_Juliette, "R & J TUTU", "RomeoUnlock"},
    {PosterType::Nutcracker, "R & J TUTU", "RomeoUnlock"},
    {PosterType::Cinderella, "R & J TUTU", "RomeoUnlock"},
}};
}  // namespace

void PhotoshootRewardUI::Init(const std::string& /*placement*/, PosterType type, std::function<void()> onSucceed,
                              std::function<void()> onFail, std::function<void()> onRefuse)
{
    m_onRefuse = std::move(onRefuse);
    WireButton(m_thanks, *this, &PhotoshootRewardUI::OnThanks);
    // Has to come before InitRvEvent, because it sets the Rvlocation passed there: Giselle gives
    // "GISELLE TUTU" and "GiselleUnlock".
    ShowPosterTypeText(type);
    m_RvSucceedCallBackEvent = std::move(onSucceed);
    m_RvFailCallBackEvent = std::move(onFail);
    // Without a video button the offer text and the refusal still work.
    if (!m_Rv) {
        return;
    }
    m_Rv->InitRvEvent(Rvlocation);
    // One handler each: binding replaces whatever an earlier set-up left there.
    const Handle<PhotoshootRewardUI> self(this);
    // The handlers hold a Handle instead of a bare this, so a result that arrives after the popup
    // is gone is dropped.
    m_Rv->OnRewardAdsSuccess = [self] {
        if (self) {
            self->OnRvSucceed();
        }
    };
    m_Rv->OnRewardAdsFailed = [self] {
        if (self) {
            self->OnFailSucceed();
        }
    };
}

void PhotoshootRewardUI::ShowPosterTypeText(PosterType type)
{
    const auto offer = std::find_if(Offers.begin(), Offers.end(), [type](const Offer& o) { return o.type == type; });
    if (offer == Offers.end()) {
        return;
    }
    HandleWidgets::SetText(m_CtaText, offer->text);
    Rvlocation = offer->placement;
}

void PhotoshootRewardUI::OnRvSucceed()
{
    // An empty callback is allowed and means that nobody needs this result.
    if (m_RvSucceedCallBackEvent) {
        m_RvSucceedCallBackEvent();
    }
}

void PhotoshootRewardUI::OnFailSucceed()
{
    if (m_RvFailCallBackEvent) {
        m_RvFailCallBackEvent();
    }
}

void PhotoshootRewardUI::OnThanks()
{
    if (m_onRefuse) {
        m_onRefuse();
    }
}

void PhotoshootRewardUI::RefreshUI(const std::shared_ptr<Sprite>& sprite)
{
    if (m_unlockContent) {
        m_unlockContent->SetSprite(sprite);
    }
}
