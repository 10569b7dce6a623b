/*
 * Plays one purchase through the running game: a tap opens the wardrobe, an outfit's button is
 * pressed, the popup is closed and the dancer of the level that follows is checked. The order
 * matters, since the coins are set before the popup opens and the dancer is looked up only once
 * the start screen has come back.
 */
#include "dancer/Character.h"
#include "dancer/DescendantSearch.h"
#include "dancer/PoseLevel.h"
#include "engine/render/Quality.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/GameMainUIManager.h"
#include "meta/ChangeModelUI.h"
#include "meta/CurrencyUI.h"
#include "meta/ModelItem.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/EventSpy.h"
#include "support/game/PoseLevelWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
constexpr int MintLeotard = 10000022;  // 300 coins

// The model has to hang below the dancer's cloth slot; the same name elsewhere in her hierarchy
// does not count, and a dancer without the slot gives false.
bool Wears(const Character& dancer, const std::string& model)
{
    Transform* slot = FindDescendant(dancer.GetTransform(), ToString(EItemType::Cloth));
    return slot != nullptr && FindDescendant(*slot, model) != nullptr;
}
}  // namespace

// The wardrobe from the menu of level 4: while it is open the quality is lowest and the coin
// display stays; an outfit bought there is worn by the dancer of the level rebuilt when it closes.
TEST(WardrobeInGame, AnOutfitBoughtThereIsWornByTheRebuiltLevel)
{
    PoseLevelWorld game(4);
    TestWorld& world = game.World();
    ASSERT_TRUE(game.StepUntilStartScreen());
    PlayerDataMgr::Instance()->SetCurrency(1000);
    // Read before the popup opens, since the level is 0 while it is open and has to return to this
    // value on closing.
    const int quality = Quality::GetLevel();
    world.Tap("MainCanvas/GameBeginUI/SkinBtn");
    world.Step(3);
    GameObject* made = world.Find("MainCanvas/BaseUI/ChangeModelUI(Clone)");
    ASSERT_NE(made, nullptr);
    ChangeModelUI& popup = *made->GetComponent<ChangeModelUI>();
    EXPECT_EQ(Quality::GetLevel(), 0);
    EXPECT_TRUE(CurrencyUI::Instance()->GetGameObject().IsActiveInHierarchy());

    const auto cells = popup.Cells();
    const auto cell = std::find_if(cells.begin(), cells.end(), [](ModelItem* c) { return c->Id() == MintLeotard; });
    ASSERT_NE(cell, cells.end());
    (*cell)->icon->GetGameObject().GetComponent<Button>()->OnClick().Invoke();
    // The 1000 coins set above less the outfit's 300.
    EXPECT_EQ(PlayerDataMgr::Instance()->Currency(), 700);

    // Set up before the exit tap so that it is there when closing sends the event.
    EventSpy spy;
    world.Tap("MainCanvas/BaseUI/ChangeModelUI(Clone)/Window/ExitButton");
    world.Step();
    EXPECT_EQ(spy.Count("RetryFunnel"), 1);
    EXPECT_EQ(Quality::GetLevel(), quality);
    ASSERT_TRUE(game.StepUntilStartScreen());
    const Character* dancer = PoseLevel::Instance()->GirlPoseController();
    ASSERT_NE(dancer, nullptr);
    EXPECT_TRUE(Wears(*dancer, "cloth_022")) << "the rebuilt level's dancer wears the new outfit";
}
