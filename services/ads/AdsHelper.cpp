/*
 * Static entry points for adverts: rewarded video and banner calls go on to AdsManager, while an
 * interstitial point just runs its continuation. Rewarded readiness is a flag that TickRvReady
 * copies from the publisher. IsRewardAdReady therefore answers as of the last tick, not the
 * present moment.
 */
#include "services/ads/AdsHelper.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/Core/Singleton/SingletonUtil.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RVEvent.h"

// No advert is shown at any point, so the location is not used.
void AdsHelper::ShowInterstitialAd(const std::string& /*location*/, const std::function<void()>& onContinueAction)
{
    if (onContinueAction) {
        onContinueAction();
    }
}

void AdsHelper::TickRvReady()
{
    m_rvReadyRecorder = PublisherSdk::Instance().IsRewardedVideoReady();
    Nuvo::Core::Singleton::SingletonUtil::RegisterResetOnce(m_resetRegistered, [] {
        m_rvReadyRecorder = false;
        m_ignoreInterstitial = false;
    });
}

// Until the first tick the flag is false, so only debug mode can answer ready.
bool AdsHelper::IsRewardAdReady() { return VantelAds::AdsManager::IS_DEBUG_ADS || m_rvReadyRecorder; }

std::unique_ptr<VantelAds::RVEvent> AdsHelper::ShowRewardingAd(const std::string& location,
                                                               std::function<void(bool)> onComplete,
                                                               std::function<void(bool)> OnRvStateChange)
{
    // The caller owns the returned request and has to keep it for as long as it is needed; the
    // manager holds no copy.
    return VantelAds::AdsManager::Instance()->SubmitShowRVTask(location, std::move(onComplete), std::move(OnRvStateChange));
}

bool AdsHelper::ShowBanners()
{
    const bool isSuccess = VantelAds::AdsManager::Instance()->ShowBanner();
    Log::Info(Format("ShowBanners -> isSuccess = {0}", isSuccess));
    return isSuccess;
}

bool AdsHelper::HideBanners()
{
    const bool isSuccess = VantelAds::AdsManager::Instance()->HideBanner();
    Log::Info(Format("HideBanner -> isSuccess = {0}", isSuccess));
    return isSuccess;
}
