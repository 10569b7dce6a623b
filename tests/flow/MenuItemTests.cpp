/*
 * Checks a single menu tile made by Game::BuildMenuItem and placed under the popup root of a menu
 * world. Each test feeds the tile item data through Init, then reads its parts or the ids that its
 * click callback has added to chosen.
 */
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/MenuItem.h"
#include "meta/GameRvButton.h"
#include "services/config/Items.h"
#include "support/game/MenuWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MenuItemTest : public ::testing::Test {
protected:
    // Has to stay above item: members are initialised in the order they are declared, and MakeItem
    // already asks this world for its popup root.
    MenuWorld menu;
    Game::MenuItem& item = MakeItem();
    std::vector<int> chosen;

    Game::MenuItem& MakeItem()
    {
        BuildContext context;
        GameObject& tile = Game::BuildMenuItem(context);
        tile.GetTransform().SetParent(&menu.PopupRoot(), false);
        return *tile.GetComponent<Game::MenuItem>();
    }
    static Items_Data Item(int id, bool showsOwnEffect, std::string icon = "icons/unlock/tutu_01")
    {
        Items_Data data;
        data.id = id;
        data.ui_path = std::move(icon);
        data.makeshoe_show_fx = showsOwnEffect;
        return data;
    }
    void Init(const Items_Data& data, bool needRv)
    {
        item.Init(data, needRv, [this](int id) { chosen.push_back(id); });
    }
    void Click() { item.GetComponent<Button>()->OnClick().Invoke(); }
};

}  // namespace

TEST_F(MenuItemTest, InitShowsTheIconTheSparkleAndTheVideoLockAsTheItemSays)
{
    struct Case {
        bool needRv;
        bool showsOwnEffect;
    };
    // The two flags are independent, so all four pairs are tried. With {true, false}, for example,
    // both the video lock and the particles are on.
    for (const Case& c : std::vector<Case>{{false, false}, {true, false}, {false, true}, {true, true}}) {
        // Switched on by hand, so that finding it off after Init shows that Init clears an old
        // mark.
        item.selectedFlag->SetActive(true);
        Init(Item(7, c.showsOwnEffect), c.needRv);
        EXPECT_EQ(item.m_rvButton->GetGameObject().IsActiveSelf(), c.needRv);
        EXPECT_EQ(item.particles->IsActiveSelf(), !c.showsOwnEffect);
        EXPECT_FALSE(item.selectedFlag->IsActiveSelf());
        EXPECT_NE(item.icon->GetSprite(), nullptr);
    }
    // The tile still holds a sprite from the loop above. A path without an icon must clear it and
    // log both path and id.
    Init(Item(8, false, "icons/missing"), false);
    EXPECT_EQ(item.icon->GetSprite(), nullptr);
    EXPECT_TRUE(menu.World().Log().Contains("MenuItem->Init: no icon \"icons/missing\" for item 8"));
}

TEST_F(MenuItemTest, AClickReportsTheItemOnlyWhileTheTileIsEnabled)
{
    Init(Item(7, false), false);
    menu.World().Step();
    EXPECT_FLOAT_EQ(item.GetTransform().GetLocalScale().x, Game::MenuItem::StartScale);
    Click();
    EXPECT_EQ(chosen, std::vector<int>{7});
    // Click invokes the button's event directly, without any pointer input, so it is the tile's
    // own listener that has to stay quiet while inactive.
    item.GetGameObject().SetActive(false);
    Click();
    EXPECT_EQ(chosen, std::vector<int>{7}) << "a hidden tile takes no clicks";
    item.GetGameObject().SetActive(true);
    Click();
    EXPECT_EQ(chosen, (std::vector<int>{7, 7})) << "shown again it reports once per click";
}

TEST_F(MenuItemTest, OnlyTheChosenItemShowsItsSelectedMark)
{
    Init(Item(7, false), false);
    item.OnSelected(3);
    EXPECT_FALSE(item.selectedFlag->IsActiveSelf());
    item.OnSelected(7);
    EXPECT_TRUE(item.selectedFlag->IsActiveSelf());
}

TEST_F(MenuItemTest, AWatchedVideoUnlocksTheTile)
{
    menu.AnswerVideosByHand();
    Init(Item(7, false), true);
    menu.World().Step();
    menu.PlayVideo(*item.m_rvButton, true);
    EXPECT_FALSE(item.m_rvButton->GetGameObject().IsActiveSelf());
}
