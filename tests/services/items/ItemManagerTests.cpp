/*
 * Queries the item catalogue by id, type, parent and default flag, and compares the ids returned
 * with the rows of the test content. Lookups of a single item answer with an empty result when
 * nothing matches, and the lists are compared in order, so reordering rows in the table breaks
 * these tests.
 */
#include "support/TestWorld.h"
#include "services/items/ItemManager.h"
#include <gtest/gtest.h>

namespace {

// Reduces the rows to their ids, so that a failed comparison prints numbers instead of pointers.
std::vector<int> Ids(const std::vector<const Items_Data*>& items)
{
    std::vector<int> ids;
    for (const Items_Data* item : items) {
        ids.push_back(item->id);
    }
    return ids;
}

class ItemManagerTest : public ::testing::Test {
protected:
    TestWorld m_world;
    // Comes after the world, which has to exist when the instance is first asked for.
    const ItemManager& m_items = *ItemManager::Instance();
};

}  // namespace

TEST_F(ItemManagerTest, FindsItemsByIdAndMissesWithNone)
{
    ASSERT_TRUE(m_items.GetItemDataById(302));
    EXPECT_EQ(m_items.GetItemDataById(302)->item_name, "Tutu");
    EXPECT_FALSE(m_items.GetItemDataById(999));
    EXPECT_FALSE(m_items.GetItemDataById(0));
    EXPECT_TRUE(m_items.IsCatalogueLoaded());
}

TEST_F(ItemManagerTest, TheLaterOfTwoDefaultRowsIsTheTypesDefault)
{
    EXPECT_EQ(m_items.GetDefaultItemId(EItemType::Model), 203);
    // 0 stands for "no default", which works because no item has the id 0.
    EXPECT_EQ(m_items.GetDefaultItemId(EItemType::Knife), 0) << "a type without a default";
    EXPECT_FALSE(m_items.GetDefaultItemData(EItemType::Knife));
}

TEST_F(ItemManagerTest, DefaultItemsComeInTypeOrder)
{
    EXPECT_EQ(Ids(m_items.GetDefaultItemDatas()), (std::vector<int>{101, 203, 301, 401, 501, 701}));
}

TEST_F(ItemManagerTest, ListsItemsByTypeAndByParentInTableOrder)
{
    EXPECT_EQ(Ids(m_items.GetItemsByItemType(EItemType::Model, false)), (std::vector<int>{201, 202, 203}));
    // The flag leaves out default rows. 201 drops out as well as 203, although only 203 is the
    // type's default.
    EXPECT_EQ(Ids(m_items.GetItemsByItemType(EItemType::Model, true)), (std::vector<int>{202}));
    EXPECT_TRUE(m_items.GetItemsByItemType(EItemType::Boy_Hair, false).empty());
    EXPECT_EQ(Ids(m_items.GetChildItems(402, false)), (std::vector<int>{502, 503}));
    EXPECT_EQ(Ids(m_items.GetChildItems(401, false)), (std::vector<int>{501}));
    EXPECT_TRUE(m_items.GetChildItems(401, true).empty()) << "the only child is a default";
    EXPECT_TRUE(m_items.GetChildItems(0, false).empty()) << "items without a parent are nobody's children";
    EXPECT_EQ(m_items.GetAllItemIDs().size(), 16u);
    EXPECT_EQ(m_items.GetAllItemIDs().front(), 101);
}
