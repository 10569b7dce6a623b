#include "../flow/MainMenuWorld.h"
#include "app/RegisterGame.h"
#include "engine/ui/Button.h"
#include "flow/TextTip.h"
#include "meta/ChangeModelUI.h"
#include "meta/ModelItem.h"
#include "meta/ScrollItemGroup.h"
#include "services/ads/AdsHelper.h"
#include "services/config/Items.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/EventSpy.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Shipped outfits: the practice leotard is every player's; the mint leotard costs 300 coins; the
// starlight tutu is earned by a video or bought for 900; the lilac tutu is earned by a video only;
// the rose leotard has no price and no video.
constexpr int Default = 10000001;
constexpr int Priced = 10000022;
constexpr int Both = 10000006;
constexpr int VideoOnly = 10000004;
constexpr int Locked = 10000002;

class ChangeModelUITest : public ::testing::Test {
protected:
    ChangeModelUI& Open()
    {
        GameObject* made = menu.Menu().changeModelUI();
        EXPECT_NE(made, nullptr);
        menu.World().Step(3);
        return *made->GetComponent<ChangeModelUI>();
    }
    // Taps the cell's picture, as the player does; the first cell of the item when it is listed twice.
    static void TapCell(ChangeModelUI& popup, int id)
    {
        const auto cells = popup.Cells();
        const auto found = std::find_if(cells.begin(), cells.end(), [id](ModelItem* cell) { return cell->Id() == id; });
        ASSERT_NE(found, cells.end()) << id << " shows";
        (*found)->icon->GetGameObject().GetComponent<Button>()->OnClick().Invoke();
    }
    static PlayerDataMgr& Player() { return *PlayerDataMgr::Instance(); }

    MainMenuWorld menu{4, GameContent(), false};
};
}  // namespace

TEST_F(ChangeModelUITest, OpensOnTheOutfitsWithTheGridInItsOrder)
{
    ChangeModelUI& popup = Open();
    EXPECT_EQ(popup.CurrentItemType(), EItemType::Cloth);
    ASSERT_GE(popup.scrollItemGroups.size(), 3u);
    std::vector<int> firstRows;
    for (std::size_t row = 0; row < 3; ++row) {
        for (const Items_Data* item : popup.scrollItemGroups[row]->m_ItemDatas) {
            firstRows.push_back(item != nullptr ? item->id : 0);
        }
    }
    // Owned, then the video items with the coin items (cheapest first) in the middle column, the
    // coin items left over after the video items.
    EXPECT_EQ(firstRows, (std::vector<int>{Default, Priced, VideoOnly, Both, 10000005, 10000011, 10000018, 10000008, Both}));
    const Items_Data* last = popup.scrollItemGroups.back()->m_ItemDatas[0];
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(last->rv_claim || last->currency_value > 0) << "locked items come last";
}

TEST_F(ChangeModelUITest, ABuyingTapSpendsThePriceOnceAndWearsTheOutfit)
{
    Player().SetCurrency(1000);
    ChangeModelUI& popup = Open();
    TapCell(popup, Priced);
    EXPECT_EQ(Player().Currency(), 700);
    EXPECT_TRUE(Player().IsUnlocked(Priced));
    EXPECT_EQ(Player().GetSelectedItemId(EItemType::Cloth), Priced);
    TapCell(popup, Priced);
    popup.OnBuy();
    EXPECT_EQ(Player().Currency(), 700) << "an owned outfit is never paid again";
    EXPECT_TRUE(popup.IsDirty());
}

TEST_F(ChangeModelUITest, ShortCoinsShowTheTipAndSpendNothing)
{
    Player().SetCurrency(100);
    ChangeModelUI& popup = Open();
    TapCell(popup, Priced);
    menu.World().Step();
    EXPECT_NE(TextTip::Showing(TextTip::COIN_NOT_ENOUGH), nullptr);
    EXPECT_EQ(Player().Currency(), 100);
    EXPECT_FALSE(Player().IsUnlocked(Priced));
    EXPECT_EQ(Player().GetSelectedItemId(EItemType::Cloth), Default);
    EXPECT_FALSE(popup.IsDirty());
}

// One tap, one action: an item both earned by a video and sold plays the video and leaves the coins.
TEST_F(ChangeModelUITest, AVideoItemPlaysTheVideoAndKeepsTheCoins)
{
    Player().SetCurrency(5000);
    ChangeModelUI& popup = Open();
    AdsHelper::TickRvReady();
    for (const int id : {Both, VideoOnly}) {
        TapCell(popup, id);
        menu.World().Step(5);  // the video is granted a frame after it is asked for
        EXPECT_EQ(Player().Currency(), 5000) << id;
        EXPECT_TRUE(Player().IsUnlocked(id)) << id;
        EXPECT_EQ(Player().GetSelectedItemId(EItemType::Cloth), id);
    }
}

TEST_F(ChangeModelUITest, ALockedItemIsNeverWorn)
{
    ChangeModelUI& popup = Open();
    popup.OnTapItem(Locked);
    EXPECT_EQ(Player().GetSelectedItemId(EItemType::Cloth), Default);
    EXPECT_FALSE(popup.IsDirty());
}

TEST_F(ChangeModelUITest, ClosingAfterAChangeRebuildsTheLevelOnce)
{
    struct Case {
        int tapped;
        int retries;
        const char* why;
    };
    for (const Case& c : {Case{Default, 0, "the outfit already worn changes nothing"}, Case{Priced, 1, "a new outfit rebuilds the level"}}) {
        Player().SetCurrency(1000);
        ChangeModelUI& popup = Open();
        TapCell(popup, c.tapped);
        EventSpy spy;
        popup.OnClose();
        menu.World().Step();
        EXPECT_EQ(spy.Count("RetryFunnel"), c.retries) << c.why;
        EXPECT_EQ(spy.Count("FreshRedPoint"), 1) << c.why;
        EXPECT_FALSE(menu.Menu().IsChangeModelUIShowing()) << "closing destroys the popup";
    }
}

TEST_F(ChangeModelUITest, ATabWithoutItsPageIsLoggedNotFollowed)
{
    ChangeModelUI& popup = Open();
    popup.OnRefresh(EItemType::Knife);
    EXPECT_TRUE(menu.World().Log().Contains("ChangeModelUI->OnRefresh: the wardrobe has no tab for Knife"));
    popup.OnRefresh(EItemType::Cloth);
    EXPECT_FALSE(popup.Cells().empty());
}

// A player who reached level 3 while the wardrobe could not open still sees its first opening.
TEST_F(ChangeModelUITest, TheLevelThreeOpeningIsStoredOnlyOnceTheWardrobeOpened)
{
    menu.Menu().DisposeChangeModelUI();
    PrefabRegistry::Clear();
    menu.SetLevel(LevelManager::AutoShowShopUILevel);
    menu.ShowBegin();
    menu.World().Step();
    EXPECT_EQ(Prefs::GetInt(GameBeginUI::AUTO_SHOW_SHOP_UI, 0), 0);
    EXPECT_FALSE(menu.Menu().IsChangeModelUIShowing());
    RegisterGame();
    menu.ShowBegin();
    menu.World().Step();
    EXPECT_EQ(Prefs::GetInt(GameBeginUI::AUTO_SHOW_SHOP_UI, 0), 1);
    EXPECT_TRUE(menu.Menu().IsChangeModelUIShowing());
}
