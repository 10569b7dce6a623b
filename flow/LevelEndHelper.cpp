/*
 * Runs the steps that close a level: story card, leaderboard, unlock or reward popup, star count
 * and the move to the next level. The routines share one pattern: wait, check that the popup still
 * applies, show it, then wait on a shared flag that the popup's callback sets. ShowUI creates the
 * popups, and PopupComponent fetches the script that drives them. StoreBestStars and FinishLevel
 * are plain calls that return without waiting for their animations.
 */
#include "flow/LevelEndHelper.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameMainUIManager.h"
#include "flow/GameManager.h"
#include "flow/GuideUI.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "flow/LevelFunnelStage.h"
#include "flow/RewardUI.h"
#include "flow/StarUI.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/LeadBoardManager.h"
#include "meta/UnlockUI.h"
#include "services/ads/AdsHelper.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace {
// The current row, when this pass of the table should offer its items.
std::optional<LevelFunnels_Data> RowWithItemsToOffer()
{
    // An empty result covers a missing manager, a later pass through the table, no current row and
    // a row without items. Callers that get a row can therefore rely on unlockItemsId holding at
    // least one entry.
    LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr || !levels->IsFirstLoop()) {
        return std::nullopt;
    }
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    if (funnel == nullptr) {
        return std::nullopt;
    }
    auto row = funnel->GetCurrentLevelFunnels();
    if (!row || row->unlockItemsId.empty()) {
        return std::nullopt;
    }
    return row;
}

// Waits, then tells whether the popup can still be placed: a parent that was given may have gone
// with its scene meanwhile.
bool ParentStillThere(const Handle<Transform>& parent, bool parentGiven, const char* operation)
{
    // Does no waiting itself; callers wait first. The parentGiven flag tells a parent that was
    // lost from one that was null from the start: the second passes, and ShowUI is then given
    // null.
    if (parentGiven && !parent) {
        Log::Warning(std::string("LevelEndHelper->") + operation + ": the popup's parent is gone; no popup");
        return false;
    }
    return true;
}

// Turns a missing component into an exception, so callers can use the reference without a null
// check. The path serves only the message.
template <class T>
T& PopupComponent(Transform& popup, const std::string& path)
{
    T* component = popup.GetGameObject().GetComponent<T>();
    if (component == nullptr) {
        throw std::runtime_error("LevelEndHelper->ShowUI: the template at " + path + " has no popup component");
    }
    return *component;
}
}  // namespace

Routine LevelEndHelper::ShowLeaderBoardPopup(float waitTime)
{
    // The manager is looked up after the wait, so it is the instance that exists at that moment.
    co_await WaitSeconds(waitTime);
    co_await LeadBoardManager::Instance()->LeadBoardUIPop();
}

bool LevelEndHelper::ShowUnseenStoryline(const LevelFunnels_Data& row, std::function<void()> onClosed)
{
    // The storyline's name is the Prefs key, and the value 1 means seen; an absent key reads as 0,
    // so the card is still due.
    if (row.storyline == StoryLineType::None || Prefs::GetInt(ToString(row.storyline), 0) == 1) {
        return false;
    }
    GameMainUIManager* menu = GameMainUIManager::Instance();
    GuideUI* guide = menu != nullptr ? menu->GuideUI() : nullptr;
    if (guide == nullptr) {
        Log::Error("LevelEndHelper->ShowUnseenStoryline: there is no tutorial layer to show " + ToString(row.storyline));
        return false;
    }
    // The key is copied into the callback because the row is only a reference and may be gone when
    // the card closes. The seen mark is written before onClosed runs, so code started from there
    // already finds the story seen.
    guide->ShowStoryUI(row.storyline, [seenKey = ToString(row.storyline), onClosed = std::move(onClosed)] {
        Prefs::SetInt(seenKey, 1);
        if (onClosed) {
            onClosed();
        }
    });
    return true;
}

Routine LevelEndHelper::ShowStoryLine()
{
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    const auto row = funnel != nullptr ? funnel->GetCurrentLevelFunnels() : std::nullopt;
    // Shared with the card, which may outlive this sequence.
    const auto closed = std::make_shared<bool>(false);
    if (row && ShowUnseenStoryline(*row, [closed] { *closed = true; })) {
        // If the callback has already run by now, the flag is true and the wait has nothing left
        // to wait for.
        const auto isClosed = [closed] { return *closed; };
        co_await WaitUntil(isClosed);
    }
    co_await WaitFrame();
}

Routine LevelEndHelper::ShowEndPopup(EUnlockUIType unlockUIType, float waitTime, Transform* parent)
{
    // Without a LevelManager the level counts as not replayed, and the popup goes ahead.
    LevelManager* levels = LevelManager::Instance();
    if (levels != nullptr && levels->IsReplay()) {
        co_return;
    }
    if (unlockUIType == EUnlockUIType::Reward) {
        co_await ShowRewardPopup(waitTime, parent);
    } else {
        co_await ShowUnlockPopup(waitTime, parent);
    }
}

Routine LevelEndHelper::ShowUnlockPopup(float waitTime, Transform* parent)
{
    // The handle is taken before the wait, since the parent may be destroyed meanwhile. Afterwards
    // the raw pointer is only compared with null, not dereferenced.
    const Handle<Transform> target(parent);
    co_await WaitSeconds(waitTime);
    // Read after the wait, so the offer follows the row that is current when the popup opens.
    const auto row = RowWithItemsToOffer();
    if (!row || !ParentStillThere(target, parent != nullptr, "ShowUnlockPopup")) {
        co_return;
    }
    UnlockUI& popup = PopupComponent<UnlockUI>(ShowUI(UnlockUI::TEMPLATE_PATH, target.Get()), UnlockUI::TEMPLATE_PATH);
    // The flag is shared because the popup keeps the callback: whichever of popup and routine ends
    // first, the other still has a valid bool.
    const auto finished = std::make_shared<bool>(false);
    popup.Init(*row, [finished] { *finished = true; });
    const auto isFinished = [finished] { return *finished; };
    co_await WaitUntil(isFinished);
}

Routine LevelEndHelper::ShowRewardPopup(float waitTime, Transform* parent)
{
    const Handle<Transform> target(parent);
    co_await WaitSeconds(waitTime);
    const auto row = RowWithItemsToOffer();
    if (!row || !ParentStillThere(target, parent != nullptr, "ShowRewardPopup")) {
        co_return;
    }
    RewardUI& popup = PopupComponent<RewardUI>(ShowUI(RewardUI::TEMPLATE_PATH, target.Get()), RewardUI::TEMPLATE_PATH);
    const auto chosen = std::make_shared<bool>(false);
    // The row's location goes along as the placement; unlike ShowRewardPopupById, nothing here
    // destroys the popup after the choice.
    popup.Init(*row, [chosen] { *chosen = true; }, {row->location});
    const auto hasChosen = [chosen] { return *chosen; };
    co_await WaitUntil(hasChosen);
}

Routine LevelEndHelper::ShowRewardPopupById(int id, float waitTime, Transform* parent)
{
    // The item comes from the caller, so neither the first-pass test nor the current row plays a
    // part here.
    const Handle<Transform> target(parent);
    co_await WaitSeconds(waitTime);
    if (!ParentStillThere(target, parent != nullptr, "ShowRewardPopupById")) {
        co_return;
    }
    Transform& placed = ShowUI(RewardUI::TEMPLATE_PATH, target.Get());
    RewardUI& popup = PopupComponent<RewardUI>(placed, RewardUI::TEMPLATE_PATH);
    // The scene may take the popup away during the waits below, so its removal goes through a
    // handle that is tested first.
    const Handle<GameObject> popupObject(placed.GetGameObject());
    const auto chosen = std::make_shared<bool>(false);
    popup.Init(id, [chosen] { *chosen = true; });
    const auto hasChosen = [chosen] { return *chosen; };
    co_await WaitUntil(hasChosen);
    // The extra frame keeps the removal out of the frame in which the choice was noticed.
    co_await WaitFrame();
    if (popupObject) {
        Object::Destroy(*popupObject.Get());
    }
}

void LevelEndHelper::StoreBestStars(int level, int stars, std::function<void()> onLanded)
{
    const int best = LevelFunnelStage::GetBestStars(level);
    StarUI* counter = StarUI::Instance();
    // With a best of 3 and a result of 2, nothing is stored and onLanded runs at once. Without a
    // counter, a better result is still stored, just without a flight.
    if (best >= stars || counter == nullptr) {
        if (best < stars) {
            LevelFunnelStage::SetBestStars(level, stars);
        }
        if (onLanded) {
            onLanded();
        }
        return;
    }
    // The counter counts up from the stored total, so the new best is stored before the flight.
    LevelFunnelStage::SetBestStars(level, stars);
    // Only the gain flies: a best of 1 and a result of 3 send two stars.
    counter->AddStar(stars - best, nullptr, std::move(onLanded));
}

void LevelEndHelper::FinishLevel(const std::string& interstitialPoint)
{
    AdsHelper::ShowInterstitialAd(interstitialPoint, {});
    if (!AdsHelper::m_ignoreInterstitial) {
        if (GameManager* game = GameManager::Instance()) {
            game->SetFadeInFrom(1.f, 0.01f);
        }
    }
    // Sent last, after the fade has been set up, because listeners may start the next level from
    // it. It goes out whether or not the fade was set.
    GlobalEvent::DispatchEvent("NextFunnel");
}

Transform& LevelEndHelper::ShowUI(const std::string& path, Transform* parent)
{
    const auto prefab = PrefabRegistry::Find(path);
    GameObject* made = prefab ? Object::Instantiate(*prefab, parent) : nullptr;
    if (made == nullptr) {
        throw std::runtime_error(MISSING_TEMPLATE + path);
    }
    // A UI popup is stretched to its parent; one without a RectTransform is put at the parent's
    // origin at scale 1 instead.
    if (RectTransform* rect = made->GetRectTransform()) {
        UiFactory::Stretch(*rect);
    } else {
        made->GetTransform().SetLocalPosition(Vector3(0.f));
        made->GetTransform().SetLocalScale(Vector3(1.f));
    }
    return made->GetTransform();
}
