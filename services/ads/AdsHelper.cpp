#include "services/ads/AdsHelper.h"

#include "engine/core/Log.h"
#include "sdk/publisher/PublisherSdk.h"

void AdsHelper::TickRvReady() { m_rvReadyRecorder = PublisherSdk::Instance().IsRewardedVideoReady(); }

bool AdsHelper::ShowBanners()
{
    if (!NEED_ADS) {
        return false;
    }
    // No banner is ever shown in this game: the request succeeds without one.
    Log::Info("ShowBanners -> isSuccess = True");
    return true;
}
