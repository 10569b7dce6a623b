/*
 * Builds a horizontal tile menu by hand in a menu world and checks how it fills, selects and
 * resizes. The fixture makes a menu object, a viewport and a strip whose layout group spaces the
 * tiles, then gives the scroll component its strip and tile prefab. Tests fill it through Init and
 * step the world before they read tiles, widths or haptics, because filling and fitting need world
 * time to settle.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "flow/HorizontalScroll.h"
#include "flow/MenuItem.h"
#include "meta/GameRvButton.h"
#include "sdk/haptics/HapticsRecorder.h"
#include "services/config/Items.h"
#include "support/game/MenuWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float TileWidth = 200.f;
constexpr float Spacing = 20.f;

// The menu object, its viewport child and the tile strip inside it that sizes itself to its tiles.
class HorizontalScrollTest : public ::testing::Test {
protected:
    MenuWorld menu;
    // The member order matters: MakeScroll needs the finished menu for its parent, and viewport is
    // looked up through scroll.
    HorizontalScroll& scroll = MakeScroll();
    RectTransform& viewport = *scroll.GetTransform().GetChild(0)->GetGameObject().GetRectTransform();
    std::vector<int> chosen;

    HorizontalScroll& MakeScroll()
    {
        GameObject& object = GameObject::CreateUI("ShoeMenu", &menu.PopupRoot());
        GameObject& view = GameObject::CreateUI("Viewport", &object.GetTransform());
        view.GetRectTransform()->SetSizeDelta({500.f, 220.f});
        GameObject& strip = GameObject::CreateUI("Strip", &view.GetTransform());
        auto& row = strip.AddComponent<HorizontalLayoutGroup>();
        row.SetSpacing(Spacing);
        row.SetChildForceExpand(false, false);
        UiFactory().FitToContent(strip, true, false);
        auto& made = object.AddComponent<HorizontalScroll>();
        made.scrollRoot = Handle<Transform>(strip.GetTransform());
        made.showItemPref = PrefabRegistry::Find(Game::MenuItem::TEMPLATE_PATH);
        return made;
    }
    static std::vector<Items_Data> Items(int count)
    {
        std::vector<Items_Data> items(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // Ids start at 100 so that an id can't be mistaken for a tile index: index 2 has id
            // 102.
            items[static_cast<std::size_t>(i)].id = 100 + i;
        }
        return items;
    }
    void Init(int count, std::vector<bool> needRvs = {})
    {
        scroll.Init(Items(count), [this](int id) { chosen.push_back(id); }, needRvs);
    }
    [[nodiscard]] static float StripWidth(int tiles)
    {
        // Gaps lie only between tiles: 3 tiles take 3 * 200 + 2 * 20 = 640, and 5 take 1080.
        return static_cast<float>(tiles) * TileWidth + static_cast<float>(tiles - 1) * Spacing;
    }
};

}  // namespace

TEST_F(HorizontalScrollTest, InitMakesOneTileForEachItemAndForgetsTheOldOnes)
{
    Init(5, {true, false, true});
    menu.World().Step();
    // The second fill is smaller, so leftover tiles would show in both counts. Its flag list is
    // also one short: the third tile has no flag and must come out unlocked.
    Init(3, {false, true});
    menu.World().Step();
    ASSERT_EQ(scroll.items.size(), 3u);
    EXPECT_EQ(scroll.scrollRoot->GetChildCount(), 3) << "the tiles of the first fill are gone";
    EXPECT_EQ(scroll.SelectedId(), -1);
    const std::vector<bool> locked{false, true, false};
    for (std::size_t i = 0; i < locked.size(); ++i) {
        EXPECT_EQ(scroll.items[i]->m_id, 100 + static_cast<int>(i));
        EXPECT_EQ(scroll.items[i]->m_rvButton->GetGameObject().IsActiveSelf(), locked[i]) << i;
    }
}

TEST_F(HorizontalScrollTest, ChoosingATileRemembersItReportsItAndGivesASuccessHaptic)
{
    Init(3);
    menu.World().Step();
    // Compared as a difference, so haptics given earlier don't matter.
    const int before = menu.World().Haptics().Count(EHapticType::Success);
    scroll.items[2]->callback(scroll.items[2]->m_id);
    EXPECT_EQ(scroll.SelectedId(), 102);
    EXPECT_EQ(chosen, std::vector<int>{102});
    EXPECT_EQ(menu.World().Haptics().Count(EHapticType::Success), before + 1);
}

TEST_F(HorizontalScrollTest, TheViewportIsFittedToTheStripOrToTheDesignWidthAfterAMoment)
{
    struct Case {
        float viewportWidth;
        int tiles;
        float width;  // after the fit
    };
    // The starting viewport width decides the result, not the tile count: five tiles give 1080
    // from a viewport of 500 but 720 from one of 900.
    for (const Case& c : std::vector<Case>{{500.f, 3, StripWidth(3)}, {500.f, 5, StripWidth(5)}, {900.f, 5, 720.f}}) {
        viewport.SetSizeDelta({c.viewportWidth, 220.f});
        Init(c.tiles);
        menu.World().StepSeconds(HorizontalScroll::ResetViewDelay / 2.f);
        EXPECT_FLOAT_EQ(viewport.GetRect().width, c.viewportWidth) << "not yet";
        menu.World().StepSeconds(HorizontalScroll::ResetViewDelay);
        EXPECT_FLOAT_EQ(viewport.GetRect().width, c.width) << c.viewportWidth << " " << c.tiles;
        // The viewport is also moved left by half its new width, for example to x = -320 for a
        // width of 640.
        EXPECT_FLOAT_EQ(viewport.GetLocalPosition().x, -0.5f * c.width);
    }
}
