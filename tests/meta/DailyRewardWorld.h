#pragma once
#include "../flow/FlowWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "flow/GameMainUIManager.h"
#include "meta/DailyRewardItemUI.h"
#include "meta/DailyRewardUI.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/AdsHelper.h"
#include "services/player/PlayerDataMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The game started from its first scene at a level, over the daily reward's small tables
// (tests/fixtures/daily): week 0 pays 50, 80, a small box (or 100), 100, item 501, 150 and a big
// box (or 300); week 1 pays 11 to 17; the repeating week 1001 to 1007; the pool holds 401 and 402.
class DailyRewardWorld {
public:
    static inline const std::string PopupPath = "MainCanvas/DailyRewardUI";
    static inline const std::string WindowPath = PopupPath + "/Window";

    static std::filesystem::path Content() { return std::filesystem::path(TEST_FIXTURES_DIR) / "daily" / "content"; }

    explicit DailyRewardWorld(int level = DailyRewardUI::DAILY_REWARD_OPEN_DAY, bool filePrefs = false)
        : m_level(level), world(Options(filePrefs))
    {
        Boot();
    }

    // The first scene again, as a start of the game does (after a relaunch).
    void Boot()
    {
        Prefs::SetInt(LevelManager::LEVEL_KEY, m_level);
        Prefs::SetInt(GameMainUIManager::SHOW_AUDITION_UI, 1);
        SceneManager::LoadScene("Boot");
        EXPECT_TRUE(StepUntilLevelLoaded(world));
        EXPECT_TRUE(world.StepUntil([this] { return world.Find("LoadingUI") == nullptr; }));
    }

    DailyRewardUI& Popup() { return *GameMainUIManager::Instance()->DailyRewardUI(); }
    [[nodiscard]] bool IsOpen() { return Popup().GetGameObject().IsActiveSelf(); }
    // Closes the popup when it is open and opens it again, as the menu's daily button does.
    void Reopen()
    {
        if (IsOpen()) {
            Popup().NoNeedButton();
        }
        Popup().GetGameObject().SetActive(true);
        world.Step();
    }
    [[nodiscard]] bool Shown(const std::string& part) { return world.Find(WindowPath + "/" + part) != nullptr; }
    DailyRewardItemUI& Cell(int day) { return *world.Find(WindowPath + "/Day" + std::to_string(day))->GetComponent<DailyRewardItemUI>(); }
    // The flight of paid coins lands within this time.
    void LetCoinsLand() { world.StepSeconds(2.f); }
    void MakeVideosReady(bool ready)
    {
        world.Sdk().SetRewardedReady(ready);
        AdsHelper::TickRvReady();
    }
    static int Coins() { return PlayerDataMgr::Instance()->Currency(); }

private:
    static TestWorldOptions Options(bool filePrefs)
    {
        TestWorldOptions options = StartSceneOptions(Content(), filePrefs);
        options.firstScene.clear();  // loaded once the level is stored
        return options;
    }

    int m_level;

public:
    TestWorld world;
};
