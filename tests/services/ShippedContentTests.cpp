// Loads every table and configuration asset shipped in content/ and checks that they agree with each
// other: a broken reference here is a crash or a dead end somewhere in play.
#include "support/TestWorld.h"
#include "services/config/AchievementData.h"
#include "services/config/BigShowConfigData.h"
#include "services/config/BodyMask.h"
#include "services/config/DailyRewardData.h"
#include "services/config/DressSceneUpgrade.h"
#include "services/config/GLDCfgMgr.h"
#include "services/config/Items.h"
#include "services/config/LeadboardUserName.h"
#include "services/config/LevelBaseConfigData.h"
#include "services/config/LevelConfigData.h"
#include "services/config/LevelFunnels.h"
#include "services/config/MiniDanceConfigData.h"
#include "services/config/MiniPhotoShotConfigData.h"
#include "services/config/Ranking.h"
#include "services/config/RewardPoolData.h"
#include "services/config/StorylineText.h"
#include "services/config/WinAnimatorData.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The raw side of the comparisons is read from here, while the loaders reach the same tree through
// the world's content option.
fs::path ResourcesDir() { return GameContent() / "resources"; }

TestWorldOptions OnGameContent()
{
    TestWorldOptions options;
    options.content = GameContent();
    return options;
}

nlohmann::ordered_json ReadFileJson(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed or empty text gives a discarded value instead of a
    // throw. A file that cannot be opened ends the same way, as its text stays empty.
    return nlohmann::ordered_json::parse(text.str(), nullptr, false);
}

// Compared without key order: every key must be a field name and every value must read back as written.
nlohmann::json Unordered(const nlohmann::ordered_json& json) { return nlohmann::json::parse(json.dump()); }

// Shared ground for the content tests: a world running on the shipped content, and the two tables
// that several tests refer to. The helpers report what they find with the name of the table, row
// or asset, so a failure points to the data that has to be changed.
class ShippedContent : public ::testing::Test {
protected:
    // Returns null after reporting a table that does not load. The failure is not fatal, because
    // GoogleTest's fatal checks need a function returning void, so callers assert the pointer
    // before they use it.
    template<class T> std::shared_ptr<const T> Table(const std::string& name)
    {
        auto table = GLDCfgMgr::Instance().GetConfigData<T>(name);
        EXPECT_TRUE(table) << name;
        return table;
    }

    // Each row of the shipped file reads into its row class and writes back to the same JSON.
    template<class T> void ExpectRowsReadFaithfully(const std::string& name)
    {
        const auto table = Table<T>(name);
        ASSERT_TRUE(table);
        // The same table is now read a second time as plain JSON, bypassing the row class, to have
        // something to compare the typed rows with.
        const auto raw = ReadFileJson(ResourcesDir() / "GLD/GoogleConfigs" / (name + ".json"));
        ASSERT_TRUE(raw.is_object()) << name;
        ASSERT_EQ(raw.size(), 1u) << name << ": a table holds only \"_datas\"";
        // Equal counts are required before the loop, because one index runs through both lists.
        ASSERT_EQ(raw["_datas"].size(), table->_datas.size()) << name;
        for (std::size_t i = 0; i < table->_datas.size(); ++i) {
            // A key that the row class does not know is lost on the way through the class, so the
            // two sides differ. Comparing row by row names the row at fault.
            EXPECT_EQ(Unordered(WriteJson(table->_datas[i])), Unordered(raw["_datas"][i])) << name << " row " << i;
        }
    }

    // The path has no extension and is relative to the resources folder. It must name the file
    // that the loader read, since that file is opened again here for the comparison.
    template<class T> void ExpectAssetReadsFaithfully(const std::optional<T>& asset, const std::string& path)
    {
        ASSERT_TRUE(asset) << path;
        EXPECT_EQ(Unordered(WriteJson(*asset)), Unordered(ReadFileJson(ResourcesDir() / (path + ".json")))) << path;
    }

    // Returns the first row with this id, or null. The pointer leads into m_items and stays valid
    // as long as the fixture holds that table.
    const Items_Data* Item(int id)
    {
        for (const auto& row : m_items->_datas) {
            if (row.id == id) {
                return &row;
            }
        }
        return nullptr;
    }

    // An id of 0 gets no special treatment here and would be looked up like any other. Where 0
    // stands for no link, the caller tests for it first.
    void ExpectItem(int id, const std::string& where, std::optional<EItemType> type = std::nullopt)
    {
        const Items_Data* item = Item(id);
        EXPECT_TRUE(item) << where << " names item " << id << ", which \"Items\" does not have";
        // The type is compared only for an item that was found, so a missing item gives one
        // failure and no null access.
        if (item && type) {
            EXPECT_EQ(item->item_type, *type) << where << " names item " << id << " of type " << ToString(item->item_type);
        }
    }

    void SetUp() override
    {
        m_items = Table<Items>("Items");
        m_funnels = Table<LevelFunnels>("LevelFunnels");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use both
        // tables without checking them again.
        ASSERT_TRUE(m_items && m_funnels);
    }

    // Declared first, so the world exists before SetUp loads anything and is destroyed after the
    // table pointers are released.
    TestWorld m_world{OnGameContent()};
    std::shared_ptr<const Items> m_items;
    std::shared_ptr<const LevelFunnels> m_funnels;
};

// Both ends are included, so the two boundary values count as shows as well. The level row test
// rules them out separately.
bool IsShow(EGameType type) { return type >= EGameType::BigShowStart && type <= EGameType::BigShowEnd; }

// The tests use the keys of this map: a level's game type must be one of these ten to count as
// having a scene.
const std::map<EGameType, std::string> SceneNames = {
    {EGameType::Pose, "Level"}, {EGameType::Make_Shoe, "Mini_MakeShoe"}, {EGameType::Rotate, "Mini_Rotate"},
    {EGameType::Dance, "Mini_Dance"}, {EGameType::Take_Photo, "Mini_Photoshoot"}, {EGameType::Giselle, "Giselle"},
    {EGameType::SwanLake, "SwanLake"}, {EGameType::Romeo, "Romeo"}, {EGameType::Nutcracker, "Nutcracker"},
    {EGameType::Cinderella, "Cinderella"},
};

// Serves two purposes: its keys are the poster types that items may carry, and its pairs tie each
// ballet's posters to the game type of its show.
const std::map<PosterType, EGameType> BalletShows = {
    {PosterType::Giselle, EGameType::Giselle}, {PosterType::SwanLake, EGameType::SwanLake},
    {PosterType::Romeo_Juliette, EGameType::Romeo}, {PosterType::Nutcracker, EGameType::Nutcracker},
    {PosterType::Cinderella, EGameType::Cinderella},
};

}  // namespace

TEST_F(ShippedContent, EveryTableLoadsAndEveryRowReadsFaithfully)
{
    std::set<std::string> shipped;
    for (const auto& entry : fs::directory_iterator(ResourcesDir() / "GLD/GoogleConfigs")) {
        shipped.insert(entry.path().stem().string());
    }
    const std::set<std::string> known = {"Items", "LevelFunnels", "DailyRewardData", "DressSceneUpgrade",
        "BodyMaskConfig", "LeadboardUserInfo", "RankingConfig", "RewardPoolData", "StorylineText", "AchievementData"};
    // Comparing whole sets works in both directions: a table that is missing fails, and so does a
    // new file that nobody has added to this list and to the checks below.
    EXPECT_EQ(shipped, known);

    ExpectRowsReadFaithfully<Items>("Items");
    ExpectRowsReadFaithfully<LevelFunnels>("LevelFunnels");
    ExpectRowsReadFaithfully<DailyRewardData>("DailyRewardData");
    ExpectRowsReadFaithfully<DressSceneUpgrade>("DressSceneUpgrade");
    // The file name is not always the class name: BodyMask, LeadboardUserName and Ranking are read
    // from files named otherwise, so the class and the name are passed separately.
    ExpectRowsReadFaithfully<BodyMask>("BodyMaskConfig");
    ExpectRowsReadFaithfully<LeadboardUserName>("LeadboardUserInfo");
    ExpectRowsReadFaithfully<Ranking>("RankingConfig");
    ExpectRowsReadFaithfully<RewardPoolData>("RewardPoolData");
    ExpectRowsReadFaithfully<StorylineText>("StorylineText");
    ExpectRowsReadFaithfully<AchievementData>("AchievementData");
    // Checked after all the loads, so that a warning from any of these tables counts. The sum is 0
    // only when both levels are silent.
    EXPECT_EQ(m_world.Log().Count(ELogLevel::Warning) + m_world.Log().Count(ELogLevel::Error), 0)
        << m_world.Log().Dump();
}

TEST_F(ShippedContent, EveryConfigurationAssetLoadsAndReadsFaithfully)
{
    // The levels are found by listing the folder, so a newly added level file is covered without a
    // change here.
    for (const auto& entry : fs::directory_iterator(ResourcesDir() / "GLD/Levels")) {
        const std::string name = entry.path().stem().string();
        const std::string path = "GLD/Levels/" + name;
        // This asset lies among the levels but has a type and a loader of its own.
        if (name == "LevelBaseConfigData") {
            ExpectAssetReadsFaithfully(LevelBaseConfigData::LoadLevelBaseConfigData(), path);
        } else {
            ExpectAssetReadsFaithfully(LevelConfigData::LoadLevelConfigData(name), path);
        }
    }
    for (const auto& entry : fs::directory_iterator(ResourcesDir() / "GLD/BigShows")) {
        const std::string name = entry.path().stem().string();
        const std::string prefix = "BigShowConfigData_";
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix. It is fatal because the rest of the name is turned into a number next:
        // "BigShowConfigData_3" gives 3.
        ASSERT_EQ(name.rfind(prefix, 0), 0u) << name;
        ExpectAssetReadsFaithfully(BigShowConfigData::LoadBigShowConfigData(std::stoi(name.substr(prefix.size()))),
            "GLD/BigShows/" + name);
    }
    ExpectAssetReadsFaithfully(WinAnimatorData::LoadWinAnimatorData(), "GLD/Animators/WinAnimatorData");
    ExpectAssetReadsFaithfully(MiniDanceConfigData::LoadMiniDanceConfigData(), "GLD/MiniGame/MiniDanceConfigData");
    // This loader has the same method name as the one for the dance settings. The class decides
    // which asset is read, and the path beside it must match the class.
    ExpectAssetReadsFaithfully(MiniPhotoShotConfigData::LoadMiniDanceConfigData(), "GLD/MiniGame/MiniPhotoShotConfigData");
    EXPECT_EQ(m_world.Log().Count(ELogLevel::Warning) + m_world.Log().Count(ELogLevel::Error), 0)
        << m_world.Log().Dump();
}

TEST_F(ShippedContent, ItemsAreUniqueAndTheirLinksResolve)
{
    std::set<int> ids;
    std::map<EItemType, int> defaults;
    for (const auto& item : m_items->_datas) {
        // Item() returns the first match, so a second row with the same id could not be reached
        // through it.
        EXPECT_TRUE(ids.insert(item.id).second) << "duplicate item id " << item.id;
        EXPECT_FALSE(item.model_path.empty()) << item.id;
        if (item.is_default) {
            ++defaults[item.item_type];
        }
        const std::string where = "item " + std::to_string(item.id);
        // In these two link fields 0 means that there is no link.
        if (item.parent_item_id != 0) {
            ExpectItem(item.parent_item_id, where + " parent_item_id");
        }
        if (item.unlock_shoe_equip_id != 0) {
            ExpectItem(item.unlock_shoe_equip_id, where + " unlock_shoe_equip_id", EItemType::Shoe_Equip);
        }
        // A shoe equip item joins a shoe and a bandage, so both links are required and 0 is not
        // excused. Each must also be of the right type, as an existing id of another type would
        // not do.
        if (item.item_type == EItemType::Shoe_Equip) {
            ExpectItem(item.shoe_id, where + " shoe_id", EItemType::Shoe);
            ExpectItem(item.bandage_id, where + " bandage_id", EItemType::Shoe_Bandage);
        }
        // An item may have no poster types at all, but each one it names must belong to a ballet,
        // which rules out PosterType::None too.
        for (PosterType poster : item.poster_types) {
            EXPECT_TRUE(BalletShows.contains(poster)) << where << " has poster type " << ToString(poster);
        }
    }
    // Walks the enum by number from 0 to Boy_Hair. Indexing the map adds a 0 for a type that has
    // no default item, so a missing default is reported just like a second one.
    for (int type = 0; type <= static_cast<int>(EItemType::Boy_Hair); ++type) {
        EXPECT_EQ(defaults[static_cast<EItemType>(type)], 1) << "default items of " << ToString(static_cast<EItemType>(type));
    }
    // Ids that other parts of the game name directly: the audition's outfits and hair, the mirror room,
    // and the partner's hair and outfit of two-dancer photos.
    for (int id : {10000038, 10000039, 10000040, 10000013}) {
        ExpectItem(id, "the game", EItemType::Cloth);
    }
    ExpectItem(30000004, "the audition", EItemType::Model);
    ExpectItem(30000001, "the pose photos", EItemType::Model);
    ExpectItem(20000007, "the anchor handles", EItemType::Environment);
}

TEST_F(ShippedContent, EveryBalletOffersLockedItemsToEachPhotoshootDressStep)
{
    for (const auto& [ballet, show] : BalletShows) {
        for (EItemType type : {EItemType::Shoe_Equip, EItemType::Cloth, EItemType::Model}) {
            // One and the same item must meet all the conditions: the type, locked at the start,
            // visible in the UI and tagged with this ballet. With five ballets and three types
            // that makes 15 combinations to satisfy.
            const bool offered = std::any_of(m_items->_datas.begin(), m_items->_datas.end(), [&](const Items_Data& item) {
                return item.item_type == type && !item.is_default && !item.hide_in_ui &&
                       std::find(item.poster_types.begin(), item.poster_types.end(), ballet) != item.poster_types.end();
            });
            EXPECT_TRUE(offered) << ToString(ballet) << " offers no " << ToString(type);
        }
    }
}

TEST_F(ShippedContent, LevelRowsNameExistingScenesItemsAndAssets)
{
    const auto winAnimators = WinAnimatorData::LoadWinAnimatorData();
    const auto stories = Table<StorylineText>("StorylineText");
    ASSERT_TRUE(winAnimators && stories);
    // Gathers the ballets whose shows turn up in the rows, for the check after the loop.
    std::set<PosterType> balletsShown;
    for (std::size_t i = 0; i < m_funnels->_datas.size(); ++i) {
        const auto& row = m_funnels->_datas[i];
        const std::string where = "level " + std::to_string(row.level);
        // Levels run from 1 in file order without gaps, so row 0 is level 1. A missing, repeated
        // or misplaced row shows up from the first row it shifts.
        EXPECT_EQ(row.level, static_cast<int>(i) + 1) << "row " << i;
        EXPECT_NE(row.game_types, EGameType::BigShowStart) << where;
        EXPECT_NE(row.game_types, EGameType::BigShowEnd) << where;
        EXPECT_TRUE(SceneNames.contains(row.game_types)) << where << " plays game type " << static_cast<int>(row.game_types);
        for (int id : row.unlockItemsId) {
            ExpectItem(id, where + " unlockItemsId");
        }
        for (int id : row.storyline_reward) {
            ExpectItem(id, where + " storyline_reward");
        }
        for (int id : row.shoe_ids) {
            ExpectItem(id, where + " shoe_ids", EItemType::Shoe);
            // The ribbons of a shoe are the items that name it as their parent. A default one does
            // not count here, so at least one other is needed.
            const bool hasRibbons = std::any_of(m_items->_datas.begin(), m_items->_datas.end(),
                [id](const Items_Data& item) { return item.parent_item_id == id && !item.is_default; });
            EXPECT_TRUE(hasRibbons) << where << ": shoe " << id << " has no ribbon to choose";
        }
        // The two lists go together entry by entry, one need_rv value for each shoe.
        EXPECT_EQ(row.need_rv.size(), row.shoe_ids.size()) << where;
        // Works both ways: a shoe-making level must list shoes, and a level of another kind must
        // not.
        EXPECT_EQ(row.game_types == EGameType::Make_Shoe, !row.shoe_ids.empty()) << where;
        if (row.game_types == EGameType::Pose) {
            EXPECT_FALSE(row.pose_level.empty()) << where;
            for (int pose : row.pose_level) {
                // Each number names a level asset, so 12 stands for "Level_12".
                EXPECT_TRUE(LevelConfigData::LoadLevelConfigData("Level_" + std::to_string(pose))) << where;
            }
            EXPECT_TRUE(winAnimators->GetAnimatorByName(row.pose_single_win_animator)) << where;
        }
        if (IsShow(row.game_types)) {
            // Fatal, because front() on an empty list is undefined. On a show row the first entry
            // is the number of the show's configuration, not of a pose level.
            ASSERT_FALSE(row.pose_level.empty()) << where;
            EXPECT_TRUE(BigShowConfigData::LoadBigShowConfigData(row.pose_level.front())) << where;
            const auto ballet = BalletShows.find(row.poster_type);
            // Fatal as well, since the next line reads through the iterator.
            ASSERT_NE(ballet, BalletShows.end()) << where;
            EXPECT_EQ(ballet->second, row.game_types) << where << ": the show's poster type names another ballet";
            balletsShown.insert(row.poster_type);
        }
        if (row.game_types == EGameType::Take_Photo) {
            EXPECT_NE(row.poster_type, PosterType::None) << where;
        }
        if (row.storyline != StoryLineType::None) {
            const bool told = std::any_of(stories->_datas.begin(), stories->_datas.end(),
                [&row](const StorylineText_Data& story) { return story.storyline == row.storyline; });
            EXPECT_TRUE(told) << where << " names storyline " << ToString(row.storyline) << " without text";
        }
        if (!row.unlockItemsId.empty() && row.game_types == EGameType::Pose) {
            // A total just below 1 would show the video buttons without completing the unlock.
            EXPECT_GT(row.additionalProgress, 0.f) << where;
            // The part added by this level may not exceed the total. The small margin allows for
            // rounding: equal values of 0.3 pass, while adding 0.4 towards a total of 0.3 fails.
            EXPECT_GE(row.totalProgress - row.additionalProgress, -1e-6f) << where;
            // A total is either exactly 1 or at most 0.99, so 0.995 fails.
            EXPECT_TRUE(row.totalProgress == 1.f || row.totalProgress <= 0.99f) << where;
        }
        if (row.dress_reward) {
            EXPECT_FALSE(row.unlockItemsId.empty()) << where;
        }
    }
    // Comparing sizes is enough, because a poster type enters the set only after it was found
    // among the keys of BalletShows.
    EXPECT_EQ(balletsShown.size(), BalletShows.size()) << "every ballet has a show";
}

TEST_F(ShippedContent, LevelSequenceSatisfiesTheFunnelStageRules)
{
    const auto& rows = m_funnels->_datas;
    // Fatal because the row count carries later steps too: counting the loop rows starts at the
    // fifth row and needs it to exist.
    ASSERT_GE(rows.size(), 40u);
    // The first pass cuts stages at show rows, and after three closed stages also at every tenth row.
    std::vector<std::vector<EGameType>> closed;
    std::vector<EGameType> open;
    int closedByShows = 0;
    for (const auto& row : rows) {
        open.push_back(row.game_types);
        const bool show = IsShow(row.game_types);
        // A show closes the open stage at any length; the limit of ten rows applies only after
        // three stages are closed. With shows at levels 10, 20 and 30, for example, the fourth
        // stage closes at level 40 by length. Rows left over at the end stay in the open list and
        // are not checked as a stage.
        if (show || (closed.size() >= 3 && open.size() == 10)) {
            closedByShows += show ? 1 : 0;
            closed.push_back(open);
            open.clear();
        }
    }
    EXPECT_GE(closedByShows, 3) << "at least three stages must close at show rows";
    ASSERT_FALSE(closed.empty());
    const auto& first = closed.front();
    // The first stage can only be closed by a show. With at most ten rows in a stage, checked
    // below, eight poses and the show leave room for one row of another kind.
    const auto poses = std::count(first.begin(), first.end(), EGameType::Pose);
    EXPECT_GE(poses, 8) << "the first stage's main road";
    for (std::size_t i = 0; i < 8 && i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].game_types, EGameType::Pose) << "level " << i + 1 << " must be playable before the mini-games";
    }
    for (const auto& stage : closed) {
        // The first three stages have no length limit while they are being cut, so shows that lie
        // more than ten rows apart are caught here.
        EXPECT_LE(stage.size(), 10u);
    }
    // Loop stages are cut from the fifth row on: the start-up build takes types 0 to 3, a later build 0 to 4.
    const auto loopRows = [&rows](EGameType last) {
        return std::count_if(rows.begin() + 4, rows.end(), [last](const LevelFunnels_Data& row) {
            // Compares game types by their numeric order, so the enum values from Pose up to the
            // given last type must stay next to each other.
            return row.game_types >= EGameType::Pose && row.game_types <= last;
        });
    };
    EXPECT_GE(loopRows(EGameType::Dance), 10);
    EXPECT_GE(loopRows(EGameType::Take_Photo), 10);
}

TEST_F(ShippedContent, RankingAndLeaderboardTablesCoverTheLevelSequence)
{
    const auto ranking = Table<Ranking>("RankingConfig");
    const auto names = Table<LeadboardUserName>("LeadboardUserInfo");
    ASSERT_TRUE(ranking && names);
    // The lookup caps a level at the row count, so row k must describe level k + 1.
    ASSERT_EQ(ranking->_datas.size(), m_funnels->_datas.size());
    bool namesBallet = false;
    for (std::size_t i = 0; i < ranking->_datas.size(); ++i) {
        const auto& row = ranking->_datas[i];
        // Together with the equal row counts this gives each level in the sequence its own ranking
        // row, in the same order.
        EXPECT_EQ(row.Level, static_cast<int>(i) + 1);
        EXPECT_GE(row.Ranking, 1);
        namesBallet = namesBallet || BalletShows.contains(row.poster_type);
        // A row that gives a gift needs a text to describe it; other rows may leave the text
        // empty.
        if (row.Gift) {
            EXPECT_FALSE(row.txt_desc.empty()) << "level " << row.Level;
        }
    }
    EXPECT_TRUE(namesBallet);
    std::set<int> ids;
    for (const auto& name : names->_datas) {
        EXPECT_TRUE(ids.insert(name.id).second) << "duplicate name id " << name.id;
        EXPECT_FALSE(name.name.empty());
    }
    // Counts the distinct ids rather than the rows, so duplicates cannot make up the number.
    EXPECT_GE(ids.size(), 24u) << "a board shows 24 rivals";
}

TEST_F(ShippedContent, RewardUpgradeStoryAndMaskTablesAreComplete)
{
    const auto daily = Table<DailyRewardData>("DailyRewardData");
    const auto pool = Table<RewardPoolData>("RewardPoolData");
    const auto upgrades = Table<DressSceneUpgrade>("DressSceneUpgrade");
    const auto stories = Table<StorylineText>("StorylineText");
    const auto masks = Table<BodyMask>("BodyMaskConfig");
    const auto achievements = Table<AchievementData>("AchievementData");
    ASSERT_TRUE(daily && pool && upgrades && stories && masks && achievements);

    std::map<int, int> daysPerWeek;
    for (const auto& day : daily->_datas) {
        // Counts the rows of each week, with -1 as the key of the repeating one. The reward item
        // is looked up only for rewards of type Item, so other kinds may leave any value there.
        ++daysPerWeek[day.loop];
        if (day.reward_type == EDailyRewaradType::Item) {
            ExpectItem(day.reward_item, "daily reward week " + std::to_string(day.loop));
        }
    }
    EXPECT_TRUE(daysPerWeek.contains(-1)) << "the repeating week";
    for (const auto& [week, days] : daysPerWeek) {
        // The repeating week is held to seven days like the numbered ones.
        EXPECT_EQ(days, 7) << "daily reward week " << week;
    }

    bool poolHasItems = false;
    for (const auto& reward : pool->_datas) {
        if (reward.reward_type == ERewardType::Item) {
            poolHasItems = true;
            ExpectItem(reward.item_id, "reward pool entry " + std::to_string(reward.reward_id));
        }
    }
    EXPECT_TRUE(poolHasItems);

    std::map<EDressSceneUpgradeType, std::vector<int>> levels;
    bool catShows = false;
    for (const auto& upgrade : upgrades->_datas) {
        // Levels are appended in file order and not sorted, so the check below also covers the
        // order of the rows.
        levels[upgrade.scene_upgrade_type].push_back(upgrade.level);
        catShows = catShows || std::find(upgrade.active_objs_name.begin(), upgrade.active_objs_name.end(), "cat") !=
                                   upgrade.active_objs_name.end();
    }
    // Goes through the members of the enum rather than the map, so an upgrade type without a
    // single row is found too: indexing the map gives it an empty track.
    for (const auto& member : EnumMembers<EDressSceneUpgradeType>()) {
        const auto& track = levels[member.value];
        ASSERT_FALSE(track.empty()) << member.name;
        for (std::size_t i = 0; i < track.size(); ++i) {
            // Each track counts up from 1 without gaps. Levels 1, 2, 4 fail at the third entry,
            // where 3 is expected.
            EXPECT_EQ(track[i], static_cast<int>(i) + 1) << member.name;
        }
    }
    EXPECT_TRUE(catShows);

    std::set<StoryLineType> told;
    for (const auto& story : stories->_datas) {
        EXPECT_NE(story.storyline, StoryLineType::None);
        // A storyline may have only one row, as a second insert of the same value reports false.
        EXPECT_TRUE(told.insert(story.storyline).second) << "two rows for " << ToString(story.storyline);
    }

    for (const auto& item : m_items->_datas) {
        if (item.item_type != EItemType::Cloth && item.item_type != EItemType::Boy_Cloth) {
            continue;
        }
        // Takes the first mask row whose dress name occurs anywhere in the model path, so the
        // order of the rows can decide the result.
        const auto mask = std::find_if(masks->_datas.begin(), masks->_datas.end(),
            [&item](const BodyMask_Data& row) { return item.model_path.find(row.dress_name) != std::string::npos; });
        ASSERT_NE(mask, masks->_datas.end()) << "no body mask for " << item.model_path;
        // Guards against a shorter name matching first: a path ending in "Dress_12" also contains
        // "Dress_1", but does not end with it, so taking that mask fails here.
        EXPECT_TRUE(item.model_path.ends_with(mask->dress_name)) << item.model_path << " takes the mask of " << mask->dress_name;
    }

    for (const auto& achievement : achievements->_datas) {
        // An achievement with 0 here gives no item.
        if (achievement.reward_item != 0) {
            ExpectItem(achievement.reward_item, "achievement " + std::to_string(achievement.id));
        }
    }
}

TEST_F(ShippedContent, ShowAndLevelAssetsNameExistingItemsAndAWellFormedStageQueue)
{
    for (const auto& entry : fs::directory_iterator(ResourcesDir() / "GLD/BigShows")) {
        const std::string name = entry.path().stem().string();
        // The show number is what follows the first underscore in the file name.
        const auto show = BigShowConfigData::LoadBigShowConfigData(std::stoi(name.substr(name.find('_') + 1)));
        ASSERT_TRUE(show) << name;
        ExpectItem(show->m_environmentId, name + " m_environmentId", EItemType::Environment);
        for (int id : show->m_suitIds) {
            ExpectItem(id, name + " m_suitIds");
        }
        const auto& stages = show->m_showAnimData;
        // Fatal, because front() and back() below need at least one stage.
        ASSERT_FALSE(stages.empty()) << name;
        EXPECT_EQ(stages.front().m_bigShowType, EBigShowType::Start) << name;
        EXPECT_EQ(stages.back().m_bigShowType, EBigShowType::Final) << name;
        // Starts at 1 so that each stage has one before it to compare with. Two stages of the same
        // type may not follow each other directly.
        for (std::size_t i = 1; i < stages.size(); ++i) {
            EXPECT_NE(stages[i].m_bigShowType, stages[i - 1].m_bigShowType) << name << " stage " << i;
        }
        // With the last stage already known to be Final, a count of one means that no earlier
        // stage is.
        EXPECT_EQ(std::count_if(stages.begin(), stages.end(),
                      [](const BigShowAnimData& stage) { return stage.m_bigShowType == EBigShowType::Final; }), 1)
            << name;
    }
    for (const auto& entry : fs::directory_iterator(ResourcesDir() / "GLD/Levels")) {
        const std::string name = entry.path().stem().string();
        if (name == "LevelBaseConfigData") {
            continue;
        }
        const auto level = LevelConfigData::LoadLevelConfigData(name);
        ASSERT_TRUE(level) << name;
        EXPECT_GE(level->m_originPoseController.size(), 2u) << name << ": a base pose and a start pose";
        // Exactly one of the two holds: either all nodes are controlled, or the level lists its
        // own anchors.
        EXPECT_EQ(level->m_controlAllNode, level->m_controlAnchorUI.empty()) << name;
        // An override of 0 means the level uses none.
        if (level->m_overrideModelId != 0) {
            ExpectItem(level->m_overrideModelId, name + " m_overrideModelId");
        }
    }
    const auto dance = MiniDanceConfigData::LoadMiniDanceConfigData();
    ASSERT_TRUE(dance);
    EXPECT_FALSE(dance->m_finishTimes.empty());
    EXPECT_FALSE(dance->m_animatorPool.empty());
    // The first-time guide stops the circle at its pause scale and judges the tap there: it must be a
    // hit. A circle that runs out is judged at its final scale: it must be a miss.
    EXPECT_NE(dance->GetDanceStateByRadius(dance->m_guidePauseScale), EMiniDanceState::Miss);
    EXPECT_EQ(dance->GetDanceStateByRadius(dance->m_radiusScale), EMiniDanceState::Miss);
}

// Every picture a table names is shipped: each item's icon, unlock icon and the unlock icon's
// cover, and each storyline card's story and title pictures. A missing one shows as an empty box.
TEST_F(ShippedContent, EveryIconAndStorylinePictureThatATableNamesIsShipped)
{
    const auto expectPicture = [](const std::string& path, const std::string& where) {
        EXPECT_FALSE(path.empty()) << where;
        // The path is tested again before the lookup, so an empty one fails without asking
        // Resources for it. The check is made for a Sprite, so the picture has to be found as that
        // type.
        EXPECT_TRUE(!path.empty() && Resources::Exists<Sprite>(path)) << where << " names \"" << path << "\"";
    };
    // All three pictures are required of each item, default and hidden ones included.
    for (const auto& item : m_items->_datas) {
        const std::string where = "item " + std::to_string(item.id);
        expectPicture(item.ui_path, where + " ui_path");
        expectPicture(item.unlock_icon_path, where + " unlock_icon_path");
        expectPicture(item.mask_unlock_icon_path, where + " mask_unlock_icon_path");
    }
    const auto cards = Table<StorylineText>("StorylineText");
    ASSERT_TRUE(cards);
    for (const auto& card : cards->_datas) {
        const std::string where = "storyline card " + std::to_string(card.id);
        expectPicture(card.desc_image, where + " desc_image");
        expectPicture(card.title_image, where + " title_image");
    }
}
