/*
 * Runs the leaderboard popup frame by frame and checks what it shows, stores and plays. Play()
 * sets up a world, a menu and a host object; RunBoard() then starts the level end's routine and
 * steps until the popup can be closed, letting a test watch each frame on the way; Close() ends
 * it. The menu's own board is opened through the menu manager instead. The tests share their world
 * and Prefs between the showings within one test, so a later showing sees the gifts, stars and
 * stored boards of an earlier one.
 */
#include "engine/audio/AudioLog.h"
#include "engine/prefs/Prefs.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameMainUIManager.h"
#include "flow/LevelManager.h"
#include "flow/StarUI.h"
#include "meta/CurrencyUI.h"
#include "meta/LeaboardBarItem.h"
#include "meta/LeadBoardManager.h"
#include "meta/LeaderBoardPup.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/LevelWorld.h"
#include "support/game/TestMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Has no behaviour of its own; it gives the tests a component on which to start the level end's
// routine.
class Host : public Component {};

constexpr const char* PopupPath = "MainCanvas/BaseUI/LeaderBoardUI(Clone)";

// Searches afresh on each call, as the popup does not exist before the routine creates it and is
// gone once it has been closed. Null stands for both.
LeaderBoardPup* Popup()
{
    GameObject* object = GameObject::Find(PopupPath);
    return object != nullptr ? object->GetComponent<LeaderBoardPup>() : nullptr;
}

LeaboardBarItem& PlayerBar(LeaderBoardPup& popup)
{
    return *popup.m_Scroll->m_PlayerInfo->GetGameObject().GetComponent<LeaboardBarItem>();
}

// The index is not checked and must be below the size of m_Scroll->m_Scroll.
LeaboardBarItem& BarItem(LeaderBoardPup& popup, std::size_t index)
{
    return *popup.m_Scroll->m_Scroll[index]->GetGameObject().GetComponent<LeaboardBarItem>();
}

// All three ways to close have to be open at once. The tests take this as the sign that the
// board's animation has finished.
bool CloseButtonsShown(LeaderBoardPup& popup)
{
    return popup.m_Exit->GetGameObject().IsActiveSelf() && popup.m_Next->GetGameObject().IsActiveSelf() &&
           popup.m_Bg->IsInteractable();
}

float Y(const Handle<RectTransform>& rect) { return rect->GetAnchoredPosition().y; }

// Adds both ways of starting a clip, so a count does not depend on which one the popup uses.
int Played(TestWorld& world, std::string_view clip)
{
    return world.Audio().Count(EAudioAction::Play, clip) + world.Audio().Count(EAudioAction::OneShot, clip);
}

// A level end's board at `level`, after the levels before it were played with three stars.
class LeaderBoardPupTest : public ::testing::Test {
protected:
    // Has to come first in a test, since the other helpers use the world and the host that it
    // creates.
    void Play(int level)
    {
        m_world = std::make_unique<LevelWorld>(level);
        LevelWorld::SetBestStars(level, 3);
        m_menu = TestMenu::Build();
        m_world->World().Step();  // the menu has started, as it has long before a level ends
        m_host = &GameObject::Create("Host").AddComponent<Host>();
    }

    // Starts the level end's board and steps until the popup offers its close buttons, calling
    // `eachFrame` every frame the popup exists meanwhile; the popup, or none on a timeout.
    LeaderBoardPup* RunBoard(const std::function<void(LeaderBoardPup&)>& eachFrame = {})
    {
        // The handle is kept so that a test can ask later whether the level end is still waiting
        // for the popup.
        m_end = m_host->StartRoutine(LeadBoardManager::Instance()->LeadBoardUIPop());
        // The limit turns a popup that never finishes into a null result instead of an endless
        // loop. The finished state is tested before the callback, so `eachFrame` does not see the
        // frame in which the close buttons are offered.
        for (int frame = 0; frame < 3000; ++frame) {
            LeaderBoardPup* popup = Popup();
            if (popup != nullptr && CloseButtonsShown(*popup)) {
                return popup;
            }
            if (popup != nullptr && eachFrame) {
                eachFrame(*popup);
            }
            Step();
        }
        return nullptr;
    }

    // Closes the popup and lets the level end go on.
    void Close(LeaderBoardPup& popup)
    {
        // The frames that follow let the popup be destroyed and the waiting routine end. The
        // reference passed in must not be used afterwards.
        popup.m_Next->OnClick().Invoke();
        Step(3);
    }

    void Step(int frames = 1) { m_world->World().Step(frames); }

    // Declared first and so destroyed last, after the routine handle and the menu.
    std::unique_ptr<LevelWorld> m_world;
    TestMenu m_menu;
    Host* m_host = nullptr;
    RoutineHandle m_end;
};

}  // namespace

TEST_F(LeaderBoardPupTest, MidBoardThePlayerSettlesAfterThreeEverFasterStepsAndTheBoardIsStored)
{
    Play(42);  // rank 46, no gift
    std::vector<int> speeds;  // per frame in which the column moves, of the bars that did not wrap
    std::vector<float> lastY;
    bool closeShownEarly = false;
    LeaderBoardPup* popup = RunBoard([&](LeaderBoardPup& shown) {
        const auto& bars = shown.m_Scroll->m_Scroll;
        float moved = 0.f;
        for (std::size_t i = 0; i < lastY.size(); ++i) {
            // A bar that wraps jumps upwards, which gives a negative difference that the maximum
            // drops, as `moved` starts at zero. A bar going from -400 to -450 counts as 50. On the
            // first call `lastY` is empty and nothing is measured.
            moved = std::max(moved, lastY[i] - Y(bars[i]));
        }
        if (moved > 0.f) {
            speeds.push_back(static_cast<int>(moved + 0.5f));
        }
        lastY.clear();
        for (const auto& bar : bars) {
            lastY.push_back(Y(bar));
        }
        // Watches the exit button alone, whereas RunBoard() waits for all three controls, so an
        // exit that appears ahead of the others is noticed.
        closeShownEarly = closeShownEarly || shown.m_Exit->GetGameObject().IsActiveSelf();
    });
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(closeShownEarly);
    EXPECT_TRUE(m_menu.stars->m_root->IsActiveSelf()) << "the popup shows the star counter";
    EXPECT_FALSE(m_menu.coins->m_root->IsActiveSelf()) << "and hides the coins";

    // The long scroll slows from 50 to 5 pixels a frame; then 20 frames at 5, 17 at 6, 15 at 7.
    ASSERT_GE(speeds.size(), 52u);
    EXPECT_EQ(speeds.front(), 50);
    // The assertion on the size above keeps this range inside the vector.
    const std::vector<int> steps(speeds.end() - 52, speeds.end());
    // Each step lasts until a row of 100 pixels has been covered: 20 frames at 5 make 100, 17 at 6
    // make 102 and 15 at 7 make 105. Those add up to 307, the same size as the player's resting
    // position.
    std::vector<int> expected(20, 5);
    expected.insert(expected.end(), 17, 6);
    expected.insert(expected.end(), 15, 7);
    EXPECT_EQ(steps, expected);

    EXPECT_FLOAT_EQ(Y(popup->m_Scroll->m_PlayerInfo), -307.f);
    EXPECT_EQ(PlayerBar(*popup).m_rank->GetText(), "46");
    EXPECT_EQ(PlayerBar(*popup).m_name->GetText(), "YOU");

    // The generated board has a rival at the player's rank too. Storing that rival beside the
    // player would give two entries for rank 46, which the comparison of the set with the list
    // would reveal.
    const std::vector<RankUserInfo>& stored = PlayerDataMgr::Instance()->GetRankingSaveDatas();
    std::set<int> ranks;
    int players = 0;
    for (const RankUserInfo& entry : stored) {
        EXPECT_FALSE(entry.Gift);
        ranks.insert(entry.Rank);
        players += entry.Name == "YOU" ? 1 : 0;
    }
    EXPECT_EQ(ranks.size(), stored.size()) << "one entry per rank";
    EXPECT_EQ(players, 1);
    EXPECT_TRUE(ranks.count(46));
    // The check above reads the list held in memory; this one makes sure that it was also written
    // to Prefs.
    EXPECT_TRUE(Prefs::GetString("Leadboard_Rank").find(R"("Name":"YOU")") != std::string::npos);

    EXPECT_TRUE(m_end.IsRunning()) << "the level end waits for the popup to close";
    Close(*popup);
    EXPECT_EQ(Popup(), nullptr) << "closing destroys the popup";
    EXPECT_FALSE(m_end.IsRunning());
    EXPECT_FALSE(m_menu.stars->m_root->IsActiveSelf());
    EXPECT_TRUE(m_menu.coins->m_root->IsActiveSelf());
}

TEST_F(LeaderBoardPupTest, NearTheTopThePlayerClimbsOneRankAStepIntoItsMedal)
{
    Play(49);  // rank 2
    std::vector<std::string> shown;
    LeaderBoardPup* popup = RunBoard([&](LeaderBoardPup& board) {
        const std::string rank = PlayerBar(board).m_rank->GetText();
        // Records a rank only when it differs from the last one seen, so the many frames of one
        // step give a single entry. Texts from before the climb may be recorded as well, which is
        // why just the last three are compared.
        if (shown.empty() || shown.back() != rank) {
            shown.push_back(rank);
        }
    });
    ASSERT_NE(popup, nullptr);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(shown.end() - 3, shown.end()), (std::vector<std::string>{"4", "3", "2"}));
    EXPECT_FLOAT_EQ(Y(popup->m_Scroll->m_PlayerInfo), -200.f) << "two steps up from -400";
    LeaboardBarItem& player = PlayerBar(*popup);
    EXPECT_EQ(player.m_name->GetText(), "YOU");
    EXPECT_TRUE(player.m_secordImages->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(player.m_fristImages->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(player.m_rank->GetGameObject().IsActiveSelf()) << "a medal in place of the number";
}

TEST_F(LeaderBoardPupTest, AGiftDueAtTheLevelOpensWithTheNewTitleOnceOnly)
{
    Play(13);  // rank 608, gift "New title: ARTIST"
    // Has to be collected while the board scrolls. The bars are reused for other rows, so the
    // gift's text need not be on any of them at the end.
    bool crossed = false;
    LeaderBoardPup* popup = RunBoard([&](LeaderBoardPup& board) {
        for (std::size_t i = 0; i < board.m_Scroll->m_Scroll.size(); ++i) {
            crossed = crossed || BarItem(board, i).m_name->GetText() == "CROSS TO UNLOCK";
        }
    });
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(crossed) << "the gift row passes in the scroll";
    EXPECT_EQ(Prefs::GetInt("leaderboard_rank_gift13"), 1);
    EXPECT_EQ(popup->m_levelTitle->GetText(), "UNLOCKED");
    EXPECT_EQ(popup->m_textTitle->GetText(), "ARTIST");
    ASSERT_TRUE(popup->m_Reward->GetGameObject().IsActiveSelf());
    LeaboardBarItem& gift = *popup->m_Reward->GetGameObject().GetComponent<LeaboardBarItem>();
    EXPECT_EQ(gift.m_name->GetText(), "New title: ARTIST");
    EXPECT_EQ(gift.m_rank->GetText(), "608");
    EXPECT_TRUE(popup->m_blackBg->IsActiveSelf());
    TestWorld& world = m_world->World();
    EXPECT_EQ(Played(world, "Audio/1.17"), 20) << "a tick each time a bar is put back on top: " << world.Audio().Dump();
    EXPECT_EQ(Played(world, "Audio/1.18"), 1);
    EXPECT_EQ(Played(world, "Audio/box"), 1);
    EXPECT_EQ(Played(world, "Audio/1.21"), 1);
    Close(*popup);

    // The same level again, with the gift's flag now set in Prefs. The reward stays hidden and the
    // title names the ballet instead of the unlock.
    popup = RunBoard();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->m_Reward->GetGameObject().IsActiveSelf()) << "the gift was handed out already";
    EXPECT_EQ(popup->m_levelTitle->GetText(), "SWANLAKE");
}

TEST_F(LeaderBoardPupTest, AReplayShowsTheBoardOnlyWhenItsStarsChanged)
{
    Play(20);
    // The order matters: SetReplayLevel() notes the stars held at that moment as the "before"
    // value, so they must be in Prefs first. The routine compares them with the stars it finds
    // when it runs, here 2 and 2.
    Prefs::SetInt("Pose_Level_10", 2);
    m_world->Levels().ReplayLevel(10);
    LeadBoardManager::Instance()->SetReplayLevel(10);
    m_end = m_host->StartRoutine(LeadBoardManager::Instance()->LeadBoardUIPop());
    // No frame is stepped before this check, so the routine must have ended within StartRoutine()
    // itself.
    EXPECT_FALSE(m_end.IsRunning());
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(m_world->World().Log().Contains(ELogLevel::Error, "--replay before----2"));
    EXPECT_TRUE(m_world->World().Log().Contains(ELogLevel::Error, "--replay after----2"));

    // The noted value is still 2, so raising the stars to 3 is enough to bring up the board
    // without calling SetReplayLevel() again.
    Prefs::SetInt("Pose_Level_10", 3);
    LeaderBoardPup* popup = RunBoard();
    ASSERT_NE(popup, nullptr);
    const int rank = LeadBoardManager::Instance()->PlayerSaveRanking;
    EXPECT_GT(rank, 694);
    // A replay of level 10 starts from level 9's rank, 724, and stays short of its own, 694.
    EXPECT_LE(rank, 724);
    EXPECT_EQ(PlayerBar(*popup).m_rank->GetText(), std::to_string(rank));
}

TEST_F(LeaderBoardPupTest, ALevelWhoseRowHidesTheBoardShowsNone)
{
    Play(1);  // "Show" is off
    m_end = m_host->StartRoutine(LeadBoardManager::Instance()->LeadBoardUIPop());
    Step();
    EXPECT_FALSE(m_end.IsRunning());
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(LeaderBoardPupTest, TheMenuShowsTheStoredBoardAtOnceBestFirst)
{
    Play(42);
    LeaderBoardPup* played = RunBoard();
    ASSERT_NE(played, nullptr);
    // Keeps the id and not the pointer, because the popup is destroyed on closing and a later one
    // could be given the same address.
    const InstanceId first = Handle<LeaderBoardPup>(played).Id();
    Close(*played);

    // Moves on a level without playing its board. The rank of 46 expected below then shows that
    // the menu uses the stored board and does not work out a new one.
    m_world->SetLevel(43);
    LeaderBoardPup* popup = m_menu.manager->LeadboardUI();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(Handle<LeaderBoardPup>(popup).Id(), first) << "a fresh popup for each showing";
    popup->StartRoutine(popup->GetShowTempLeaderBoard());
    EXPECT_TRUE(CloseButtonsShown(*popup)) << "no animation";
    // The best rank comes first here, so the rows start with 43, 44 and 45 and the player, at 46,
    // has index 3.
    EXPECT_EQ(BarItem(*popup, 0).m_rank->GetText(), "43");
    EXPECT_EQ(BarItem(*popup, 3).m_name->GetText(), "YOU");
    EXPECT_EQ(PlayerBar(*popup).m_rank->GetText(), "46");
    // The player's bar is a separate object, laid exactly over its row in the list.
    EXPECT_FLOAT_EQ(Y(popup->m_Scroll->m_PlayerInfo), Y(popup->m_Scroll->m_Scroll[3]));
}

TEST_F(LeaderBoardPupTest, TheMenuBoardDuringAReplayOfLevelOneShowsLevelOne)
{
    Play(2);
    m_world->Levels().ReplayLevel(1);
    LeaderBoardPup* popup = m_menu.manager->LeadboardUI();
    ASSERT_NE(popup, nullptr);
    popup->StartRoutine(popup->GetShowTempLeaderBoard());
    // This board is given frames to finish, unlike the stored one above. The assertion after the
    // loop tells a finished board from a timeout.
    for (int frame = 0; frame < 3000 && !CloseButtonsShown(*popup); ++frame) {
        Step();
    }
    ASSERT_TRUE(CloseButtonsShown(*popup));
    // 980 belongs to the replayed level 1 and not to level 2, the one the player has reached.
    EXPECT_EQ(PlayerBar(*popup).m_rank->GetText(), "980");
    EXPECT_EQ(popup->m_levelTitle->GetText(), "GISELLE");
}
