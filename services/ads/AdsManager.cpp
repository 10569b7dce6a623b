/*
 * Connects the game to the publisher's adverts. Creating the singleton subscribes to the banner
 * events, and the subscriptions live in members of the manager. A rewarded video becomes a request
 * object handed to the caller. The two interstitial paths share one rule: the callback is either
 * passed on to whatever shows the advert or run here at once, so the game can go on.
 */
#include "services/ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/DebugInterstitialCanvas.h"
#include "services/ads/RVEvent.h"
#include "services/helpers/LoadTool.h"

namespace VantelAds {

void AdsManager::OnSingletonCreated() { RegisterBannerEvents(); }

void AdsManager::RegisterBannerEvents()
{
    PublisherSdk& sdk = PublisherSdk::Instance();
    m_bannerStatusListener = sdk.BannerStatusChanged().AddScoped(
        [](int height) { Log::Info("OnBannerStatusChange(AD Height) : " + std::to_string(height)); });
    m_bannerReadyListener = sdk.BannerReady().AddScoped([this] {
        // The flag stays set from the first ready event on; no listener here clears it.
        m_bannerIsReady = true;
        Log::Info("OnBannerReady");
    });
    m_bannerModalShownListener = sdk.BannerModalShown().AddScoped([] { Log::Info("OnBannersModalViewShownEvent"); });
    m_bannerModalClosedListener = sdk.BannerModalClosed().AddScoped([] { Log::Info("OnBannersModalViewClosedEvent"); });
}

std::unique_ptr<RVEvent> AdsManager::SubmitShowRVTask(const std::string& location, std::function<void(bool)> OnRvCallBack,
                                                      std::function<void(bool)> OnRvStateChange)
{
    auto request = std::make_unique<RVEvent>(location, std::move(OnRvCallBack));
    // Readiness changes are registered after construction, apart from the result callback, which
    // the constructor takes.
    request->RegisterRVStateChange(std::move(OnRvStateChange));
    return request;
}

// The game shows no banner: the call succeeds without one.
bool AdsManager::ShowBanner() { return true; }

bool AdsManager::HideBanner() { return PublisherSdk::Instance().HideBanner(); }

int AdsManager::GetBannerHeight() const { return PublisherSdk::Instance().GetBannerHeight(); }

void AdsManager::RegisterPromotionEvents()
{
    m_promotionListener = PublisherSdk::Instance().PromotionReady().AddScoped([] {});
}

void AdsManager::ShowInterstitials(const std::string& location, std::function<void()> callback,
                                   const std::function<bool()>& conditions)
{
    PublisherSdk& sdk = PublisherSdk::Instance();
    // An empty condition counts as met. The condition is asked first, so when it fails the
    // publisher's readiness is not queried.
    if ((!conditions || conditions()) && sdk.IsInterstitialReady()) {
        sdk.ShowInterstitial(location, std::move(callback));
    } else if (callback) {
        // The callback is moved only in the other branch, so it is still whole here.
        callback();
    }
}

// The callback of every call reaches the canvas, so a second interstitial never runs the first
// one's continuation instead of its own.
bool AdsManager::InterstitialShow(std::function<void()> callBack)
{
    // The canvas is instantiated once and reused by later calls while the handle is valid.
    if (!interCanvas) {
        interCanvas = Handle<DebugInterstitialCanvas>(LoadTool::Instantiate<DebugInterstitialCanvas>(
            DebugInterstitialCanvas::TEMPLATE_PATH, nullptr, LoadTool::TransStayOption::Local));
        if (interCanvas) {
            interCanvas->GetGameObject().SetName(DebugInterstitialCanvas::OBJECT_NAME);
        }
    }
    if (!interCanvas) {
        Log::Error("AdsManager->InterstitialShow: no template at " + std::string(DebugInterstitialCanvas::TEMPLATE_PATH) +
                   "; continuing without the debug interstitial");
        // The continuation has already run when false is returned, so a caller must not run it
        // again.
        if (callBack) {
            callBack();
        }
        return false;
    }
    // The callback is stored before activation, so it is in place by the time the canvas is shown.
    interCanvas->OnResultAction = std::move(callBack);
    interCanvas->GetGameObject().SetActive(true);
    return true;
}

}  // namespace VantelAds
