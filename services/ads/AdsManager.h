#pragma once
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "framework/Core/Singleton/GeneralSingleton.h"
#include "framework/Core/Singleton/SingletonInterfaces.h"

#include <functional>
#include <memory>
#include <string>

class DebugInterstitialCanvas;

namespace VantelAds {

class RVEvent;

// Owns the game's subscriptions to the publisher's banner events and makes one request per
// rewarded video. The game shows no banner and no interstitial: the banner calls succeed without
// one, and the interstitial paths only continue.
class AdsManager : public Nuvo::Core::Singleton::GeneralDefaultSingleton<AdsManager>,
                   public Nuvo::Core::Singleton::ISingletonCreateHandler {
public:
    // The debug stand-ins for the publisher's video and interstitial screens; nothing in the game
    // switches them on.
    static inline bool IS_DEBUG_ADS = false;

    void OnSingletonCreated() override;
    void RegisterBannerEvents();

    // A request for `location` that forwards readiness changes from now on; it plays nothing until
    // its ShowRV.
    [[nodiscard]] std::unique_ptr<RVEvent> SubmitShowRVTask(const std::string& location,
                                                            std::function<void(bool success)> OnRvCallBack,
                                                            std::function<void(bool ready)> OnRvStateChange);

    bool ShowBanner();
    bool HideBanner();
    [[nodiscard]] int GetBannerHeight() const;
    [[nodiscard]] bool BannerIsReady() const { return m_bannerIsReady; }

    void RegisterPromotionEvents();
    void ShowPromotion() {}

    // An interstitial for `location` when the condition (if any) holds and the publisher has one
    // ready; else the callback runs at once.
    void ShowInterstitials(const std::string& location, std::function<void()> callback,
                           const std::function<bool()>& conditions = nullptr);
    // The debug interstitial: its canvas is made on first use and shown; closing it runs the
    // callback of this call.
    bool InterstitialShow(std::function<void()> callBack);

    Handle<DebugInterstitialCanvas> interCanvas;

private:
    bool m_bannerIsReady = false;
    ScopedListener m_bannerStatusListener;
    ScopedListener m_bannerReadyListener;
    ScopedListener m_bannerModalShownListener;
    ScopedListener m_bannerModalClosedListener;
    ScopedListener m_promotionListener;
};

}  // namespace VantelAds
