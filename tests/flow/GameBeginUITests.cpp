/*
 * Drives the main menu's begin screen at chosen levels and checks which buttons, strip nodes,
 * badges and popups appear. The screen redraws when it is shown, and its event listener and
 * repeating tick run just while it is active, so the tests often hide and show it again. Popups
 * that open by themselves are recorded in Prefs, which keeps later shows quiet. The stage map's
 * close event hands control back to the begin screen, which may then open the wardrobe.
 */
#include "MainMenuWorld.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/AlbumManager.h"
#include "meta/LeadBoardManager.h"
#include "sdk/haptics/HapticsRecorder.h"
#include "services/items/ItemManager.h"
#include "services/player/PlayerDataMgr.h"

#include <gtest/gtest.h>

namespace {

// Reads the object's own active flag, so a hidden parent does not change the answer. An unset
// handle counts as not shown.
bool Shown(const Handle<Button>& button) { return button && button->GetGameObject().IsActiveSelf(); }
bool Shown(const Handle<GameObject>& object) { return object && object->IsActiveSelf(); }

// The error text expected in the log: the message prefix followed by the path of the popup's
// template.
const std::string MissingStageMap = GameMainUIManager::MISSING_TEMPLATE + StageSelectPopup::TEMPLATE_PATH;

}  // namespace

TEST(GameBeginUI, ButtonsOpenFromTheirLevels)
{
    struct Case {
        int level;
        bool wardrobe, room, album, leaderboard, stageMap;
    };
    // Buttons open and stay open as the level rises: leaderboard and stage map at 2, wardrobe at
    // 3, the album between 4 and 6, and the room between 7 and 9.
    const Case cases[] = {
        {1, false, false, false, false, false}, {2, false, false, false, true, true}, {3, true, false, false, true, true},
        {6, true, false, true, true, true},     {9, true, true, true, true, true},
    };
    // One menu serves all rows, so each show also has to redraw what the row before left behind.
    MainMenuWorld menu(1);
    for (const Case& c : cases) {
        menu.SetLevel(c.level);
        menu.ShowBegin();
        GameBeginUI& begin = menu.Begin();
        EXPECT_EQ(Shown(begin.m_skinBtn), c.wardrobe) << c.level;
        EXPECT_EQ(Shown(begin.m_upgradeBtn), c.room) << c.level;
        EXPECT_EQ(Shown(begin.m_albumButton), c.album) << c.level;
        EXPECT_EQ(Shown(begin.m_LeadboardButtom), c.leaderboard) << c.level;
        EXPECT_EQ(Shown(begin.m_stageButton), c.stageMap) << c.level;
        EXPECT_FALSE(Shown(begin.m_startButton)) << c.level;
        EXPECT_FALSE(Shown(begin.m_shopCtaText)) << c.level;
    }
}

TEST(GameBeginUI, TheStripShowsThePageOfTheLevelWithReachedAndCurrentNodes)
{
    MainMenuWorld menu(14, GameContent());
    GameObject& screen = GameObject::CreateUI("TenNodeBegin", &menu.Menu().GetTransform());
    // The screen stays inactive while the strip is built, so that it draws itself on the later
    // activation, when its ten nodes exist.
    screen.SetActive(false);
    GameBeginUI& begin = screen.AddComponent<GameBeginUI>();
    BuildLevelStrip(begin, screen.GetTransform(), 10, 60.f);
    screen.SetActive(true);

    ASSERT_EQ(begin.m_levelFunnelItems.size(), 10u);
    EXPECT_FALSE(Shown(begin.m_levelFunnelUI)) << "the strip shows over pose levels and ballets only, and 14 is a dance";
    // Levels 11 to 20: Pose, Make_Shoe, Pose, Dance (current), Pose, Rotate, Pose, Pose, a poster, Swan Lake.
    const std::vector<std::pair<ELevelNodeKind, std::string>> expected = {
        {ELevelNodeKind::Num, "11"}, {ELevelNodeKind::Shoe, "12"}, {ELevelNodeKind::Num, "13"}, {ELevelNodeKind::Dance, "14"},
        {ELevelNodeKind::Num, "15"}, {ELevelNodeKind::Rotate, "16"}, {ELevelNodeKind::Num, "17"}, {ELevelNodeKind::Num, "18"},
        {ELevelNodeKind::Poster, ""}, {ELevelNodeKind::SwanLake, ""},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const LevelFunnelItemUI& node = begin.m_levelFunnelItems[i];
        const auto& [kind, number] = expected[i];
        EXPECT_TRUE(node.Icon(kind)->IsActiveSelf()) << "node " << i;
        // The poster and the ballet have no number, so their text is left unchecked.
        if (!number.empty()) {
            EXPECT_EQ(node.m_num->GetText(), number) << "node " << i;
        }
        // Level 14 is at index 14 - 11 = 3 on this page. Nodes 0 to 3 are therefore reached, and
        // node 3 alone has the outline, the wider background and the current colour.
        const bool reached = i <= 3;
        EXPECT_EQ(node.Bg(kind)->IsActiveSelf(), reached) << "node " << i;
        EXPECT_EQ(node.OutLine(kind)->IsActiveSelf(), i == 3) << "node " << i;
        EXPECT_EQ(node.Bg(kind)->GetRectTransform()->GetSizeDelta().x, i == 3 ? 74.f : 55.f) << "node " << i;
        // Converted to Color32 because the two constants are of that type, which also makes the
        // comparison exact.
        const Color32 numberBg = Color32::FromColor(node.m_levelNumBg->GetComponent<Graphic>()->GetColor());
        EXPECT_EQ(numberBg, i == 3 ? LevelFunnelItemUI::CurrentColor : LevelFunnelItemUI::OtherColor) << "node " << i;
    }
    // The widths are indexed by the current node, so index 3 is the bar for four reached nodes.
    EXPECT_EQ(begin.m_levelFunnelFg->GetRectTransform()->GetSizeDelta().x, begin.m_levelFunnelFgWidth[3]) << "four nodes reached";

    menu.SetLevel(20);  // Swan Lake, the page's last node
    // Switching the screen off and on makes it read the new level. Level 20 is the tenth node,
    // index 9, and the outline of node 3 has to go.
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_TRUE(Shown(begin.m_levelFunnelUI));
    EXPECT_TRUE(begin.m_levelFunnelItems[9].m_levelSwanLakeOutLine->IsActiveSelf());
    EXPECT_FALSE(begin.m_levelFunnelItems[3].m_levelDanceOutLine->IsActiveSelf());
    EXPECT_EQ(begin.m_levelFunnelFg->GetRectTransform()->GetSizeDelta().x, begin.m_levelFunnelFgWidth[9]);
}

TEST(GameBeginUI, TheWardrobeRedPointFollowsFreshRedPointWhileShown)
{
    MainMenuWorld menu(3, GameContent());
    PlayerDataMgr& player = *PlayerDataMgr::Instance();
    // Takes the first item that the player does not own, so the test depends on no particular id.
    // 0 stands for none found and stops the test below.
    int locked = 0;
    for (int id : ItemManager::Instance()->GetAllItemIDs()) {
        if (!player.IsUnlocked(id)) {
            locked = id;
            break;
        }
    }
    ASSERT_NE(locked, 0);
    GameBeginUI& begin = menu.Begin();
    EXPECT_FALSE(Shown(begin.m_skinPoint));
    player.UnlockItem(locked, false);
    // The red point is redrawn in answer to this event, so it has to follow the unlock.
    GlobalEvent::DispatchEvent("FreshRedPoint");
    EXPECT_TRUE(Shown(begin.m_skinPoint));

    // From here the point is out of date on purpose: its flag is cleared in the player data, but
    // nobody redraws it. Shown still gives true because it ignores the hidden parent.
    begin.GetGameObject().SetActive(false);
    player.SetRedPointFalse(locked);
    GlobalEvent::DispatchEvent("FreshRedPoint");
    EXPECT_TRUE(Shown(begin.m_skinPoint)) << "a hidden begin screen no longer listens";
    begin.GetGameObject().SetActive(true);
    EXPECT_FALSE(Shown(begin.m_skinPoint)) << "showing it again redraws the point";
}

TEST(GameBeginUI, AtLevelTwoTheStageMapOpensOnceAndClosingItOpensTheWardrobeAShowAskedFor)
{
    // The menu already shows the begin screen at level 2, so the map is open without a further
    // call.
    MainMenuWorld menu(2);
    GameObject* map = menu.PopupNamed("StageSelectPopup");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(menu.Menu().IsSagaMapShowing());
    // The key ends in the level just finished, 2 - 1 = 1, so each finished level has its own flag.
    EXPECT_EQ(Prefs::GetInt("AutoShowSagaMapUI1"), 1);
    EXPECT_EQ(Prefs::GetInt(GameBeginUI::STAGE_MAP_AUTO_SHOW), 0) << "level 1 is no ballet";

    // The request is made while the map is open, so the wardrobe has to wait for the map's close
    // event.
    menu.Begin().m_autoShowDress = true;
    map->GetComponent<StageSelectPopup>()->OnExitButton();
    // The popup is gone after the next frame, so its absence can be checked only after a step.
    menu.World().Step();
    EXPECT_EQ(menu.PopupNamed("StageSelectPopup"), nullptr) << "the map destroys itself when it closes";
    EXPECT_FALSE(menu.Menu().IsSagaMapShowing());
    EXPECT_NE(menu.PopupNamed("ChangeModelUI"), nullptr) << "the wardrobe the show asked for";
    EXPECT_FALSE(menu.Begin().m_autoShowDress);
    // The event is static and shared by all menus in the process, so a listener left here would
    // outlive this test's screen.
    EXPECT_EQ(StageSelectPopup::OnStageUIClose.ListenerCount(), 0) << "the begin screen stopped waiting for the map";

    menu.ShowBegin();
    EXPECT_EQ(menu.PopupNamed("StageSelectPopup"), nullptr) << "only once";
}

TEST(GameBeginUI, AfterABalletTheStageMapOpensAndIsMarkedForTheMap)
{
    MainMenuWorld menu(5);  // level 4 is Giselle
    EXPECT_NE(menu.PopupNamed("StageSelectPopup"), nullptr);
    EXPECT_EQ(Prefs::GetInt(GameBeginUI::STAGE_MAP_AUTO_SHOW), 1);
    // Level 5 follows level 4, so the flag ends in 4. The separate flag above is set because level
    // 4 is a ballet.
    EXPECT_EQ(Prefs::GetInt("AutoShowSagaMapUI4"), 1);
}

TEST(GameBeginUI, TheEndOfAReplayOpensTheStageMapAndForgetsTheReplay)
{
    MainMenuWorld menu(10);
    // No map opens by itself at level 10, so the one found later must come from the replay.
    ASSERT_EQ(menu.PopupNamed("StageSelectPopup"), nullptr);
    LeadBoardManager::Instance()->SetReplayLevel(3);
    LevelFunnelMgr::Instance()->IsReplayOnLastLeve = true;
    menu.ShowBegin();
    EXPECT_NE(menu.PopupNamed("StageSelectPopup"), nullptr);
    // Both traces of the replay are cleared, the flag and the recorded level, where -1 means none.
    // Otherwise the next show would take it for another finished replay.
    EXPECT_FALSE(LevelFunnelMgr::Instance()->IsReplayOnLastLeve);
    EXPECT_EQ(LeadBoardManager::Instance()->RecordReplayLevel, -1);
}

TEST(GameBeginUI, WithoutTheStageMapTemplateTheErrorIsRaisedNothingIsMarkedAndTheWardrobeStillOpens)
{
    // Starts at level 1, where no map opens, so that the template can be removed before level 2
    // asks for it.
    MainMenuWorld menu(1, FlowContent(), false);
    PrefabRegistry::Unregister(StageSelectPopup::TEMPLATE_PATH);
    PrefabRegistry::Register(GameMainUIManager::CHANGE_MODEL_UI, &BuildTestWardrobe);
    menu.Begin().m_autoShowDress = true;
    menu.SetLevel(2);
    menu.ShowBegin();
    EXPECT_TRUE(menu.World().Log().Contains(MissingStageMap));
    // The flag is written only when the map really opens, so a failed attempt does not use up the
    // one automatic show.
    EXPECT_EQ(Prefs::GetInt("AutoShowSagaMapUI1"), 0) << "it opens by itself once it exists";
    EXPECT_NE(menu.PopupNamed("ChangeModelUI"), nullptr);
    // With no map there is no close event to wait for, so the wardrobe opens directly and no
    // listener stays behind.
    EXPECT_EQ(StageSelectPopup::OnStageUIClose.ListenerCount(), 0);
}

TEST(GameBeginUI, AtLevelThreeTheWardrobeOpensByItselfOnceAndIsMadeAgainOnItsButton)
{
    MainMenuWorld menu(3);
    GameObject* wardrobe = menu.PopupNamed("ChangeModelUI");
    ASSERT_NE(wardrobe, nullptr);
    EXPECT_EQ(Prefs::GetInt(GameBeginUI::AUTO_SHOW_SHOP_UI), 1);
    EXPECT_FALSE(Shown(menu.Begin().m_skinGuideTips));
    // The id is copied now because the object is destroyed below and the pointer must not be used
    // after that. A different id later proves that a new wardrobe was made.
    const InstanceId first = wardrobe->GetInstanceID();

    menu.Menu().DisposeChangeModelUI();
    menu.World().Step();
    EXPECT_EQ(menu.PopupNamed("ChangeModelUI"), nullptr);
    menu.ShowBegin();
    EXPECT_EQ(menu.PopupNamed("ChangeModelUI"), nullptr) << "once";

    // Haptics may have been recorded earlier, so the tap is measured as a difference of one.
    const std::size_t haptics = menu.World().Haptics().Records().size();
    menu.Begin().m_skinBtn->OnClick().Invoke();
    GameObject* again = menu.PopupNamed("ChangeModelUI");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetInstanceID(), first);
    EXPECT_EQ(menu.World().Haptics().Records().size(), haptics + 1) << "a success haptic per tap";
}

TEST(GameBeginUI, OneDailyTipsTickRunsWhileShownAndTheBadgeFollowsTheDailyReward)
{
    MainMenuWorld menu(4);
    GameBeginUI& begin = menu.Begin();
    // Shows the screen again and again, also while it is already active, before the state of the
    // tick is checked.
    for (int i = 0; i < 5; ++i) {
        menu.ShowBegin();
        begin.GetGameObject().SetActive(true);
    }
    EXPECT_TRUE(begin.IsInvoking(GameBeginUI::TICK_DAILY_TIPS));
    EXPECT_FALSE(Shown(begin.m_dailyTips));
    // The badge is off right after the show and is switched on by the tick, so time has to pass
    // first.
    menu.World().StepSeconds(1.1f);
    EXPECT_TRUE(Shown(begin.m_dailyTips)) << "no reward was ever claimed";

    begin.GetGameObject().SetActive(false);
    // Hiding the screen cancels the repeating call, so no tick works on a hidden screen.
    EXPECT_FALSE(begin.IsInvoking(GameBeginUI::TICK_DAILY_TIPS));
}

TEST(GameBeginUI, TheAlbumBadgeShowsANewPhotoUntilTheAlbumCloses)
{
    MainMenuWorld menu(6);
    // Called with a value this sets the new photo mark; called without one, as below, it reads it.
    AlbumManager::GetInstance()->UnlockNewPhoto(true);
    menu.ShowBegin();
    EXPECT_TRUE(Shown(menu.Begin().m_albumTips));
    // Leaving the album hides the badge at once, without another show, and clears both the mark in
    // the manager and its saved value.
    menu.Begin().ExitAlbum();
    EXPECT_FALSE(Shown(menu.Begin().m_albumTips));
    EXPECT_FALSE(AlbumManager::GetInstance()->UnlockNewPhoto());
    EXPECT_EQ(Prefs::GetInt(AlbumManager::NEW_ALBUM), 0);
}

TEST(GameBeginUI, TheUpgradeGuidePlaysOnceAndOnlyAtLevelNine)
{
    MainMenuWorld menu(8);
    GameObject& upgrade = GameObject::CreateUI("DressSceneUpgradeUI", &menu.Menu().GetTransform());
    upgrade.SetActive(false);
    // The menu reaches the upgrade screen through this handle, so a plain inactive object is
    // enough to see whether it gets opened.
    menu.Menu().m_sceneUpgradeUI = Handle<GameObject>(upgrade);

    menu.Menu().PlayDressUpgradeGuide();
    // Waits as long as the successful case below, so a delayed opening at level 8 would be noticed
    // too.
    menu.World().StepSeconds(0.3f);
    EXPECT_FALSE(upgrade.IsActiveSelf());

    menu.SetLevel(9);
    menu.Menu().PlayDressUpgradeGuide();
    menu.World().StepSeconds(0.3f);
    EXPECT_TRUE(upgrade.IsActiveSelf());
    EXPECT_FALSE(menu.Begin().GetGameObject().IsActiveSelf());
    EXPECT_FALSE(menu.Menu().IsGamingState()) << "the upgrade screen is a menu screen";
    EXPECT_EQ(Prefs::GetInt(GameMainUIManager::DRESS_UPGRADE_GUIDE_END), 1);

    upgrade.SetActive(false);
    // The level is still 9 and the begin screen is back, so the saved end flag is what keeps the
    // guide from playing again.
    menu.ShowBegin();
    menu.Menu().PlayDressUpgradeGuide();
    menu.World().StepSeconds(0.3f);
    EXPECT_FALSE(upgrade.IsActiveSelf()) << "once";
}
