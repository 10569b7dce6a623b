/*
 * Links one placement's holder to the publisher SDK through two member handles: m_readyListener
 * for readiness and m_video for the result. Both SDK callbacks capture this, so they rely on those
 * handles ending with the object.
 */
#include "services/ads/RVEvent.h"

#include "engine/core/Log.h"
#include "sdk/publisher/PublisherSdk.h"

namespace VantelAds {

RVEvent::RVEvent(std::string location, std::function<void(bool)> resultCallBack)
    : m_location(std::move(location)), m_resultCallBack(std::move(resultCallBack))
{
}

void RVEvent::RegisterRVStateChange(std::function<void(bool)> stateChangeCallBack)
{
    m_stateChangeCallBack = std::move(stateChangeCallBack);
    m_readyListener = PublisherSdk::Instance().RewardedReadyChanged().AddScoped([this](bool ready) { OnRvStateChange(ready); });
}

void RVEvent::UnRegisterRVStateChange()
{
    m_stateChangeCallBack = nullptr;
    m_readyListener.Reset();
}

void RVEvent::ShowRV()
{
    m_video = PublisherSdk::Instance().ShowRewardedVideo(m_location, [this](bool watched) { OnSetResult(watched); });
}

void RVEvent::OnSetResult(bool pSuccess)
{
    Log::Error(std::string("RV回调") + (pSuccess ? "True" : "False"));
    if (pSuccess) {
        UnRegisterRVStateChange();
    }
    // Last, from a copy: the holder may drop this request while it handles the result.
    if (auto callback = m_resultCallBack) {
        callback(pSuccess);
    }
}

void RVEvent::OnRvStateChange(bool ready)
{
    // Called through a copy, so the holder may unregister, which empties the member, while its
    // callback is still running.
    if (auto callback = m_stateChangeCallBack) {
        callback(ready);
    }
}

}  // namespace VantelAds
