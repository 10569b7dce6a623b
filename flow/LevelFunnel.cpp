/*
 * Loads the scene that belongs to a game type and uncovers the screen afterwards. Begin and Retry
 * share Load, which goes by GameManager::m_gameStart: while that flag is set the scene is loaded
 * at once, otherwise from the callback of a fade-in. The level manager then answers through
 * OnLoaded or OnLoadFailed, and both clear m_loading. The callbacks hold a shared pointer to the
 * funnel, so a shared_ptr must own it before Begin or Retry is called.
 */
#include "flow/LevelFunnel.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "meta/DailyRewardUI.h"
#include "meta/GameSettingUI.h"

const std::map<EGameType, std::string>& LevelFunnel::GameTypeToSceneNameMap()
{
    static const std::map<EGameType, std::string> map{
        {EGameType::Pose, "Level"},
        {EGameType::Make_Shoe, "Mini_MakeShoe"},
        {EGameType::Rotate, "Mini_Rotate"},
        {EGameType::Dance, "Mini_Dance"},
        {EGameType::Take_Photo, "Mini_Photoshoot"},
        {EGameType::Giselle, "Giselle"},
        {EGameType::SwanLake, "SwanLake"},
        {EGameType::Romeo, "Romeo"},
        {EGameType::Nutcracker, "Nutcracker"},
        {EGameType::Cinderella, "Cinderella"},
    };
    return map;
}

std::string LevelFunnel::SceneNameOf(EGameType gameType)
{
    // A type missing from the map gives an empty name and adds no entry; LoadScene hands that name
    // on as it is.
    const auto& map = GameTypeToSceneNameMap();
    const auto it = map.find(gameType);
    return it == map.end() ? std::string() : it->second;
}

void LevelFunnel::Begin() { Load(true); }

void LevelFunnel::Retry() { Load(false); }

void LevelFunnel::Load(bool withChecks)
{
    // Set before the fade and not when the scene load begins, so IsLoading covers the fade as well
    // and a second start is refused during it.
    m_loading = true;
    if (GameManager::m_gameStart) {
        HandleBeginUI();
        LoadScene(true, withChecks);
        return;
    }
    GameManager* game = GameManager::Instance();
    if (game == nullptr) {
        Log::Error("LevelFunnel->Begin: there is no game manager to fade the level in");
        OnLoadFailed();
        return;
    }
    // The captured pointer keeps the funnel alive until the callback has run, even if its owner
    // has let go of it by then.
    auto self = shared_from_this();
    game->FadeIn([self, withChecks] {
        self->HandleBeginUI();
        self->LoadScene(false, withChecks);
    });
}

void LevelFunnel::LoadScene(bool firstLoad, bool withChecks)
{
    LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr) {
        Log::Error("LevelFunnel->Begin: there is no level manager to load the level");
        OnLoadFailed();
        return;
    }
    auto self = shared_from_this();
    levels->LoadLevel(
        SceneNameOf(m_gameType), [self, firstLoad, withChecks] { self->OnLoaded(firstLoad, withChecks); },
        [self] { self->OnLoadFailed(); });
}

void LevelFunnel::OnLoaded(bool firstLoad, bool withChecks)
{
    m_loading = false;
    if (firstLoad) {
        // At level 1 the pose level clears the start overlay itself; a level 1 of another kind
        // would leave it white for good, so the funnel clears that one too.
        LevelManager* levels = LevelManager::Instance();
        const bool levelClearsOverlay =
            levels != nullptr && levels->CurLevel() == 1 && m_gameType == EGameType::Pose;
        GameManager* game = GameManager::Instance();
        if (!levelClearsOverlay && game != nullptr) {
            game->ResetUI();
        }
        // Cleared only once the load has ended, so the next load takes the path with the fade.
        GameManager::m_gameStart = false;
    } else {
        // A later load was covered by the fade-in in Load, so it needs the matching fade-out; the
        // first load had no fade and resets the overlay instead.
        SceneLoadComplete();
    }
    if (withChecks) {
        RunBeginChecks();
    }
}

// The player must never be left behind an opaque overlay: the menu stays usable.
void LevelFunnel::OnLoadFailed()
{
    m_loading = false;
    Log::Error("LevelFunnel->Begin: the scene of game type " + ToString(m_gameType) +
               " did not load; the overlay is cleared and the menu stays usable");
    // Cleared on failure too, so another attempt fades in like any later load.
    GameManager::m_gameStart = false;
    if (GameManager* game = GameManager::Instance()) {
        game->ResetUI();
    }
}

void LevelFunnel::RunBeginChecks()
{
    GameSettingUI::CheckAutoShowRateUsPop();
    DailyRewardUI::CheckShowDailyRewardPop();
}

void LevelFunnel::HandleBeginUI()
{
    GameMainUIManager* menu = GameMainUIManager::Instance();
    if (menu == nullptr) {
        Log::Warning("LevelFunnel->HandleBeginUI: there is no main menu");
        return;
    }
    if (::GameBeginUI* begin = menu->GameBeginUI()) {
        GameObject& screen = begin->GetGameObject();
        // Off and then on, so that a screen which is already active still goes through both
        // changes.
        screen.SetActive(false);
        screen.SetActive(true);
    }
    menu->PlayDressUpgradeGuide();
}

void LevelFunnel::SceneLoadComplete()
{
    GameManager* game = GameManager::Instance();
    if (game == nullptr) {
        return;
    }
    Tween::DelayedCall(*game, 0.5f, [] {
        // Looked up again when the delay ends, because the manager found half a second earlier may
        // be gone.
        if (GameManager* owner = GameManager::Instance()) {
            owner->FadeOut(nullptr);
        }
    });
}
