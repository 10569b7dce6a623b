/*
 * Runs the menu canvas: it switches between the begin and upgrade screens, makes popups on demand
 * and starts the one-time audition and dressing-room guide. Popups go through Popup and ShowUI,
 * which find a template, place it under the popup root and keep a handle that is checked before
 * another is made. Preferences record that the audition and the guide are done, so neither
 * repeats. The guide and the stage map wait run as routines.
 */
#include "flow/GameMainUIManager.h"

#include "engine/core/Log.h"
#include "engine/math/MathTypes.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "flow/GameBeginUI.h"
#include "flow/LevelManager.h"
#include "flow/MainGamingUI.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/AuditionUI.h"
#include "meta/CurrencyUI.h"
#include "meta/DailyRewardUI.h"
#include "meta/DressSceneController.h"
#include "engine/ui/HandleWidgets.h"
#include "meta/LeaderBoardPup.h"
#include "meta/StageSelectPopup.h"
#include "services/player/PlayerDataMgr.h"

void GameMainUIManager::Awake() { m_instance = Handle<GameMainUIManager>(this); }

// Hides the upgrade and gaming screens first, so the menu opens without them whatever state the
// scene was saved in.
void GameMainUIManager::Start()
{
    HandleWidgets::SetShown(m_sceneUpgradeUI, false);
    HandleWidgets::SetShown(m_gamingUI, false);
    if (m_upgradeButton) {
        m_upgradeButton->OnClick().AddListener(*this, [this] { ShowUpgradeButton(); });
    }
    DailyRewardUI::CheckShowDailyRewardPop();
    LevelManager* levels = LevelManager::Instance();
    // The preference is written only once a look is chosen, so leaving the game during the
    // audition brings it back at the next start while the unlock level is still 1.
    if (Prefs::GetInt(SHOW_AUDITION_UI, 0) == 0 && levels != nullptr && levels->StageUnlockLevel() == 1) {
        ShowAudition();
    }
}

void GameMainUIManager::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus) {
        DailyRewardUI::CheckShowDailyRewardPop();
    }
}

#ifdef GAME_DEBUG_TOOLS
void GameMainUIManager::OnApplicationQuit()
{
    if (!m_isCurrencySet) {
        return;
    }
    PlayerDataMgr& player = *PlayerDataMgr::Instance();
    player.SetCurrency(m_currency);
    player.ResetDressSceneLevel();
}
#endif

void GameMainUIManager::ShowAudition()
{
    ::AuditionUI* audition = AuditionUI();
    if (audition == nullptr) {
        return;
    }
    audition->ShowAuditionOufit(&GameMainUIManager::OnAuditionChosen);
}

// The chosen look is stored and the level rebuilt in it.
void GameMainUIManager::OnAuditionChosen(int outfitId, int modelId)
{
    Prefs::SetInt(SHOW_AUDITION_UI, 1);
    PlayerDataMgr& player = *PlayerDataMgr::Instance();
    player.SetSelectedItem(modelId);
    player.UnlockItem(modelId, true);
    player.SetSelectedItem(outfitId);
    player.UnlockItem(outfitId, true);
    GlobalEvent::DispatchEvent("RetryFunnel");
}

// A screen whose handle is empty counts as not shown, so with neither screen present this returns
// true.
bool GameMainUIManager::IsGamingState() const
{
    const bool beginShown = m_beginUI && m_beginUI->GetGameObject().IsActiveInHierarchy();
    const bool upgradeShown = m_sceneUpgradeUI && m_sceneUpgradeUI->IsActiveInHierarchy();
    return !beginShown && !upgradeShown;
}

void GameMainUIManager::PlayDressUpgradeGuide()
{
    LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr || levels->CurLevel() != LevelManager::RemindeDressSceneUpgradeShowLevel ||
        Prefs::GetInt(DRESS_UPGRADE_GUIDE_END, 0) == 1) {
        return;
    }
    // Without its upgrade screen the guide would leave the player in the dressing room.
    if (!m_sceneUpgradeUI) {
        Log::Warning("GameMainUIManager->PlayDressUpgradeGuide: there is no dressing-room upgrade screen");
        return;
    }
    // The kept handle is what IsDressUpgradeGuidePlaying reads; it reports true from here until
    // the routine ends.
    m_dressUpgradeGuide = StartRoutine(DressUpgradeGuide());
}

Routine GameMainUIManager::DressUpgradeGuide()
{
    co_await WaitSeconds(0.1f);
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->RecorderShowState();
    }
    // The begin screen's own upgrade action runs while that screen is still up, since
    // ShowUpgradeButton hides it next.
    if (m_beginUI) {
        m_beginUI->OnUpgradeButton();
    }
    ShowUpgradeButton();
    // Written last, so a guide cut off during the wait is not marked as done and can play again.
    Prefs::SetInt(DRESS_UPGRADE_GUIDE_END, 1);
}

void GameMainUIManager::ShowUpgradeButton()
{
    HandleWidgets::SetShown(m_sceneUpgradeUI, true);
    HandleWidgets::SetShown(m_beginUI, false);
    DressSceneController::FreshUI();
}

// Ends at once when the map cannot be made, so a caller awaiting it is not held up.
Routine GameMainUIManager::SagaMapPop()
{
    StageSelectPopup* map = StageSelectPop();
    if (map == nullptr) {
        co_return;
    }
    const Handle<StageSelectPopup> shown(map);
    // The flag is shared because the popup's callback and the wait condition each hold it, and
    // either may outlive the other.
    auto exited = std::make_shared<bool>(false);
    map->ExitStageUI = [exited] { *exited = true; };
    // A map destroyed some other way ends the wait as well.
    auto closed = [exited, shown] { return *exited || !shown; };
    co_await WaitUntil(closed);
}

// Looked up on first use and then cached. A failed search leaves the handle empty, so the next
// call searches again.
Transform* GameMainUIManager::UIRoot()
{
    if (!uiRoot) {
        uiRoot = Handle<Transform>(GetTransform().Find(POPUP_ROOT));
    }
    return uiRoot.Get();
}

// Each of the three failures is logged and gives null: no template, no popup root, or a failed
// instantiation. Callers need only check the result.
Transform* GameMainUIManager::ShowUI(const std::string& path)
{
    const auto prefab = PrefabRegistry::Find(path);
    if (!prefab) {
        Log::Error(MISSING_TEMPLATE + path);
        return nullptr;
    }
    Transform* root = UIRoot();
    if (root == nullptr) {
        Log::Error("GameMainUIManager->ShowUI: the menu has no popup root " + POPUP_ROOT + " for " + path);
        return nullptr;
    }
    GameObject* shown = Object::Instantiate(*prefab, root, false);
    if (shown == nullptr) {
        Log::Error(MISSING_TEMPLATE + path);
        return nullptr;
    }
    shown->GetTransform().SetLocalPosition(Vector3(0.f));
    shown->GetTransform().SetLocalScale(Vector3(1.f));
    return &shown->GetTransform();
}

// A live popup is returned as it is; one that was destroyed leaves its handle empty and is made
// anew here. That lets popups close by destroying themselves without telling this class.
template <class T>
T* GameMainUIManager::Popup(Handle<T>& popup, const std::string& path)
{
    if (!popup) {
        if (Transform* shown = ShowUI(path)) {
            popup = Handle<T>(shown->GetGameObject().GetComponent<T>());
            if (!popup) {
                Log::Error("GameMainUIManager->Popup: the template " + path + " has no " + TypeName<T>());
                // Without its component the new object could never be reached through the handle,
                // and each further call would leave another one under the root.
                Object::Destroy(shown->GetGameObject());
            }
        }
    }
    return popup.Get();
}

// Keeps the bare object instead of a component, so it bypasses Popup and its component check.
GameObject* GameMainUIManager::changeModelUI()
{
    if (!m_changeModelUI) {
        if (Transform* shown = ShowUI(CHANGE_MODEL_UI)) {
            m_changeModelUI = Handle<GameObject>(&shown->GetGameObject());
        }
    }
    return m_changeModelUI.Get();
}

void GameMainUIManager::DisposeChangeModelUI()
{
    if (m_changeModelUI) {
        Object::Destroy(*m_changeModelUI);
    }
    // Clearing the handle at once makes IsChangeModelUIShowing false straight away, and the next
    // changeModelUI call builds a new screen.
    m_changeModelUI = Handle<GameObject>();
}

::AuditionUI* GameMainUIManager::AuditionUI() { return Popup(m_auditionUI, ::AuditionUI::TEMPLATE_PATH); }

// Calling this creates the map if there is none, after which IsSagaMapShowing is true; use that
// method to test for the map without opening it.
StageSelectPopup* GameMainUIManager::StageSelectPop() { return Popup(m_stagePopUI, StageSelectPopup::TEMPLATE_PATH); }

LeaderBoardPup* GameMainUIManager::LeadboardUI() { return Popup(m_leadBoardUI, LeaderBoardPup::TEMPLATE_PATH); }
