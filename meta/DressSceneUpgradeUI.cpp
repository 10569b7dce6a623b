/*
 * Feeds each track row its table data through OnGetConfigData and handles leaving the dressing
 * room. Fresh may be called before Start, so both can collect the rows.
 */
#include "meta/DressSceneUpgradeUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "flow/GameManager.h"
#include "flow/LevelFunnelMgr.h"
#include "meta/SceneUpgradeItem.h"

void DressSceneUpgradeUI::CollectRows()
{
    m_sceneUpgradeItems.clear();
    for (SceneUpgradeItem* row : GetGameObject().GetComponentsInChildren<SceneUpgradeItem>(true)) {
        m_sceneUpgradeItems.emplace_back(row);
    }
}

void DressSceneUpgradeUI::Start()
{
    CollectRows();
    if (m_backButton) {
        m_backButton->OnClick().AddListener(*this, [this] { OnBackButton(); });
    }
}

void DressSceneUpgradeUI::OnEnable()
{
    // Queued only while the panel is active and dropped in OnDisable, so the back action does the
    // same as the back button.
    GameManager::QueueBackActionOf(*this, [this] { OnBackButton(); });
}

void DressSceneUpgradeUI::OnDisable()
{
    GameManager::DropBackActionOf(*this);
}

void DressSceneUpgradeUI::Fresh()
{
    if (m_sceneUpgradeItems.empty()) {
        CollectRows();  // asked before the panel's first frame
    }
    for (const Handle<SceneUpgradeItem>& row : m_sceneUpgradeItems) {
        if (!row) {
            continue;
        }
        // Without a bound lookup the row gets no data but is still redrawn, so it does not keep
        // showing an old level.
        row->SetUpgradeData(OnGetConfigData ? OnGetConfigData(row->m_upgradeType) : std::nullopt);
        row->FreshUI();
    }
}

bool DressSceneUpgradeUI::CheckShow()
{
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    const auto row = funnel != nullptr ? funnel->GetCurrentLevelFunnels() : std::nullopt;
    if (!row) {
        return false;
    }
    const int type = static_cast<int>(row->game_types);
    // Both ends of the staged show range count as part of it.
    return row->game_types == EGameType::Pose || (type >= static_cast<int>(EGameType::BigShowStart) && type <= static_cast<int>(EGameType::BigShowEnd));
}

void DressSceneUpgradeUI::OnBackButton()
{
    GetGameObject().SetActive(false);
    GameMainUIManager* menu = GameMainUIManager::Instance();
    ::GameBeginUI* begin = menu != nullptr ? menu->GameBeginUI() : nullptr;
    if (begin != nullptr) {
        // The tips are refreshed even when the begin screen stays hidden, as levels may have
        // changed in the room.
        begin->FreshUpgradeTips();
        if (CheckShow()) {
            begin->GetGameObject().SetActive(true);
        }
    }
    if (GameManager* game = GameManager::Instance()) {
        game->SetDressSceneShowHide(false);
    }
}
