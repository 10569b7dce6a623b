/*
 * Runs PlayerDataMgr against a test world and checks its answers together with what it leaves
 * behind: the text and numbers in Prefs, the events it dispatches and the lines it logs. Several
 * records are compared as whole strings, so key order and spacing are part of what is tested. A
 * test that needs a prepared save writes Prefs first and reaches the manager afterwards, because
 * the manager's start is what reads, repairs or fills the records. Most cases share one in-memory
 * fixture; the relaunch test uses file prefs, and the broken table tests build their own content
 * folder.
 */
#include "support/TestWorld.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "services/player/PlayerDataMgr.h"
#include "support/TempDir.h"
#include "support/game/EventSpy.h"
#include <gtest/gtest.h>
#include <climits>
#include <fstream>

namespace {

// The record a first start must store: six owned ids and two empty lists. Tests match it character
// for character, so a new default item or a change in how the record is written has to be repeated
// here.
const std::string FreshUnlocks = R"({"m_unlockIds":[101,203,301,401,501,701],"m_cacheUnlockIDs":[],"m_dressRewardIds":[]})";

TestWorldOptions Options(std::filesystem::path content, bool filePrefs)
{
    TestWorldOptions options;
    options.content = std::move(content);
    options.filePrefs = filePrefs;
    return options;
}

// The ints carried by each dispatch of `key`, in order.
std::vector<std::vector<int>> IntArgs(const EventSpy& spy, const std::string& key)
{
    std::vector<std::vector<int>> calls;
    for (const auto& dispatch : spy.Dispatches()) {
        if (dispatch.key == key) {
            std::vector<int> values;
            for (std::size_t i = 0; i < dispatch.args.size(); ++i) {
                values.push_back(EventArg<int>(dispatch.args, i));
            }
            // A dispatch without arguments still adds an empty inner list, so size() on the result
            // counts dispatches whatever they carry.
            calls.push_back(values);
        }
    }
    return calls;
}

class PlayerDataMgrTest : public ::testing::Test {
protected:
    // Fetched anew on each call, with no pointer kept in the fixture, so a test decides when the
    // manager is first reached and can fill Prefs before that.
    PlayerDataMgr& Player() { return *PlayerDataMgr::Instance(); }

    // Members are built in this order and destroyed in reverse, so the spy exists only while the
    // world does.
    TestWorld m_world;
    EventSpy m_events;
};

}  // namespace

TEST_F(PlayerDataMgrTest, AFreshInstallOwnsTheDefaultItemsAndStartsEmptyHanded)
{
    // The bare call has a purpose: the next line reads Prefs directly, and the default record is
    // there only once the manager has started.
    Player();
    EXPECT_EQ(Prefs::GetString("UNLOCKED_ITEMS"), FreshUnlocks);
    EXPECT_EQ(Player().Currency(), 0);
    EXPECT_EQ(Player().GetDressSceneUpgradeLevel(EDressSceneUpgradeType::Floor), 1);
    EXPECT_EQ(Player().GetSelectedItemId(EItemType::Model), 203);
    EXPECT_EQ(Player().GetSelectedItemId(EItemType::Knife), 0) << "no default knife";
    EXPECT_FALSE(Player().HasUnlockItem());
    EXPECT_FALSE(Player().HasRedPointActive());
}

TEST_F(PlayerDataMgrTest, CoinsStayWithinTheirRangeAndReportNewThenOld)
{
    enum class Op { Add, Reduce };
    struct Case {
        int start; Op op; int amount; bool succeeds; int balance; bool dispatches;
    };
    // The balance is held to 0 through 99999. For example 99990 + 50 would be 100040 and is stored
    // as 99999, while 20 - 30 is refused outright and not cut to 0.
    for (const Case& c : std::vector<Case>{
             {99990, Op::Add, 50, true, 99999, true},
             {100, Op::Add, -5, true, 100, true},        // adds nothing, still stores and reports
             {10, Op::Add, INT_MAX, true, 99999, true},   // no wrap-around into a loss
             {20, Op::Reduce, 30, false, 20, false},
             {50, Op::Reduce, 30, true, 20, true},
             {50, Op::Reduce, 50, true, 0, true},
             {50, Op::Reduce, -5, false, 50, false},      // a negative price never pays the player
         }) {
        // Writes the starting balance behind the manager's back. The cases work only because the
        // manager takes the balance from Prefs at each operation; a cached copy would carry over
        // from the case before.
        Prefs::SetInt("GAME_CURRENCY_MONEY", c.start);
        m_events.Clear();
        // AddCurrency's result is not looked at: the comma expression supplies true, so both
        // operations fit one table and the succeeds column has meaning for Reduce alone.
        const bool succeeded = c.op == Op::Add ? (Player().AddCurrency(c.amount), true) : Player().ReduceCurrency(c.amount);
        const std::string label = std::to_string(c.start) + (c.op == Op::Add ? " + " : " - ") + std::to_string(c.amount);
        EXPECT_EQ(succeeded, c.succeeds) << label;
        EXPECT_EQ(Prefs::GetInt("GAME_CURRENCY_MONEY"), c.balance) << label;
        if (c.dispatches) {
            // A fatal check, because the next line indexes the first dispatch and would read past
            // an empty list.
            ASSERT_EQ(IntArgs(m_events, "GameCurrencyChange").size(), 1u) << label;
            EXPECT_EQ(IntArgs(m_events, "GameCurrencyChange")[0], (std::vector<int>{c.balance, c.start})) << label;
        } else {
            EXPECT_TRUE(IntArgs(m_events, "GameCurrencyChange").empty()) << label;
        }
    }
    // The last case leaves the balance at 50, so these two lines pin the border: a price equal to
    // the balance can be paid, one coin more cannot.
    EXPECT_TRUE(Player().HasEnoughMoney(50));
    EXPECT_FALSE(Player().HasEnoughMoney(51));
}

TEST_F(PlayerDataMgrTest, UnlockingRecordsTheIdAndGivesRedPointsOnlyToListedSlots)
{
    struct Case { int id; bool ignoreRedPoint; bool redPoint; };
    // Owning an item and marking it are separate outcomes. All five ids end up unlocked and each
    // raises one FreshRedPoint event, yet only 202 gets a red point.
    for (const Case& c : std::vector<Case>{
             {202, false, true},    // hair
             {302, true, false},    // asked to skip the red point
             {402, false, false},   // a plain shoe has no menu slot
             {102, false, false},   // hidden in menus
             {999, false, false},   // unknown ids are recorded all the same
         }) {
        m_events.Clear();
        EXPECT_TRUE(Player().UnlockItem(c.id, c.ignoreRedPoint)) << c.id;
        EXPECT_TRUE(Player().IsUnlocked(c.id)) << c.id;
        EXPECT_EQ(Player().GetRedPointActive(c.id), c.redPoint) << c.id;
        EXPECT_EQ(IntArgs(m_events, "FreshRedPoint").size(), 1u) << c.id;
    }
    // Follows from the table above: 202 marked the Model slot, while 402 was unlocked without a
    // mark and so leaves Shoe unmarked.
    EXPECT_TRUE(Player().HasRedPointActiveByItemType(EItemType::Model));
    EXPECT_FALSE(Player().HasRedPointActiveByItemType(EItemType::Shoe));

    // Kept to show that a repeated unlock changes nothing at all: the call returns false, the
    // stored text stays identical and no event goes out.
    const std::string stored = Prefs::GetString("UNLOCKED_ITEMS");
    m_events.Clear();
    EXPECT_FALSE(Player().UnlockItem(202, false)) << "already owned";
    EXPECT_EQ(Prefs::GetString("UNLOCKED_ITEMS"), stored);
    EXPECT_TRUE(IntArgs(m_events, "FreshRedPoint").empty());
}

TEST_F(PlayerDataMgrTest, SetAsideItemsMoveToTheOwnedListWhenUnlocked)
{
    // Setting an item aside already gives it a red point although it is not owned yet. Unlocking
    // it must then take it out of the set-aside list, or it would sit in both.
    Player().CacheUnlockItem(302);
    EXPECT_TRUE(Player().IsCacheUnlockItem(302));
    EXPECT_TRUE(Player().GetRedPointActive(302));
    EXPECT_FALSE(Player().IsUnlocked(302));
    Player().UnlockItem(302, false);
    EXPECT_TRUE(Player().IsUnlocked(302));
    EXPECT_FALSE(Player().HasCacheUnlockItem());

    Player().CacheUnlockItems({302, 302});  // set aside again although owned, once
    // The list passed in names 302 twice and the result holds it once, so duplicates inside a
    // single call are dropped too.
    EXPECT_EQ(Player().GetUnlockData().m_cacheUnlockIDs, std::vector<int>{302});

    // 302 is the one item touched in this test, so clearing its mark must leave no red point
    // anywhere.
    Player().SetRedPointFalse(302);
    EXPECT_FALSE(Player().HasRedPointActive());
}

TEST_F(PlayerDataMgrTest, TheFirstNonDefaultUnlockRaisesTheWardrobeGuideOnce)
{
    Player().UnlockItems({201}, false);  // a default row: not a new item
    EXPECT_FALSE(Player().NeedShowUnlockGuide());
    // Two new items in one call still store a plain 1: the key is a flag and not a count of
    // unlocks.
    Player().UnlockItems({202, 302}, false);
    EXPECT_EQ(Prefs::GetInt("UNLOCK_ITEM"), 1);
    // Lowers the flag as if the guide had been shown. Unlocking 303 afterwards is again a new
    // item, and the flag staying at 0 is what proves the guide is raised once.
    Player().SetNeedShowUnlockGuide(false);
    Player().UnlockItems({303}, false);
    EXPECT_EQ(Prefs::GetInt("UNLOCK_ITEM"), 0);
}

TEST_F(PlayerDataMgrTest, ChoosingAnItemStoresItUnderItsTypesName)
{
    // The choice lives in Prefs under the type's name, here "Cloth". False covers both refusals,
    // an item that is already chosen and an id the table lacks, but only the unknown id is
    // expected in the log.
    EXPECT_TRUE(Player().SetSelectedItem(302));
    EXPECT_EQ(Prefs::GetInt("Cloth"), 302);
    EXPECT_EQ(Player().GetSelectedItemId(EItemType::Cloth), 302);
    EXPECT_FALSE(Player().SetSelectedItem(302)) << "already chosen";
    EXPECT_FALSE(Player().SetSelectedItem(999));
    EXPECT_TRUE(m_world.Log().Contains(ELogLevel::Warning, "PlayerDataMgr->SetSelectedItem: no item with id 999"));
    EXPECT_EQ(Prefs::GetInt("Cloth"), 302);
}

TEST_F(PlayerDataMgrTest, DressRewardsComeOutOldestFirst)
{
    Player().DressRewardItems(302);
    Player().DressRewardItems(202);
    // Id 0 is not queued, which is why the count below is 2 after three calls. It is also the
    // value handed back when the queue is empty.
    Player().DressRewardItems(0);
    EXPECT_EQ(Player().DressRewardCount(), 2);
    // Starts at a value no reward uses, so the checks show that the call writes id each time,
    // including the 0 it writes when it returns false.
    int id = -1;
    ASSERT_TRUE(Player().PopDressRewardItemId(id));
    EXPECT_EQ(id, 302);
    ASSERT_TRUE(Player().PopDressRewardItemId(id));
    EXPECT_EQ(id, 202);
    EXPECT_FALSE(Player().PopDressRewardItemId(id));
    EXPECT_EQ(id, 0);
    EXPECT_FALSE(Player().HasDressRewardItem());
    // The pops must reach the stored record as well, otherwise the rewards would be handed out
    // again after a restart.
    EXPECT_NE(Prefs::GetString("UNLOCKED_ITEMS").find(R"("m_dressRewardIds":[])"), std::string::npos);
}

TEST_F(PlayerDataMgrTest, DressingRoomLevelsRiseFromOneAndReset)
{
    Player().DressSceneLevelUp(EDressSceneUpgradeType::Wall);
    Player().DressSceneLevelUp(EDressSceneUpgradeType::Wall);
    // Two rises from the starting level 1 give 3. Decorations still reads 1, so levels are kept
    // per type.
    EXPECT_EQ(Prefs::GetInt("Wall"), 3);
    EXPECT_EQ(Player().GetDressSceneUpgradeLevel(EDressSceneUpgradeType::Decorations), 1);
    Player().ResetDressSceneLevel();
    for (const char* key : {"Floor", "Wall", "Decorations"}) {
        // The fallback of 0 makes a missing key fail here: the reset has to store level 1 for each
        // type, not just delete the keys.
        EXPECT_EQ(Prefs::GetInt(key, 0), 1) << key;
    }
}

TEST(PlayerDataMgr, SavedRecordsHaveTheirStoredShapesAndAreReadByTheNextRun)
{
    // Built by hand and not through the fixture because this test needs prefs kept in a file; the
    // relaunch has to find them again.
    TestWorld world{Options(FixtureContent(), true)};
    PlayerDataMgr& player = *PlayerDataMgr::Instance();
    player.UnlockItem(302, false);
    player.AddCurrency(120);
    player.AddNewAlbumData({"1", true, PosterType::SwanLake});
    player.SaveRankingSaveDatas({{3, 12, "YOU", false, false, "New title: ARTIST", "ARTIST"}});
    EXPECT_EQ(Prefs::GetString("AlbumSaveDatas"), R"({"m_Datas":[{"m_TextureName":"1","m_Unlock":true,"m_PosterType":2}]})");
    EXPECT_EQ(Prefs::GetString("Leadboard_Rank"),
        R"({"m_Datas":[{"Rank":3,"Stars":12,"Name":"YOU","Gift":false,"Mark_Gift":false,"TxtDesc":"New title: ARTIST","Title":"ARTIST"}]})");
    // The new id goes to the end of the list, after the six defaults, so the record keeps the
    // order of unlocking.
    EXPECT_EQ(Prefs::GetString("UNLOCKED_ITEMS"),
        R"({"m_unlockIds":[101,203,301,401,501,701,302],"m_cacheUnlockIDs":[],"m_dressRewardIds":[]})");
    world.Step();  // the frame's changes reach prefs.json

    world.Relaunch();
    // Fetched again after the relaunch; the reference taken before it belongs to the previous run
    // and is not used from here on.
    PlayerDataMgr& next = *PlayerDataMgr::Instance();
    EXPECT_TRUE(next.IsUnlocked(302));
    EXPECT_EQ(next.Currency(), 120);
    ASSERT_EQ(next.GetAlbumData().size(), 1u);
    EXPECT_EQ(next.GetAlbumData()[0].m_PosterType, PosterType::SwanLake);
    ASSERT_EQ(next.GetRankingSaveDatas().size(), 1u);
    EXPECT_EQ(next.GetRankingSaveDatas()[0].Title, "ARTIST");
    EXPECT_FALSE(next.GetRedPointActive(302)) << "red points are not saved";
}

TEST_F(PlayerDataMgrTest, ADamagedRecordIsKeptAsideAndReplacedByDefaults)
{
    struct Case { std::string key; std::string text; std::string defaults; };
    // Covers several ways a record can fail to load: text cut short, a list or field of the wrong
    // type, an array where an object belongs, text that is not JSON, and extreme nesting. All of
    // them must end the same way.
    for (const Case& c : std::vector<Case>{
             {"UNLOCKED_ITEMS", R"({"m_unlockIds":[101,)", FreshUnlocks},
             {"UNLOCKED_ITEMS", R"({"m_unlockIds":"everything"})", FreshUnlocks},
             {"UNLOCKED_ITEMS", "[101, 301]", FreshUnlocks},
             {"AlbumSaveDatas", R"({"m_Datas":[{"m_TextureName":1}]})", R"({"m_Datas":[]})"},
             {"Leadboard_Rank", "not a board", R"({"m_Datas":[]})"},
             // Nested far deeper than a record: refused before anything copies or compares it.
             {"Leadboard_Rank", R"({"m_Datas":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
              R"({"m_Datas":[]})"},
         }) {
        // Also removes the ".corrupt" copy of the case before, which could otherwise satisfy the
        // check below for a key that appears several times.
        Prefs::DeleteAll();
        Prefs::SetInt("GAME_CURRENCY_MONEY", 777);
        Prefs::SetString(c.key, c.text);
        m_world.Log().Clear();
        // A separate object stands in for a restart. Constructing it does not load anything for
        // the test's purpose, so OnSingletonCreated is called by hand as the start-up step.
        PlayerDataMgr player;  // a new start on this save
        player.OnSingletonCreated();
        EXPECT_TRUE(player.GetAlbumData().empty()) << c.text;
        EXPECT_TRUE(player.GetRankingSaveDatas().empty()) << c.text;
        // The copy must equal the damaged text exactly, and it is stored under the record's own
        // key plus ".corrupt", so the three records do not overwrite each other's copies.
        EXPECT_EQ(Prefs::GetString(c.key + ".corrupt"), c.text);
        EXPECT_EQ(Prefs::GetString(c.key), c.defaults) << c.text;
        EXPECT_TRUE(m_world.Log().Contains(ELogLevel::Error, "saved \"" + c.key + "\" is damaged")) << c.text;
        EXPECT_EQ(Prefs::GetInt("GAME_CURRENCY_MONEY"), 777) << "the rest of the save is untouched";
    }
}

TEST_F(PlayerDataMgrTest, AMissingOrNullListReadsAsEmpty)
{
    for (const std::string text : {R"({"m_unlockIds":[301]})", R"({"m_unlockIds":[301],"m_dressRewardIds":null})"}) {
        Prefs::DeleteAll();
        Prefs::SetString("UNLOCKED_ITEMS", text);
        PlayerDataMgr player;  // a new start on this save
        player.OnSingletonCreated();
        // Exactly the one saved id: a readable record is taken as it is, and the default items are
        // not mixed into it.
        EXPECT_EQ(player.GetUnlockData().m_unlockIds, std::vector<int>{301}) << text;
        EXPECT_TRUE(player.GetUnlockData().m_cacheUnlockIDs.empty()) << text;
        EXPECT_TRUE(player.GetUnlockData().m_dressRewardIds.empty()) << text;
        EXPECT_EQ(Prefs::GetString("UNLOCKED_ITEMS"), text) << "nothing to repair, nothing stored";
        EXPECT_FALSE(Prefs::HasKey("UNLOCKED_ITEMS.corrupt")) << text;
    }
}

TEST_F(PlayerDataMgrTest, TheCleanUpDropsVanishedItemsAndResetsVanishedChoices)
{
    // Ids 905, 906 and 907 are the vanished ones, spread over all three lists. Survivors keep
    // their order, so [101,905,301,906] becomes [101,301].
    Prefs::SetString("UNLOCKED_ITEMS",
        R"({"m_unlockIds":[101,905,301,906],"m_cacheUnlockIDs":[905],"m_dressRewardIds":[907,202]})");
    Prefs::SetInt("Cloth", 905);
    // 202 is not in the owned list above, yet the choice survives: the clean-up asks whether the
    // item still exists, not whether it is owned.
    Prefs::SetInt("Model", 202);
    Prefs::SetInt("Boy_Cloth", 905);  // beyond the slots the clean-up looks at
    EXPECT_TRUE(Player().HandleOverrideInstalLogic());
    EXPECT_EQ(Prefs::GetString("UNLOCKED_ITEMS"), R"({"m_unlockIds":[101,301],"m_cacheUnlockIDs":[],"m_dressRewardIds":[202]})");
    EXPECT_EQ(Prefs::GetInt("Cloth"), 301);
    EXPECT_EQ(Prefs::GetInt("Model"), 202);
    EXPECT_EQ(Prefs::GetInt("Boy_Cloth"), 905);
    EXPECT_FALSE(Prefs::HasKey("Shoe")) << "an unchosen slot stays unchosen";
}

namespace {

// A content folder whose "Items" table is missing or has no rows.
class BrokenCatalogueTest : public ::testing::TestWithParam<bool> {
protected:
    // The body runs after both members are built, so the table is written once the world exists
    // but before the test body first reaches the manager.
    BrokenCatalogueTest()
    {
        std::filesystem::create_directories(m_content / "resources/GLD/GoogleConfigs");
        if (GetParam()) {
            // The stream is a temporary that closes at the end of this statement, so the file is
            // complete when the table is read.
            std::ofstream(m_content / "resources/GLD/GoogleConfigs/Items.json") << R"({"_datas": []})";
        }
    }

    // Must stay above m_world, whose initializer uses its path.
    TempDir m_content;
    TestWorld m_world{Options(m_content.Path(), false)};
};

}  // namespace

TEST_P(BrokenCatalogueTest, TheCleanUpLeavesTheSaveAsItIs)
{
    // Against an empty table every id here would look vanished, and a clean-up that went ahead
    // would wipe the player's items. It has to return false and leave both the record and the
    // choice alone.
    const std::string saved = R"({"m_unlockIds":[101,302],"m_cacheUnlockIDs":[202],"m_dressRewardIds":[]})";
    Prefs::SetString("UNLOCKED_ITEMS", saved);
    Prefs::SetInt("Cloth", 302);
    EXPECT_FALSE(PlayerDataMgr::Instance()->HandleOverrideInstalLogic());
    EXPECT_TRUE(m_world.Log().Contains(ELogLevel::Error, "PlayerDataMgr->HandleOverrideInstalLogic: item table \"Items\""));
    EXPECT_EQ(Prefs::GetString("UNLOCKED_ITEMS"), saved);
    EXPECT_EQ(Prefs::GetInt("Cloth"), 302);
    EXPECT_TRUE(PlayerDataMgr::Instance()->IsUnlocked(302));
}

TEST_P(BrokenCatalogueTest, AFreshInstallStoresNoEmptyDefaultList)
{
    PlayerDataMgr::Instance();
    EXPECT_FALSE(Prefs::HasKey("UNLOCKED_ITEMS")) << "the next start with a good table must still hand out the defaults";
    EXPECT_TRUE(m_world.Log().Contains(ELogLevel::Error, "PlayerDataMgr->InitUnlockData"));
}

// The parameter says whether the table file gets written: false gives a missing table, true one
// without rows. The lambda turns it into a readable test name.
INSTANTIATE_TEST_SUITE_P(PlayerDataMgr, BrokenCatalogueTest, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& test) { return test.param ? "EmptyTable" : "MissingTable"; });
