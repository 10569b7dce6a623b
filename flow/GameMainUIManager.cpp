#include "flow/GameMainUIManager.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "flow/GameBeginUI.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "meta/CurrencyUI.h"
#include "meta/LeaderBoardPup.h"

void GameMainUIManager::Awake() { m_instance = Handle<GameMainUIManager>(this); }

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
    StartRoutine(DressUpgradeGuide());
}

Routine GameMainUIManager::DressUpgradeGuide()
{
    co_await WaitSeconds(0.1f);
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->RecorderShowState();
    }
    if (GameManager* game = GameManager::Instance()) {
        game->SetDressSceneShowHide(true);
    }
    ShowUpgradeButton();
    Prefs::SetInt(DRESS_UPGRADE_GUIDE_END, 1);
}

void GameMainUIManager::ShowUpgradeButton()
{
    if (m_sceneUpgradeUI) {
        m_sceneUpgradeUI->SetActive(true);
    }
    if (m_beginUI) {
        m_beginUI->GetGameObject().SetActive(false);
    }
}

Transform* GameMainUIManager::UIRoot()
{
    if (!uiRoot) {
        uiRoot = Handle<Transform>(GetTransform().Find(POPUP_ROOT));
    }
    return uiRoot.Get();
}

Transform* GameMainUIManager::ShowUI(const std::string& path)
{
    const auto prefab = PrefabRegistry::Find(path);
    Transform* root = UIRoot();
    GameObject* shown = prefab && root != nullptr ? Object::Instantiate(*prefab, root, false) : nullptr;
    if (shown == nullptr) {
        Log::Error("未加载到对应资源：" + path);
        return nullptr;
    }
    shown->GetTransform().SetLocalPosition(Vector3(0.f));
    shown->GetTransform().SetLocalScale(Vector3(1.f));
    return &shown->GetTransform();
}

LeaderBoardPup* GameMainUIManager::LeadboardUI()
{
    if (!m_leadBoardUI) {
        if (Transform* shown = ShowUI(LeaderBoardPup::TEMPLATE_PATH)) {
            m_leadBoardUI = Handle<LeaderBoardPup>(shown->GetGameObject().GetComponent<LeaderBoardPup>());
        }
    }
    return m_leadBoardUI.Get();
}
