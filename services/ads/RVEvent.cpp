/*
 * Carries one rewarded-video request from readiness changes to its result. ShowRV asks the
 * publisher for a video or, in debug mode, opens a canvas, and both routes end in OnSetResult,
 * which passes the outcome to the holder. The callbacks handed out capture this object, so the
 * listener, the video request and the canvas action must end with it.
 */
#include "services/ads/RVEvent.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/AdsManager.h"
#include "services/ads/DebugRewardedAdsCanvas.h"
#include "services/helpers/LoadTool.h"

namespace VantelAds {

RVEvent::RVEvent(std::string location, std::function<void(bool)> resultCallBack)
    : m_location(std::move(location)), m_resultCallBack(std::move(resultCallBack))
{
}

RVEvent::~RVEvent()
{
    // The action is cleared before the destroy, so a click that still reaches the canvas finds
    // nothing pointing at this request.
    if (interCanvas) {
        interCanvas->OnResultAction = nullptr;
        Object::Destroy(interCanvas->GetGameObject());
    }
}

void RVEvent::RegisterRVStateChange(std::function<void(bool)> stateChangeCallBack)
{
    // Stored before listening starts, so a change that arrives at once already finds its callback.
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
    if (AdsManager::IS_DEBUG_ADS) {
        Show();
        return;
    }
    m_video = PublisherSdk::Instance().ShowRewardedVideo(m_location, [this](bool watched) { OnSetResult(watched); });
}

void RVEvent::Show()
{
    // A click only hides the canvas, so a later call reuses it with its action still set.
    if (!interCanvas) {
        interCanvas = Handle<DebugRewardedAdsCanvas>(LoadTool::Instantiate<DebugRewardedAdsCanvas>(
            DebugRewardedAdsCanvas::TEMPLATE_PATH, nullptr, LoadTool::TransStayOption::Local));
        if (!interCanvas) {
            Log::Error("RVEvent->Show: no template at " + std::string(DebugRewardedAdsCanvas::TEMPLATE_PATH) +
                       "; the video for " + m_location + " counts as not watched");
            // Reported as a failure so that the holder still gets an answer when no canvas can be
            // made.
            OnSetResult(false);
            return;
        }
        interCanvas->GetGameObject().SetName(DebugRewardedAdsCanvas::OBJECT_NAME);
        interCanvas->OnResultAction = [this](bool watched) { OnSetResult(watched); };
    }
    interCanvas->GetGameObject().SetActive(true);
}

void RVEvent::OnSetResult(bool pSuccess)
{
    Log::Error(std::string("RV回调") + (pSuccess ? "True" : "False"));
    if (pSuccess) {
        // Done before the result callback, so a registration the holder makes inside that callback
        // is not undone here.
        UnRegisterRVStateChange();
    }
    // Last, from a copy: the holder may drop this request while it handles the result.
    if (auto callback = m_resultCallBack) {
        callback(pSuccess);
    }
}

void RVEvent::OnRvStateChange(bool ready)
{
    // Runs from a copy, because the callback may unregister and so clear the member while it is
    // still executing.
    if (auto callback = m_stateChangeCallBack) {
        callback(ready);
    }
}

}  // namespace VantelAds
