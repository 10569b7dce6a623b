/*
 * Runs the main menu's manager through booted or menu-only worlds and checks how its screens and
 * popups are made, closed and made again. BootWorld takes the path from the "Boot" scene to a
 * loaded level with the loading screen gone, while MainMenuWorld serves the cases that need just
 * the menu. Popups hang under one popup root, and the manager's getters return the open instance
 * or make a new one. Destruction takes effect on a later frame, so the tests step the world
 * between closing a popup and asking for it again. Further cases cover back actions, focus, level
 * loads and, in development builds, the quit reset and the frame counter.
 */
#include "MainMenuWorld.h"
#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/input/InputInjector.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DateTicks.h"
#include "flow/MainGamingUI.h"
#include "flow/NoInternetUI.h"
#include "game/EventSpy.h"
#include "meta/CurrencyUI.h"
#include "meta/DailyRewardUI.h"
#include "meta/GameRvButton.h"
#include "meta/GameSettingUI.h"
#include "meta/LeaderBoardPup.h"
#include "services/debug/EFPS.h"
#include "services/player/PlayerDataMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The exact error text expected in the log when the audition popup's template is not registered.
const std::string MissingAudition = GameMainUIManager::MISSING_TEMPLATE + AuditionUI::TEMPLATE_PATH;

// The game from its first scene, with the popups the game does not ship yet standing in when asked.
class BootWorld {
public:
    // A level of 0 leaves the stored level alone; a positive one is written before the first scene
    // loads. The paths in missingTemplates are unregistered to stand for prefabs that do not
    // exist.
    explicit BootWorld(std::filesystem::path content = FlowContent(), bool testPopups = false, int level = 0,
                       std::vector<std::string> missingTemplates = {})
        : m_testPopups(testPopups), m_level(level), m_missingTemplates(std::move(missingTemplates)),
          world(Options(std::move(content)))
    {
        Boot();
    }

    // Templates and the stored level are prepared before the scene loads, because the menu may
    // open popups on its first frame. It is called again after a relaunch, which is why the
    // settings are kept in members.
    void Boot()
    {
        if (m_testPopups) {
            RegisterTestPopups();
        }
        for (const std::string& path : m_missingTemplates) {
            PrefabRegistry::Unregister(path);
        }
        if (m_level > 0) {
            Prefs::SetInt(LevelManager::LEVEL_KEY, m_level);
        }
        SceneManager::LoadScene("Boot");
        EXPECT_TRUE(StepUntilLevelLoaded(world));
        // Waiting for the level alone is not enough: the loading screen lies over the menu, and a
        // tap sent too early would not reach the buttons.
        EXPECT_TRUE(world.StepUntil([this] { return world.Find("LoadingUI") == nullptr; })) << "the loading screen covers the menu";
    }
    GameMainUIManager& Menu() { return *GameMainUIManager::Instance(); }
    GameObject* Popup(const std::string& name)
    {
        // Returns null when the root is missing, when no clone of that name is under it, or when
        // the clone is already marked for destruction. A closing popup thus counts as gone even
        // before its object is removed.
        Transform* root = Menu().GetTransform().Find(GameMainUIManager::POPUP_ROOT);
        Transform* found = root != nullptr ? root->Find(name + "(Clone)") : nullptr;
        return found != nullptr && !found->GetGameObject().IsPendingDestroy() ? &found->GetGameObject() : nullptr;
    }

private:
    static TestWorldOptions Options(std::filesystem::path content)
    {
        TestWorldOptions options = StartSceneOptions(std::move(content), true);
        options.firstScene.clear();  // loaded once the test's templates are in
        return options;
    }

    bool m_testPopups;
    int m_level;
    std::vector<std::string> m_missingTemplates;

public:
    // Declared last, so it is constructed after the members above and destroyed before them.
    TestWorld world;
};

}  // namespace

TEST(GameMainUIManager, AFreshInstallAuditionsOnTheFirstFrameAndTheChoiceRebuildsTheLevelInTheNewLook)
{
    BootWorld boot(GameContent(), true);
    GameObject* shown = boot.Popup("AuditionUI");
    ASSERT_NE(shown, nullptr) << "made under the popup root on the menu's first frame";
    AuditionUI& audition = *shown->GetComponent<AuditionUI>();
    EXPECT_FALSE(audition.m_Next->GetGameObject().IsActiveSelf()) << "no choice yet";

    EventSpy spy;
    audition.m_oufit_02->OnClick().Invoke();
    EXPECT_TRUE(audition.m_Next->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(audition.m_oufit_02->GetTransform().Find("select")->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(audition.m_oufit_01->GetTransform().Find("select")->GetGameObject().IsActiveSelf());
    // Next is clicked twice on purpose: the popup lives on for half a second, so a second click
    // can still arrive and must not restart the level again.
    audition.m_Next->OnClick().Invoke();
    audition.m_Next->OnClick().Invoke();
    EXPECT_EQ(spy.Count("RetryFunnel"), 1) << "Next delivers once";
    EXPECT_EQ(Prefs::GetInt(GameMainUIManager::SHOW_AUDITION_UI), 1);
    EXPECT_EQ(Prefs::GetInt("Model"), 30000004);
    EXPECT_EQ(Prefs::GetInt("Cloth"), 10000038);
    PlayerDataMgr& player = *PlayerDataMgr::Instance();
    EXPECT_TRUE(player.IsUnlocked(10000038));
    EXPECT_FALSE(player.GetRedPointActive(10000038)) << "the audition's pick is no news";

    // 0.4 s lies before the half second and 0.4 + 0.2 = 0.6 s lies after it, so the two checks
    // enclose the moment of closing.
    boot.world.StepSeconds(0.4f);
    EXPECT_NE(boot.Popup("AuditionUI"), nullptr);
    boot.world.StepSeconds(0.2f);
    EXPECT_EQ(boot.Popup("AuditionUI"), nullptr) << "gone half a second after Next";

    // The stored SHOW_AUDITION_UI value of 1 survives the relaunch and keeps the popup from
    // opening. The options name no first scene, so Boot has to load it again.
    boot.world.QuitAndRelaunch();
    boot.Boot();
    EXPECT_EQ(boot.Popup("AuditionUI"), nullptr) << "only once";
}

TEST(GameMainUIManager, WithoutTheAuditionTemplateTheErrorIsRaisedAndTheMenuStaysUsable)
{
    BootWorld boot(FlowContent(), false, 0, {AuditionUI::TEMPLATE_PATH});
    EXPECT_TRUE(boot.world.Log().Contains(ELogLevel::Error, MissingAudition));
    // The flag stays 0 when the popup could not be made, so the failure does not use up the single
    // showing.
    EXPECT_EQ(Prefs::GetInt(GameMainUIManager::SHOW_AUDITION_UI), 0) << "it opens once it exists";
    // A real tap on the button, not a direct call, shows that nothing is left covering the menu.
    boot.world.Tap("MainCanvas/GameBeginUI/SettingBtn");
    EXPECT_TRUE(boot.Menu().GameSettingUI()->GetGameObject().IsActiveSelf());
}

TEST(GameMainUIManager, PopupsAreMadeWhenMissingAndMadeAgainAfterTheyClose)
{
    MainMenuWorld menu(4);
    GameMainUIManager& manager = menu.Menu();
    EXPECT_FALSE(manager.IsSagaMapShowing());
    StageSelectPopup* map = manager.StageSelectPop();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(manager.StageSelectPop(), map) << "one at a time";
    EXPECT_TRUE(manager.IsSagaMapShowing());
    EXPECT_EQ(map->GetTransform().GetParent()->GetGameObject().GetName(), GameMainUIManager::POPUP_ROOT);

    // The id is kept instead of comparing pointers, since a new map could be given the address of
    // the destroyed one.
    const InstanceId first = map->GetInstanceID();
    int exits = 0;
    int closes = 0;
    map->ExitStageUI = [&exits] { ++exits; };
    // This event is static and outlives the map, and the lambda refers to a local counter. The
    // listener must be removed before the test ends, or a later close would write to a dead
    // variable.
    const ListenerId listening = StageSelectPopup::OnStageUIClose.AddStaticListener([&closes] { ++closes; });
    map->OnExitButton();
    // The second exit arrives while the object still exists, so the map itself has to ignore it.
    map->OnExitButton();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(closes, 1) << "a popup closes once";
    // The closed map is removed during this frame; afterwards the manager must notice that its map
    // is gone.
    menu.World().Step();
    EXPECT_FALSE(manager.IsSagaMapShowing());
    StageSelectPopup* again = manager.StageSelectPop();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetInstanceID(), first) << "a new map";
    EXPECT_EQ(menu.PopupNamed("StageSelectPopup"), &again->GetGameObject());
    StageSelectPopup::OnStageUIClose.RemoveListener(listening);

    GameObject* wardrobe = manager.changeModelUI();
    ASSERT_NE(wardrobe, nullptr);
    // The wardrobe is closed through the manager, the map through its own exit button and the
    // leaderboard by destroying its object. All three ways must leave the getter able to make a
    // fresh popup.
    manager.DisposeChangeModelUI();
    menu.World().Step();
    EXPECT_EQ(menu.PopupNamed("ChangeModelUI"), nullptr);
    EXPECT_NE(manager.changeModelUI(), nullptr) << "made anew";

    LeaderBoardPup* board = manager.LeadboardUI();
    ASSERT_NE(board, nullptr);
    Object::Destroy(board->GetGameObject());
    menu.World().Step();
    EXPECT_NE(manager.LeadboardUI(), nullptr) << "the leaderboard is made anew once it destroyed itself";
}

namespace {
// Hosts the menu's wait for the stage map and records its end.
class MapWaiter : public Component {
public:
    // The menu is held by reference across the wait, so it must outlive the routine.
    Routine Wait(GameMainUIManager& menu)
    {
        co_await menu.SagaMapPop();
        done = true;
    }
    bool done = false;
};
}  // namespace

TEST(GameMainUIManager, WaitingForTheStageMapEndsWhenTheMapCloses)
{
    MainMenuWorld menu(4);
    auto& waiter = GameObject::Create("Waiter").AddComponent<MapWaiter>();
    waiter.StartRoutine(waiter.Wait(menu.Menu()));
    // The map is already open before any frame is stepped: the routine runs up to its first wait
    // as soon as it is started.
    ASSERT_TRUE(menu.Menu().IsSagaMapShowing());
    menu.World().Step(3);
    EXPECT_FALSE(waiter.done);
    // StageSelectPop returns the map that is already open here, so this closes the one being
    // waited for.
    menu.Menu().StageSelectPop()->OnExitButton();
    // Two frames leave room for the map to go away and for the waiting routine to resume.
    menu.World().Step(2);
    EXPECT_TRUE(waiter.done);
}

TEST(GameMainUIManager, ShownPopupsSitAtThePopupRootsOriginAtScaleOne)
{
    MainMenuWorld menu(4);
    Transform* shown = menu.Menu().ShowUI(StageSelectPopup::TEMPLATE_PATH);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetLocalPosition(), Vector3(0.f));
    EXPECT_EQ(shown->GetLocalScale(), Vector3(1.f));
    // An unknown path gives null and an error in the log that ends with the path, so callers have
    // to check the result.
    EXPECT_EQ(menu.Menu().ShowUI("UI/NoSuchPopup"), nullptr);
    EXPECT_TRUE(menu.World().Log().Contains(ELogLevel::Error, "未加载到对应资源：UI/NoSuchPopup"));
}

TEST(GameMainUIManager, TheSettingsScreenHoldsABackActionWhileShownAndTheBackKeyClosesIt)
{
    BootWorld boot(FlowContent(), false, 4);  // past the audition and the stage map's first opening
    GameManager& game = Game();
    ASSERT_EQ(game.BackActionCount(), 0);
    boot.world.Tap("MainCanvas/GameBeginUI/SettingBtn");
    GameObject& settings = boot.Menu().GameSettingUI()->GetGameObject();
    ASSERT_TRUE(settings.IsActiveSelf());
    Transform& canvas = *boot.Menu().UICanvas();
    // The last sibling is drawn on top of the others, so opening the screen has to move it to the
    // end of the canvas.
    EXPECT_EQ(settings.GetTransform().GetSiblingIndex(), canvas.GetChildCount() - 1) << "in front";
    EXPECT_EQ(game.BackActionCount(), 1);

    // One frame sees the key go down and the next sees it released.
    boot.world.Input().PressKey(EKeyCode::Escape);
    boot.world.Step(2);
    EXPECT_FALSE(settings.IsActiveSelf());
    EXPECT_EQ(game.BackActionCount(), 0);
    // The back key was used up by the screen's action. With no action registered, the same key
    // would ask the application to quit.
    EXPECT_FALSE(Application::QuitRequested());

    boot.world.Tap("MainCanvas/GameBeginUI/SettingBtn");
    // Closing by button must remove the back action as well. Otherwise the count would stay at 1,
    // and a later back key would act on a hidden screen.
    boot.world.Tap("MainCanvas/GameSettingUI/Window/BackButton");
    EXPECT_FALSE(settings.IsActiveSelf());
    EXPECT_EQ(game.BackActionCount(), 0);

    // The leaderboard popup takes no back action.
    ASSERT_NE(boot.Menu().LeadboardUI(), nullptr);
    EXPECT_EQ(game.BackActionCount(), 0);
}

TEST(GameMainUIManager, ScreensForAPlayedLevelAndTheStageMapState)
{
    BootWorld boot;
    GameMainUIManager& menu = boot.Menu();
    ASSERT_NE(menu.MainGamingUI(), nullptr);
    GameObject& gaming = menu.MainGamingUI()->GetGameObject();
    EXPECT_FALSE(gaming.IsActiveSelf()) << "hidden on the first frame";
    gaming.SetActive(true);  // as the level in play shows it
    boot.world.Step();
    EXPECT_FALSE(menu.MainGamingUI()->m_switchButton->GetGameObject().IsActiveSelf()) << "the switch button stays hidden";
    gaming.SetActive(false);
    ASSERT_NE(menu.NoInternetUI(), nullptr);
    // The begin screen decides the gaming state: while it is shown no level is being played, and
    // tapping start below turns the state to true.
    EXPECT_FALSE(menu.IsGamingState()) << "the begin screen is shown";
    EXPECT_FALSE(menu.IsContinue());

    boot.world.Tap("MainCanvas/GameBeginUI/SettingBtn");
    menu.GameSettingUI()->OnBackButton();
    menu.GameBeginUI()->OnTapGameStart();
    EXPECT_TRUE(menu.IsGamingState());
    EXPECT_FALSE(CurrencyUI::Instance()->m_root->IsActiveSelf()) << "the coin display hides for play";
    menu.HandleContinueLogic();
    EXPECT_TRUE(menu.IsContinue());

    NoInternetUI& notice = *menu.NoInternetUI();
    // The OK button and the background both close the notice. It is activated again in each round
    // because the previous round hid it.
    for (const Handle<Button>& closer : {notice.m_okButton, notice.m_bgButton}) {
        notice.GetGameObject().SetActive(true);
        boot.world.Step();
        closer->OnClick().Invoke();
        EXPECT_FALSE(notice.GetGameObject().IsActiveSelf());
    }
}

TEST(GameMainUIManager, EachLevelLoadShowsTheBeginScreenAgainForItsLevel)
{
    BootWorld boot;
    // The reference is used across the next level load, which shows the same screen object again
    // and does not replace it.
    GameBeginUI& begin = *boot.Menu().GameBeginUI();
    EXPECT_FALSE(begin.m_stageButton->GetGameObject().IsActiveSelf()) << "level 1";
    begin.OnTapGameStart();
    ASSERT_FALSE(begin.GetGameObject().IsActiveSelf());
    // The repeating daily tip check stops while the screen is hidden and must run again once the
    // next level shows it.
    EXPECT_FALSE(begin.IsInvoking(GameBeginUI::TICK_DAILY_TIPS));

    GlobalEvent::DispatchEvent("NextFunnel");
    ASSERT_TRUE(StepUntilLevelLoaded(boot.world));
    EXPECT_TRUE(begin.GetGameObject().IsActiveSelf());
    EXPECT_TRUE(begin.m_stageButton->GetGameObject().IsActiveSelf()) << "redrawn for level 2";
    EXPECT_TRUE(begin.IsInvoking(GameBeginUI::TICK_DAILY_TIPS));
    EXPECT_EQ(begin.m_levelFunnelItems.size(), 5u);
    // Items count from 0, so index 1 is the node of level 2.
    EXPECT_TRUE(begin.m_levelFunnelItems[1].m_levelNumOutLine->IsActiveSelf()) << "node 2 is current";
}

TEST(GameMainUIManager, RegainingFocusChecksTheDailyReward)
{
    BootWorld boot(FlowContent(), false, 12);
    // Claimable, and the popup was shown today: the menu's button offers it.
    Prefs::SetString(DailyRewardUI::SHOWN_TIME_KEY, DateTicks::ToBinaryText(boot.world.Clock().UtcNowTicks()));
    GameObject& button = *boot.Menu().DailyRewardButton();
    // Hidden by hand, so that only the check on regaining focus can bring the button back. Focus
    // is lost first to prove that losing it does not do so.
    button.SetActive(false);
    boot.world.Input().Focus(false);
    boot.world.Step();
    EXPECT_FALSE(button.IsActiveSelf());
    boot.world.Input().Focus(true);
    boot.world.Step();
    EXPECT_TRUE(button.IsActiveSelf());
}

#ifdef GAME_DEBUG_TOOLS
// With the switch off, the 500 coins and wall level 2 survive the quit. With it on, the coins
// become the 7 set in m_currency and the wall returns to level 1.
TEST(GameMainUIManager, QuittingResetsCoinsAndTheRoomOnlyWhenTheDevelopmentSwitchIsSet)
{
    for (const bool set : {false, true}) {
        BootWorld boot;
        PlayerDataMgr::Instance()->SetCurrency(500);
        PlayerDataMgr::Instance()->DressSceneLevelUp(EDressSceneUpgradeType::Wall);
        // Both fields are set after booting and before the quit, because the reset happens on
        // quitting.
        boot.Menu().m_isCurrencySet = set;
        boot.Menu().m_currency = 7;
        boot.world.QuitAndRelaunch();
        EXPECT_EQ(PlayerDataMgr::Instance()->Currency(), set ? 7 : 500) << set;
        EXPECT_EQ(PlayerDataMgr::Instance()->GetDressSceneUpgradeLevel(EDressSceneUpgradeType::Wall), set ? 1 : 2) << set;
    }
}

TEST(GameMainUIManager, TheFirstSceneCountsFramesPerSecondInDevelopmentBuilds)
{
    BootWorld boot;
    EFPS* counter = GameObject::Find("EFPS")->GetComponent<EFPS>();
    ASSERT_NE(counter, nullptr);
    // A full second gives the counter enough frames to measure. The tolerance of 2 allows for
    // where its measuring period begins and ends.
    boot.world.StepSeconds(1.f);
    EXPECT_NEAR(counter->FPS(), 60.f, 2.f);
    EXPECT_EQ(counter->Label(), Format("FPS:{0:f2}", counter->FPS()));
}
#endif
