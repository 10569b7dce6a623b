#include "services/ads/AdsHelper.h"

#include "engine/core/Log.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/RVEvent.h"

// No advert is shown at any point, so the location is not used.
void AdsHelper::ShowInterstitialAd(const std::string& /*location*/, const std::function<void()>& onContinueAction)
{
    if (onContinueAction) {
        onContinueAction();
    }
}

void AdsHelper::TickRvReady() { m_rvReadyRecorder = PublisherSdk::Instance().IsRewardedVideoReady(); }

std::unique_ptr<VantelAds::RVEvent> AdsHelper::ShowRewardingAd(const std::string& location,
                                                               std::function<void(bool)> onComplete,
                                                               std::function<void(bool)> OnRvStateChange)
{
    auto request = std::make_unique<VantelAds::RVEvent>(location, std::move(onComplete));
    request->RegisterRVStateChange(std::move(OnRvStateChange));
    return request;
}

// No banner is ever shown in this game: the request succeeds without one.
bool AdsHelper::ShowBanners()
{
    Log::Info("ShowBanners -> isSuccess = True");
    return true;
}
