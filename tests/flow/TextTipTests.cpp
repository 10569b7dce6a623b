/*
 * Follows toasts on the menu canvas over time: a text already showing is not shown twice,
 * different texts show side by side, and each goes after its own 1.7 s. The tests raise toasts
 * through TextTip's static calls, step the world, and then count the TextTip components under the
 * menu or look one up by its text.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/GameMainUIManager.h"
#include "flow/TextTip.h"
#include "support/game/MenuWorld.h"

#include <gtest/gtest.h>

namespace {
int ToastsOnTheMenu(MenuWorld& world)
{
    return static_cast<int>(world.Menu().GetGameObject().GetComponentsInChildren<TextTip>().size());
}
}  // namespace

TEST(TextTip, OneToastPerDistinctTextAtATimeEachGoneAfterItsTime)
{
    MenuWorld world;
    TextTip::ShowCoinNotEnough();
    world.World().StepSeconds(1.f);
    TextTip::ShowCoinNotEnough();
    TextTip::ShowADUnavible();
    world.World().Step();
    EXPECT_EQ(ToastsOnTheMenu(world), 2) << "the repeated text shows once, the other beside it";
    TextTip* coins = TextTip::Showing(TextTip::COIN_NOT_ENOUGH);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->m_Content->GetText(), "NOT ENOUGH COINS");
    EXPECT_EQ(&coins->GetTransform().GetParent()->GetGameObject(), &world.Menu().GetGameObject())
        << "toasts lie on the menu canvas";

    // The coin toast is now about 1.8 s old and the ad toast about 0.8 s. Had the repeated request
    // at 1 s restarted the coin toast's time, it would still be showing here.
    world.World().StepSeconds(0.8f);
    EXPECT_EQ(TextTip::Showing(TextTip::COIN_NOT_ENOUGH), nullptr) << "gone 1.7 s after it first showed";
    EXPECT_NE(TextTip::Showing(TextTip::AD_UNAVAILABLE), nullptr);
    TextTip::ShowCoinNotEnough();
    world.World().Step();
    EXPECT_NE(TextTip::Showing(TextTip::COIN_NOT_ENOUGH), nullptr) << "once gone, the text can show again";
    // Two seconds outlast both the ad toast and the newly raised coin toast.
    world.World().StepSeconds(2.f);
    EXPECT_EQ(ToastsOnTheMenu(world), 0);
}

TEST(TextTip, WithoutAMenuCanvasNothingShows)
{
    MenuWorld world;
    Object::Destroy(world.Menu().GetGameObject());
    // A frame passes so that the menu's destruction has taken effect before Show looks for a
    // canvas.
    world.World().Step();
    TextTip::Show("HELLO");
    EXPECT_EQ(TextTip::Showing("HELLO"), nullptr);
    EXPECT_TRUE(world.World().Log().Contains("TextTip->Show: there is no menu canvas"));
}
