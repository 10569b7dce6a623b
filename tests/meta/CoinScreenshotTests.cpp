/*
 * Renders the unlock popup, the coin display and the level reward popup in a menu world and checks
 * on the saved picture that chosen elements are visibly drawn. A test opens the world, brings the
 * screen to a chosen moment by stepping game time, and then measures which share of an element's
 * rectangle that element draws. The opening must come first, since the other helpers dereference
 * the world it makes.
 */
#include "engine/render/RenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/RewardUI.h"
#include "meta/CurrencyUI.h"
#include "meta/FlyCoin.h"
#include "meta/GameRvButton.h"
#include "framework/Widget/TemplateUi.h"
#include "meta/UnlockUI.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/MenuWorld.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

namespace {

// The menu drawn on the 720 x 1280 screen; skipped where no OpenGL context can be made.
class CoinScreenshot : public ::testing::Test {
protected:
    void Open(int level)
    {
        m_world = std::make_unique<MenuWorld>(level, true);
        if (RenderDevice::Current() == nullptr) {
            // GTEST_SKIP returns from this helper alone, so a caller must test IsSkipped() and
            // return itself; otherwise its body would go on without a device.
            GTEST_SKIP() << "no OpenGL 3.3 context (SDL offscreen driver with Mesa's llvmpipe is needed)";
        }
        m_world->SetVideoReady(true);
    }
    UnlockUI& OpenUnlockPopup(int level)
    {
        GameObject* made = Object::Instantiate(*PrefabRegistry::Find(UnlockUI::TEMPLATE_PATH), &m_world->PopupRoot());
        UnlockUI& popup = *made->GetComponent<UnlockUI>();
        popup.Init(*LevelFunnelMgr::Instance()->GetLevelFunnels(level), [] {});
        return popup;
    }
    // Writes the screen to "screenshots/<name>.png" and checks that `element` draws at least
    // `minShare` of its rectangle there.
    void CaptureShowing(const std::string& name, GameObject& element, float minShare)
    {
        const Screenshot shot = SaveScreenshot(m_world->World(), name);
        EXPECT_GT(ShareDrawnBy(m_world->World(), element), minShare) << element.GetName() << " in " << shot.file;
    }

    // Made in Open, since the level differs from test to test; null until then.
    std::unique_ptr<MenuWorld> m_world;
};

}  // namespace

TEST_F(CoinScreenshot, TheUnlockPopupFillingAndThenOfferingTheItem)
{
    Open(4);
    if (IsSkipped()) {
        return;
    }
    m_world->SetLevel(4);
    UnlockUI& popup = OpenUnlockPopup(2);  // the tutu, from 50 % to the full bar
    // Early enough that the bar is still filling; the earn button comes later and is waited for
    // below.
    m_world->World().StepSeconds(0.3f);
    CaptureShowing("unlock_popup_filling", popup.prog->GetGameObject(), 0.3f);
    ASSERT_TRUE(m_world->StepUntilWithin(5.f, [&] { return popup.m_earnButton->GetGameObject().IsActiveInHierarchy(); }));
    m_world->World().Step();
    CaptureShowing("unlock_popup_offer", popup.m_earnButton->GetGameObject(), 0.5f);
}

TEST_F(CoinScreenshot, TheCoinDisplayWithCoinsInFlight)
{
    Open(3);
    if (IsSkipped()) {
        return;
    }
    PlayerDataMgr::Instance()->SetCurrency(1250);
    // Lets the shown number finish counting to 1250 before the payout adds its own change.
    m_world->World().StepSeconds(1.2f);
    CurrencyUI& coins = m_world->Coins();
    coins.Show();
    TemplateUi::Backdrop(m_world->PopupRoot(), "Level", TemplateUi::Window);
    GameObject& origin = GameObject::CreateUI("LevelCoins", &m_world->PopupRoot());
    TemplateUi::Place(origin, Vector2(0.5f), Vector2(-120.f, -260.f), Vector2(10.f));
    coins.AddCurrency(90, &origin.GetTransform());
    // The moment has to fall between launch and last landing, because a flight removes itself
    // afterwards and there would be no coin left to measure.
    m_world->World().StepSeconds(0.95f);
    const auto flying = origin.GetComponentsInChildren<FlyCoin>();
    ASSERT_FALSE(flying.empty()) << "the coins are still on their way";
    CaptureShowing("coin_display_mid_flight", coins.m_CurrentFlyTarget->GetGameObject(), 0.5f);  // the coin icon
    // Glyph strokes cover little of the text's rectangle, so 5 % is enough here, where the filled
    // icon must reach 50 %.
    CaptureShowing("coin_display_mid_flight", coins.m_currency->GetGameObject(), 0.05f);
    CaptureShowing("coin_display_mid_flight", flying.front()->GetGameObject(), 0.15f);  // a bordered coin inside its rect
}

TEST_F(CoinScreenshot, TheRewardPopupOfALevel)
{
    Open(7);
    if (IsSkipped()) {
        return;
    }
    GameObject* made = Object::Instantiate(*PrefabRegistry::Find(RewardUI::TEMPLATE_PATH), &m_world->PopupRoot());
    const auto row = LevelFunnelMgr::Instance()->GetLevelFunnels(7);
    RewardUI& popup = *made->GetComponent<RewardUI>();
    popup.Init(*row, [] {}, {row->location});
    m_world->World().StepSeconds(1.6f);
    CaptureShowing("reward_popup", *popup.light.Get(), 0.5f);  // the glow around the item's icon
    CaptureShowing("reward_popup", popup.m_RewardName->GetGameObject(), 0.03f);
}
