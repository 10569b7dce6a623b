/*
 * Runs the menu screen shown before a level. Awake collects the level items, Start wires the
 * buttons, and each OnEnable leads to Redraw, which shows or hides every feature by level progress
 * and then decides what opens by itself: the wardrobe, the stage map, or the map first and the
 * wardrobe once it closes. One-time openings are remembered in Prefs, and the wait for the map in
 * m_showShopOnStageClose. The button handlers mostly pass on to GameMainUIManager, whose instance
 * and screens may be null.
 */
#include "flow/GameBeginUI.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameMainUIManager.h"
#include "flow/GameManager.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "framework/Core/Singleton/SingletonUtil.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/AlbumManager.h"
#include "meta/AlbumUI.h"
#include "engine/ui/ButtonWiring.h"
#include "meta/CurrencyUI.h"
#include "meta/DailyRewardUI.h"
#include "meta/DressSceneController.h"
#include "meta/GameSettingUI.h"
#include "engine/ui/HandleWidgets.h"
#include "meta/LeadBoardManager.h"
#include "meta/LeaderBoardPup.h"
#include "meta/StageSelectPopup.h"
#include "sdk/haptics/Haptics.h"
#include "services/player/PlayerDataMgr.h"
#include "services/sound/SoundManagerPlayer.h"

#include <algorithm>
#include <string>

namespace {

// A range test on the enum's order: a type inserted between these two counts as ballet as well.
bool IsBallet(EGameType type) { return type >= EGameType::Giselle && type <= EGameType::Cinderella; }

void SuccessHaptic() { Haptics::Play(EHapticType::Success); }

// Passes null through, so ShowInFront can log the missing screen.
GameObject* ObjectOf(Component* screen) { return screen != nullptr ? &screen->GetGameObject() : nullptr; }

// Shows a screen of the menu in front of its siblings.
void ShowInFront(GameObject* screen, const char* operation)
{
    if (screen == nullptr) {
        Log::Error(std::string("GameBeginUI->") + operation + ": the menu has no such screen");
        return;
    }
    screen->SetActive(true);
    // Siblings draw in order, so the last one covers the others.
    screen->GetTransform().SetAsLastSibling();
}

}  // namespace

void GameBeginUI::Awake()
{
    // Made once and kept, because OnEnable and OnDisable must hand the same handle to the event to
    // add and remove it.
    m_onFreshRedPoint = EventHandle(*this, &GameBeginUI::HandleFreshRedPoint, "HandleFreshRedPoint");
    m_levelFunnelItems.clear();
    // Without the nodes the list stays empty, and FreshLevelFunnelUI then does nothing.
    if (!m_levelNodes) {
        return;
    }
    Transform& nodes = m_levelNodes->GetTransform();
    for (int i = 0; i < nodes.GetChildCount(); ++i) {
        m_levelFunnelItems.push_back(LevelFunnelItemUI::FromNode(nodes.GetChild(i)->GetGameObject()));
    }
}

void GameBeginUI::Start()
{
    // Wired here and not in OnEnable, which runs again whenever the screen is shown.
    WireButton(m_startButton, *this, &GameBeginUI::OnTapGameStart);
    WireButton(m_skinBtn, *this, &GameBeginUI::OnTapSkin);
    WireButton(m_stageButton, *this, &GameBeginUI::OnStageButton);
    WireButton(m_albumButton, *this, &GameBeginUI::OnAlbumButton);
    WireButton(m_LeadboardButtom, *this, &GameBeginUI::OnleadboardButton);
    WireButton(m_SeetingBtn, *this, &GameBeginUI::OnTapSetting);
    WireButton(m_upgradeBtn, *this, &GameBeginUI::OnUpgradeButton);
    WireButton(m_dailyButton, *this, &GameBeginUI::OnDailyButton);
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->Show();
    }
}

void GameBeginUI::OnEnable()
{
    GlobalEvent::AddEvent("FreshRedPoint", m_onFreshRedPoint, false);
    // Until the level sequence exists (the first scene is still being made) there is no level to
    // draw; the funnel shows the screen again before the first level loads.
    if (Nuvo::Core::Singleton::SingletonUtil::Get<LevelFunnelMgr>() == nullptr || LevelManager::Instance() == nullptr) {
        return;
    }
    Redraw();
}

void GameBeginUI::Redraw()
{
    LevelManager& levels = *LevelManager::Instance();
    LevelFunnelMgr& funnel = *LevelFunnelMgr::Instance();
    PlayerDataMgr& player = *PlayerDataMgr::Instance();
    // Two separate measures of progress: the wardrobe, upgrade and album buttons go by the current
    // level, the leaderboard and stage map by the unlocked stage.
    const int level = levels.CurLevel();
    const int stored = levels.StageUnlockLevel();

    const bool wardrobeOpen = level >= LevelManager::AutoShowShopUILevel;
    HandleWidgets::SetShown(m_skinBtn, wardrobeOpen);
    if (wardrobeOpen) {
        const bool guide = player.NeedShowUnlockGuide();
        HandleWidgets::SetShown(m_skinGuideTips, guide);
        // The flag is used up by showing the tip, so the next Redraw hides it again.
        if (guide) {
            player.SetNeedShowUnlockGuide(false);
        }
    }
    const auto row = funnel.GetCurrentLevelFunnels();
    HandleWidgets::SetShown(m_levelFunnelUI, row && (row->game_types == EGameType::Pose || IsBallet(row->game_types)));
    HandleWidgets::SetShown(m_upgradeBtn, level >= LevelManager::RemindeDressSceneUpgradeShowLevel);
    HandleWidgets::SetShown(m_albumButton, level >= LevelManager::ShowAlbum);
    HandleWidgets::SetShown(m_albumTips, AlbumManager::GetInstance()->UnlockNewPhoto());
    HandleWidgets::SetShown(m_LeadboardButtom, stored >= LevelManager::ShowLeadboard);
    FreshUpgradeTips();
    HandleWidgets::SetShown(m_startButton, false);
    HandleWidgets::SetShown(m_skinPoint, player.HasRedPointActive());
    FreshLevelFunnelUI();
    HandleWidgets::SetShown(m_shopCtaText, false);
    // Tests for exactly this level, so a player already past it is not taken to the wardrobe.
    if (level == LevelManager::AutoShowShopUILevel && Prefs::GetInt(AUTO_SHOW_SHOP_UI, 0) != 1) {
        // Stored only once the wardrobe really opened, so its first opening is never lost.
        if (ShopGuide()) {
            Prefs::SetInt(AUTO_SHOW_SHOP_UI, 1);
        }
    }
    HandleWidgets::SetShown(m_stageButton, stored >= LevelManager::ShowSagaMap);

    // At the first stage nothing has been finished yet, so the stage map checks below are skipped.
    if (stored == 1) {
        ShowShopUI();
        StartDailyTipsTick();
        return;
    }
    // One key per finished stage: with stage 8 unlocked the suffix is 7, so each stage can open
    // the map by itself once.
    const std::string autoShowKey = AUTO_SHOW_SAGA_MAP_UI + std::to_string(stored - 1);
    bool opened = false;
    // Two reasons open the map: the level just finished was a ballet, or the map feature has just
    // been unlocked. The key is stored only after the map opened, so a failed attempt is repeated
    // at the next Redraw.
    if (Prefs::GetInt(autoShowKey, 0) != 1) {
        const auto finished = funnel.GetLevelFunnels(level - 1);
        if (finished && IsBallet(finished->game_types)) {
            Prefs::SetInt(STAGE_MAP_AUTO_SHOW, 1);
            if (OpenStageMap()) {
                Prefs::SetInt(autoShowKey, 1);
                opened = true;
            }
        }
        if (stored == LevelManager::ShowSagaMap && OpenStageMap()) {
            Prefs::SetInt(autoShowKey, 1);
            opened = true;
        }
    }
    if (funnel.IsReplayOnLastLeve) {
        // The call stands first on purpose: with opened on the left, a true value would
        // short-circuit and the map would not be asked for.
        opened = OpenStageMap() || opened;
        funnel.IsReplayOnLastLeve = false;
        LeadBoardManager::Instance()->ResetReplayLevel();
    }
    if (!opened) {
        // While the map is open the wardrobe waits for it to close. The check keeps a second
        // Redraw from adding another listener.
        ShowShopUI();
    } else if (!m_showShopOnStageClose) {
        m_showShopOnStageClose = StageSelectPopup::OnStageUIClose.AddListener(*this, [this] { ShowShopUI(); });
    }
    StartDailyTipsTick();
}

void GameBeginUI::OnDisable()
{
    // The wait for the stage map is not ended here, so closing the map still reaches ShowShopUI
    // while this screen is hidden; OnDestroy ends it at the latest.
    GlobalEvent::RemoveEvent("FreshRedPoint", m_onFreshRedPoint);
    CancelInvoke(TICK_DAILY_TIPS);
}

void GameBeginUI::OnDestroy() { StopWaitingForStageMap(); }

// True only if the menu really returned a map; Redraw relies on this before it stores a key or
// postpones the wardrobe.
bool GameBeginUI::OpenStageMap()
{
    GameMainUIManager* menu = GameMainUIManager::Instance();
    return menu != nullptr && menu->StageSelectPop() != nullptr;
}

void GameBeginUI::StartDailyTipsTick()
{
    // The screen may be shown again without being hidden first: one tick only.
    CancelInvoke(TICK_DAILY_TIPS);
    InvokeRepeating(TICK_DAILY_TIPS, DailyTipsPeriod, DailyTipsPeriod, &GameBeginUI::TickDailyTips);
}

// The stored listener doubles as the waiting flag, so it must be reset along with the removal;
// when nothing is waiting this does nothing.
void GameBeginUI::StopWaitingForStageMap()
{
    if (m_showShopOnStageClose) {
        StageSelectPopup::OnStageUIClose.RemoveListener(*m_showShopOnStageClose);
        m_showShopOnStageClose.reset();
    }
}

// Opens the wardrobe by itself at most once for each time m_autoShowDress is set; the flag is
// dropped even if there is no menu. As this also serves as the map's close listener, it ends the
// wait in either case, so one closing leads to one call.
void GameBeginUI::ShowShopUI()
{
    if (m_autoShowDress) {
        if (GameMainUIManager* menu = GameMainUIManager::Instance()) {
            menu->changeModelUI();
        }
        m_autoShowDress = false;
    }
    StopWaitingForStageMap();
}

bool GameBeginUI::ShopGuide()
{
    HandleWidgets::SetShown(m_skinGuideTips, false);
    HandleWidgets::SetShown(m_shopCtaText, false);
    OnTapSkin();
    const GameMainUIManager* menu = GameMainUIManager::Instance();
    // Reports whether the wardrobe is showing now, not merely that it was asked for; Redraw marks
    // the guide as done only on true.
    return menu != nullptr && menu->IsChangeModelUIShowing();
}

void GameBeginUI::FreshUpgradeTips()
{
    GameManager* game = GameManager::Instance();
    // Without a dress scene the badge keeps its last state.
    if (game == nullptr || game->DressSceneController() == nullptr) {
        return;
    }
    const bool due = DressSceneController::NeedShowUpgrade() || PlayerDataMgr::Instance()->HasDressRewardItem();
    HandleWidgets::SetShown(m_upgradeTips, due);
}

// Fills the row of items with the page of levels around the current one and sets the progress bar
// to match. With 5 items and level 7, page is 6 / 5 = 1, the items show levels 6 to 10, two of
// them are reached, and the bar takes the width at index 1.
void GameBeginUI::FreshLevelFunnelUI()
{
    LevelManager* levels = LevelManager::Instance();
    // The empty check also guards the division by count below.
    if (levels == nullptr || m_levelFunnelItems.empty()) {
        return;
    }
    const int count = static_cast<int>(m_levelFunnelItems.size());
    const int level = levels->CurLevel();
    // Levels count from 1, pages from 0. Without the - 1, level 5 of 5 items would already turn to
    // the next page.
    const int page = (level - 1) / count;
    int reached = 0;
    for (int i = 0; i < count; ++i) {
        const int n = page * count + i + 1;
        const bool isReached = level >= n;
        const bool current = n == level;
        // Counted before the row is looked up, so a level without a row still moves the bar.
        reached += isReached ? 1 : 0;
        const auto row = LevelFunnelMgr::Instance()->GetLevelFunnelsByLevel(n);
        if (!row) {
            continue;
        }
        LevelFunnelItemUI& item = m_levelFunnelItems[static_cast<std::size_t>(i)];
        // A named icon takes precedence; the game type is used only when the row has none.
        if (!row->level_icon.empty()) {
            item.SetLevelByIconName(row->level_icon, isReached, current);
        } else {
            item.SetLevelByGameType(row->game_types, n, isReached, current);
        }
    }
    if (!m_levelFunnelFg || m_levelFunnelFgWidth.empty()) {
        return;
    }
    const int last = static_cast<int>(m_levelFunnelFgWidth.size()) - 1;
    // The clamp covers both ends: nothing reached gives -1 and becomes 0, and more reached items
    // than listed widths use the last width.
    const float width = m_levelFunnelFgWidth[static_cast<std::size_t>(std::clamp(reached - 1, 0, last))];
    RectTransform& bar = *m_levelFunnelFg->GetRectTransform();
    bar.SetSizeDelta(Vector2(width, bar.GetSizeDelta().y));
}

void GameBeginUI::HandleFreshRedPoint(const EventArgs& /*args*/)
{
    HandleWidgets::SetShown(m_skinPoint, PlayerDataMgr::Instance()->HasRedPointActive());
}

void GameBeginUI::TickDailyTips() { HandleWidgets::SetShown(m_dailyTips, DailyRewardUI::NeedShowTips()); }

bool GameBeginUI::InternetReachable() { return Application::IsInternetReachable(); }

void GameBeginUI::InitBigShow() { HandleWidgets::SetShown(m_skinBtn, false); }

void GameBeginUI::OnTapGameStart()
{
    SuccessHaptic();
    // Hiding this object brings on OnDisable, which removes the event handler and stops the tips
    // tick.
    GetGameObject().SetActive(false);
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->Hide();
    }
    SoundManagerPlayer::PlayEffect(START_SOUND);
    if (GameManager* game = GameManager::Instance()) {
        game->SetDressSceneShowHide(false);
    }
}

void GameBeginUI::OnTapSkin()
{
    HandleWidgets::SetShown(m_skinGuideTips, false);
    HandleWidgets::SetShown(m_shopCtaText, false);
    SuccessHaptic();
    if (GameMainUIManager* menu = GameMainUIManager::Instance()) {
        menu->changeModelUI();
    }
}

void GameBeginUI::OnStageButton()
{
    SuccessHaptic();
    OpenStageMap();
}

void GameBeginUI::OnAlbumButton()
{
    GameMainUIManager* menu = GameMainUIManager::Instance();
    ::AlbumUI* album = menu != nullptr ? menu->AlbumUI() : nullptr;
    // A missing album still goes through here, so that it gets logged.
    ShowInFront(album != nullptr ? &album->GetGameObject() : nullptr, "OnAlbumButton");
    if (album != nullptr) {
        // The album keeps this callback and may outlive the screen, so it captures a handle and
        // checks it instead of a bare this.
        album->Init(AlbumManager::GetInstance()->GetAlubmDataGroup(), [self = Handle<GameBeginUI>(this)] {
            if (self) {
                self->ExitAlbum();
            }
        });
    }
}

void GameBeginUI::ExitAlbum()
{
    // Clears the new-photo mark that Redraw reads through the same method without an argument;
    // otherwise the tip would return at the next Redraw.
    AlbumManager::GetInstance()->UnlockNewPhoto(false);
    if (GameMainUIManager* menu = GameMainUIManager::Instance()) {
        HandleWidgets::SetShown(menu->m_albumUI, false);
    }
    HandleWidgets::SetShown(m_albumTips, false);
}

void GameBeginUI::OnleadboardButton()
{
    SuccessHaptic();
    GameMainUIManager* menu = GameMainUIManager::Instance();
    LeaderBoardPup* board = menu != nullptr ? menu->LeadboardUI() : nullptr;
    if (board != nullptr) {
        // Started on the board, so the routine belongs to the board and not to this screen. A
        // missing board is passed over without a log entry.
        board->StartRoutine(board->GetShowTempLeaderBoard());
    }
}

void GameBeginUI::OnTapSetting()
{
    SuccessHaptic();
    GameMainUIManager* menu = GameMainUIManager::Instance();
    ShowInFront(menu != nullptr ? ObjectOf(menu->GameSettingUI()) : nullptr, "OnTapSetting");
}

void GameBeginUI::OnUpgradeButton()
{
    if (GameManager* game = GameManager::Instance()) {
        // The counterpart of OnTapGameStart, which hides the dress scene with false.
        game->SetDressSceneShowHide(true);
    }
}

void GameBeginUI::OnDailyButton()
{
    GameMainUIManager* menu = GameMainUIManager::Instance();
    ShowInFront(menu != nullptr ? ObjectOf(menu->DailyRewardUI()) : nullptr, "OnDailyButton");
}
