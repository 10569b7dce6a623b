/*
 * Exercises the table manager, which loads a named table, turns it into the requested class and
 * keeps it for later requests. Success is cached under the table's name; a missing or malformed
 * table is logged, yields nothing and is tried again at the next request. The tests tell these
 * paths apart by the load counts in Resources and by the log. Bad values inside a good table cost
 * only the field concerned.
 */
#include "support/TestWorld.h"
#include "engine/resources/Resources.h"
#include "services/config/BodyMask.h"
#include "services/config/GLDCfgMgr.h"
#include "services/config/Items.h"
#include "services/config/LevelFunnels.h"
#include <gtest/gtest.h>

namespace {

class GLDCfgMgrTest : public ::testing::Test {
protected:
    TestWorld m_world;
    // Fetched after m_world is built, since members are initialised in the order of declaration.
    GLDCfgMgr& m_tables = GLDCfgMgr::Instance();
};

}  // namespace

TEST_F(GLDCfgMgrTest, LoadsATableOnceAndSharesIt)
{
    const auto first = m_tables.GetConfigData<Items>("Items");
    const auto second = m_tables.GetConfigData<Items>("Items");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    // One load for two requests shows that the second was answered from the cache.
    EXPECT_EQ(Resources::LoadCount("GLD/GoogleConfigs/Items"), 1);
    ASSERT_EQ(first->_datas.size(), 16u);
    // Rows are reached by position and not by id: position 11 holds id 502.
    const Items_Data& lace = first->_datas[11];
    EXPECT_EQ(lace.id, 502);
    EXPECT_EQ(lace.item_type, EItemType::Shoe_Bandage);
    EXPECT_EQ(lace.parent_item_id, 402);
    EXPECT_EQ(lace.unlock_shoe_equip_id, 702);
    EXPECT_EQ(first->_datas[6].poster_types, std::vector<PosterType>{PosterType::SwanLake});
}

TEST_F(GLDCfgMgrTest, LoadsATableUnderAnotherNameThanItsClass)
{
    const auto masks = m_tables.GetConfigData<BodyMask>("BodyMaskConfig");
    ASSERT_TRUE(masks);
    // The path is built from the name passed in, so the class name BodyMask plays no part in it.
    EXPECT_EQ(Resources::LoadCount("GLD/GoogleConfigs/BodyMaskConfig"), 1);
    ASSERT_EQ(masks->_datas.size(), 1u);
    EXPECT_EQ(masks->_datas[0].dress_name, "cloth/cloth_001");
    EXPECT_TRUE(masks->_datas[0].top_02);
    EXPECT_FALSE(masks->_datas[0].shoulder_01);
}

TEST_F(GLDCfgMgrTest, ANameCachedAsAnotherClassYieldsNone)
{
    ASSERT_TRUE(m_tables.GetConfigData<Items>("Items"));
    // The name finds the cached Items table, but the class asked for differs, so the request ends
    // in an error and an empty result instead of a wrong cast or a reload.
    EXPECT_FALSE(m_tables.GetConfigData<BodyMask>("Items"));
    EXPECT_TRUE(m_world.Log().Contains(ELogLevel::Error, "GLDCfgMgr->GetConfigData: table Items"));
    EXPECT_TRUE(m_tables.GetConfigData<Items>("Items")) << "the cached table is untouched";
}

TEST_F(GLDCfgMgrTest, AMissingTableLogsItsPathAndIsTriedAgain)
{
    EXPECT_FALSE(m_tables.GetConfigData<Items>("NoSuchTable"));
    EXPECT_TRUE(m_world.Log().Contains(ELogLevel::Error, "Asset load error : path = GLD/GoogleConfigs/NoSuchTable"));
    EXPECT_FALSE(m_tables.GetConfigData<Items>("NoSuchTable"));
    // One error for each request, so a failed lookup is not remembered.
    EXPECT_EQ(m_world.Log().CountContaining("Asset load error : path = GLD/GoogleConfigs/NoSuchTable"), 2);
}

TEST_F(GLDCfgMgrTest, AMalformedTableLogsIsNotCachedAndYieldsNone)
{
    // One table fails to parse and the other parses to something that is not an object. Both take
    // the same way out, and the second request must read the file again.
    for (const std::string name : {"BrokenJson", "NotAnObject"}) {
        EXPECT_FALSE(m_tables.GetConfigData<Items>(name)) << name;
        EXPECT_TRUE(m_world.Log().Contains(ELogLevel::Error, "GLDCfgMgr->LoadGameConfig: table " + name)) << name;
        EXPECT_FALSE(m_tables.GetConfigData<Items>(name)) << name;
        EXPECT_EQ(Resources::LoadCount("GLD/GoogleConfigs/" + name), 2) << name << " is read again, not cached";
    }
}

TEST_F(GLDCfgMgrTest, RowsKeepDefaultsForMissingOrMistypedKeysAndIgnoreUnknownOnes)
{
    const auto rows = m_tables.GetConfigData<LevelFunnels>("OddRows");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->_datas.size(), 2u);
    // The faulty keys leave the rest of their row intact: level and game type are still read,
    // while the coin falls back to 0 and the list to empty.
    EXPECT_EQ(rows->_datas[0].level, 7);
    EXPECT_EQ(rows->_datas[0].game_types, EGameType::Dance);
    EXPECT_EQ(rows->_datas[0].level_coin, 0) << "a text where a number belongs";
    EXPECT_TRUE(rows->_datas[0].pose_level.empty()) << "a list with a bad element is dropped whole";
    EXPECT_TRUE(m_world.Log().Contains(ELogLevel::Warning, "level_coin"));
    EXPECT_EQ(rows->_datas[1].level, 8);
    EXPECT_EQ(rows->_datas[1].storyline, StoryLineType::None);
}

TEST(GLDCfgMgr, BuildsLoadPathsWithSlashes)
{
    using Type = GLDCfgMgr::EGLDConfigType;
    EXPECT_EQ(GLDCfgMgr::GetConfigLoadPath(Type::GoogleSheetConfig, "Items"), "GLD/GoogleConfigs/Items");
    EXPECT_EQ(GLDCfgMgr::GetConfigLoadPath(Type::LocalConfig, "Items"), "GLD/LocalConfig/Items");
    // A value outside the enum matches no folder, so the bare table name comes back.
    EXPECT_EQ(GLDCfgMgr::GetConfigLoadPath(static_cast<Type>(7), "Items"), "Items");
}
