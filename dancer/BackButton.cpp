/*
 * Turns a tap into an interstitial ad request and then the "BackFunnel" event. The flag is set
 * before both, so a tap arriving meanwhile is dropped; Start clears it.
 */
#include "dancer/BackButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/Event/GlobalEvent.h"
#include "engine/ui/ButtonWiring.h"
#include "services/ads/AdsHelper.h"

void BackButton::Start()
{
    m_button = Handle<Button>(GetGameObject().GetComponent<Button>());
    WireButton(m_button, *this, &BackButton::OnClick);
    m_clicked = false;
}

void BackButton::OnClick()
{
    if (m_clicked) {
        return;
    }
    m_clicked = true;
    AdsHelper::ShowInterstitialAd(INTERSTITIAL_POINT, {});
    GlobalEvent::DispatchEvent("BackFunnel");
}
