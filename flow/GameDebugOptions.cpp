/*
 * Registers the debug panel's entries and carries out what they ask for. Level jumps, retries and
 * completions leave as global events, while coins, items, quality and resolution are changed by
 * direct calls. The two entries that take a number share one GameDebugOptions object, kept alive
 * by the panel's own callbacks. A level jump depends on its order: the replay is cleared and the
 * level stored before the event goes out.
 */
#include "flow/GameDebugOptions.h"
#ifdef GAME_DEBUG_TOOLS

#include "engine/core/Log.h"
#include "engine/render/Quality.h"
#include "engine/ui/Screen.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "framework/Event/GlobalEvent.h"
#include "sdk/debugpanel/DebugPanel.h"
#include "services/items/ItemManager.h"
#include "services/player/PlayerDataMgr.h"

#include <algorithm>
#include <memory>

namespace {

// Indexed by quality level, so the order must follow the engine's levels. The assertion below
// catches a changed count but not a changed order.
const char* const QualityNames[] = {"SetQualityVeryLow", "SetQualityLow", "SetQualityMedium", "SetQualityHigh", "SetQualityVeryHigh", "SetQualityUltra"};
static_assert(std::size(QualityNames) == Quality::LevelCount);

}  // namespace

// The lambdas hold the shared pointer by value, so the object lives on after this function
// returns, for as long as the panel keeps one of them.
void GameDebugOptions::Register()
{
    // The panel's functions share one option object, which keeps the last id entered.
    const auto options = std::make_shared<GameDebugOptions>();
    DebugPanel::AddInt(Group, "Level", [options] { return options->Level(); }, [options](int value) { options->SetLevel(value); });
    DebugPanel::AddAction(Group, "RetryLevel", &RetryLevel);
    DebugPanel::AddAction(Group, "CompleteLevel", &CompleteLevel);
    DebugPanel::AddAction(Group, "UnlockAllItem", &UnlockAllItem);
    DebugPanel::AddInt(Group, "UnlockItem", [options] { return options->UnlockItemID(); }, [options](int id) { options->SetUnlockItemID(id); });
    // The amount becomes part of the entry's name, so 50 gives "AddCoin50"; two equal amounts
    // would give two entries one name.
    for (int coins : Coins) {
        DebugPanel::AddAction(Group, "AddCoin" + std::to_string(coins), [coins] { PlayerDataMgr::Instance()->AddCurrency(coins); });
    }
    DebugPanel::AddAction(Group, "ResetCurrency", [] { PlayerDataMgr::Instance()->SetCurrency(0); });
    for (int level = 0; level < Quality::LevelCount; ++level) {
        DebugPanel::AddAction(Group, QualityNames[level], [level] { Quality::SetLevel(level); });
    }
    DebugPanel::AddAction(Group, "SetResolution", [] { Screen::SetResolution(720, 1280, true); });
}

int GameDebugOptions::Level() const
{
    return LevelManager::CurLevelOr(0);
}

void GameDebugOptions::SetLevel(int value)
{
    LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr) {
        Log::Error("GameDebugOptions->SetLevel: there is no level manager");
        return;
    }
    // The funnel refuses to advance while a level loads; the level set below must not stay behind.
    if (LevelFunnelMgr::Instance()->IsLevelLoading()) {
        Log::Warning("GameDebugOptions->SetLevel: a level is still loading; refused");
        return;
    }
    // Out-of-range input is pulled to the nearest valid level: 0 or -3 becomes 1, and anything
    // above MaxLevel becomes MaxLevel.
    const int level = std::clamp(value, 1, LevelManager::MaxLevel);
    // A replay in force would make the funnel return to the level before instead of advancing.
    levels->ResetReplayLevel();
    // The funnel advances by one on "NextFunnel", so the level before the wanted one is stored:
    // entering 5 stores 4, and the event then starts 5.
    levels->ChangeCurLevel(level - 1);
    GlobalEvent::DispatchEvent("NextFunnel");
}

void GameDebugOptions::SetUnlockItemID(int id)
{
    // The id is kept even when the item table lacks it, so the panel reads back what was typed.
    m_unlockItemID = id;
    if (ItemManager::Instance()->GetItemDataById(id) != nullptr) {
        PlayerDataMgr::Instance()->UnlockItem(id, false);
    }
}

void GameDebugOptions::RetryLevel() { GlobalEvent::DispatchEvent("RetryFunnel"); }

void GameDebugOptions::CompleteLevel() { GlobalEvent::DispatchEvent("AutoCompleteLevel"); }

void GameDebugOptions::UnlockAllItem() { PlayerDataMgr::Instance()->UnlockItems(ItemManager::Instance()->GetAllItemIDs(), false); }

#endif
