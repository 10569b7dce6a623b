/*
 * The test builds a coin button by hand in a small menu world and checks its price text, its
 * coloured or grey face and the result of a click. The price is set after the balance and the
 * callbacks, and one click must then either take the price and report success or leave the balance
 * alone and report failure.
 */
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/GameCurrencyButton.h"
#include "framework/Widget/TemplateUi.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/MenuWorld.h"

#include <gtest/gtest.h>

TEST(GameCurrencyButton, PaysItsPriceOnlyWhenTheBalanceCoversIt)
{
    struct Case {
        int balance;
        int price;
        bool paid;
        int left;
    };
    // The cases stand around the limit: 300 coins cover a price of 300 and leave 0, while 299 are
    // one short and stay 299.
    for (const Case& c : std::vector<Case>{{500, 300, true, 200}, {300, 300, true, 0}, {299, 300, false, 299}}) {
        MenuWorld world;
        PlayerDataMgr::Instance()->SetCurrency(c.balance);
        GameCurrencyButton* button = nullptr;
        {
            BuildContext context;
            Button& face = TemplateUi::ColouredButton(world.PopupRoot(), "Buy", "", TemplateUi::Pink, Vector2(0.f));
            button = &face.GetGameObject().AddComponent<GameCurrencyButton>();
            button->m_bg = Handle<Image>(TemplateUi::Box(face.GetTransform(), "Bg", TemplateUi::Pink, Vector2(0.f), Vector2(10.f)));
            button->m_bgGrey = Handle<Image>(TemplateUi::Box(face.GetTransform(), "Grey", TemplateUi::Grey, Vector2(0.f), Vector2(10.f)));
            button->m_coinText = Handle<Text>(face.GetGameObject().GetComponentInChildren<Text>());
        }
        int successes = 0;
        int failures = 0;
        button->OnRewardSuccess = [&] { ++successes; };
        button->OnRewardFailed = [&] { ++failures; };
        button->SetRequireCurrencyValue(c.price);

        EXPECT_EQ(button->m_coinText->GetText(), std::to_string(c.price));
        EXPECT_EQ(button->GetComponent<Button>()->IsInteractable(), c.paid) << c.balance;
        EXPECT_EQ(button->m_bg->GetGameObject().IsActiveSelf(), c.paid) << c.balance;
        EXPECT_EQ(button->m_bgGrey->GetGameObject().IsActiveSelf(), !c.paid) << c.balance;
        // The event is invoked directly and not through a tap, so the handler runs even when the
        // button is not interactable; that is how the case of 299 coins gets its one failure.
        button->GetComponent<Button>()->OnClick().Invoke();
        EXPECT_EQ(successes, c.paid ? 1 : 0) << c.balance;
        EXPECT_EQ(failures, c.paid ? 0 : 1) << c.balance;
        EXPECT_EQ(PlayerDataMgr::Instance()->Currency(), c.left) << c.balance;
    }
}
