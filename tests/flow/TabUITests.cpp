/*
 * Checks a row of tabs: a tap selects one tab and reports its item type through the row's
 * callback, and a red point marks types with new items. MakeRow builds the row under the menu
 * world's popup root, with one hand-made tab per type, and returns the tabs in the order of the
 * types, so tests can pick them by index.
 */
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/TabBtn.h"
#include "flow/TabUI.h"
#include "framework/Widget/TemplateUi.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/MenuWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Fills each handle of the TabBtn with a plain box under the button, so that a test can read the
// colour and the active state of every part without a finished layout.
TabBtn& Tab(Transform& row, EItemType type)
{
    Button& button = TemplateUi::ColouredButton(row, std::string(ToString(type)), "", TemplateUi::White, Vector2(0.f));
    auto& tab = button.GetGameObject().AddComponent<TabBtn>();
    tab.itemType = type;
    tab.icon = Handle<Image>(TemplateUi::Box(button.GetTransform(), "Icon", TemplateUi::White, Vector2(0.f), Vector2(40.f)));
    tab.bg = Handle<GameObject>(TemplateUi::Box(button.GetTransform(), "Bg", TemplateUi::Pink, Vector2(0.f), Vector2(40.f)).GetGameObject());
    tab.unselectBg = Handle<GameObject>(TemplateUi::Box(button.GetTransform(), "UnselectBg", TemplateUi::Grey, Vector2(0.f), Vector2(40.f)).GetGameObject());
    tab.m_redPoint = Handle<GameObject>(TemplateUi::Box(button.GetTransform(), "RedPoint", TemplateUi::Pink, Vector2(0.f), Vector2(10.f)).GetGameObject());
    return tab;
}

struct TabRow {
    TabUI* row = nullptr;
    std::vector<TabBtn*> tabs;
};

TabRow MakeRow(Transform& parent, const std::vector<EItemType>& types)
{
    // Stays open until the function returns, so the tabs are already under the row when it closes.
    BuildContext context;
    GameObject& object = context.CreateUI("Tabs", &parent);
    TabRow made{&object.AddComponent<TabUI>(), {}};
    for (const EItemType type : types) {
        made.tabs.push_back(&Tab(object.GetTransform(), type));
    }
    return made;
}
}  // namespace

TEST(TabUI, TheTappedTabAloneShowsAsSelectedAndTheRowReportsItsType)
{
    MenuWorld world;
    auto [row, tabs] = MakeRow(world.PopupRoot(), {EItemType::Model, EItemType::Cloth, EItemType::Shoe_Equip});
    std::vector<EItemType> reported;
    row->callback = [&](EItemType type) { reported.push_back(type); };

    // Index 1 is Cloth. Its two neighbours in the row must both end up unselected, whichever side
    // they are on.
    tabs[1]->GetComponent<Button>()->OnClick().Invoke();
    EXPECT_EQ(reported, std::vector<EItemType>{EItemType::Cloth});
    const Color selected = *Color::FromHtml("#d95cff");
    const Color unselected = *Color::FromHtml("#ccbed0");
    // The two backgrounds are opposites: Cloth shows bg and hides unselectBg, while Model and
    // Shoe_Equip do the reverse.
    for (TabBtn* tab : tabs) {
        const bool isCloth = tab->itemType == EItemType::Cloth;
        EXPECT_EQ(tab->icon->GetColor(), isCloth ? selected : unselected) << ToString(tab->itemType);
        EXPECT_EQ(tab->bg->IsActiveSelf(), isCloth) << ToString(tab->itemType);
        EXPECT_EQ(tab->unselectBg->IsActiveSelf(), !isCloth) << ToString(tab->itemType);
    }
}

TEST(TabUI, ARedPointMarksATypeWithNewItems)
{
    MenuWorld world;
    auto [row, tabs] = MakeRow(world.PopupRoot(), {EItemType::Cloth, EItemType::Shoe_Equip});
    EXPECT_FALSE(tabs[0]->m_redPoint->IsActiveSelf());
    // Item 301 counts as Cloth, so after the refresh only the first tab may carry the mark and
    // Shoe_Equip stays without one.
    PlayerDataMgr::Instance()->UnlockItem(301, false);
    row->FreshTabBtn();
    EXPECT_TRUE(tabs[0]->m_redPoint->IsActiveSelf());
    EXPECT_FALSE(tabs[1]->m_redPoint->IsActiveSelf());
}
