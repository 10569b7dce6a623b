/*
 * Drives the unlock popup, which fills a progress bar towards a reward and, once the bar is full,
 * offers the item. The fixture opens the popup's prefab with the funnel row of a level; the tests
 * then step time, make choices and read the popup, the player data and the number of finish
 * callbacks. There are two pairs of buttons: put on with later, and earn by video with no thanks.
 * They appear only after the fill animation, so a test that chooses must first step to the offer.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LevelFunnelMgr.h"
#include "meta/GameRvButton.h"
#include "meta/UnlockItemView.h"
#include "meta/UnlockUI.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/AdsHelper.h"
#include "services/config/Items.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/MenuWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

PlayerDataMgr& Player() { return *PlayerDataMgr::Instance(); }

// The handle is tested before it is used, and the hierarchy state is read, so a button under a
// hidden parent counts as not shown.
bool Shown(const Handle<Button>& button) { return button && button->GetGameObject().IsActiveInHierarchy(); }
bool Shown(const Handle<GameRvButton>& button) { return button && button->GetGameObject().IsActiveInHierarchy(); }

// The unlock popup of a level's row, opened on the menu at that level.
class UnlockUITest : public ::testing::Test {
protected:
    // May be called several times in one test: each call starts a new world and sets the finish
    // count back to 0, so the cases of a loop do not affect each other.
    void Open(int level)
    {
        m_world.reset();  // one engine at a time
        m_finished = 0;
        m_world = std::make_unique<MenuWorld>(level);
        m_world->AnswerVideosByHand();
        const auto row = LevelFunnelMgr::Instance()->GetLevelFunnels(level);
        ASSERT_TRUE(row.has_value());
        GameObject* made = Object::Instantiate(*PrefabRegistry::Find(UnlockUI::TEMPLATE_PATH), &m_world->PopupRoot());
        m_popup = made->GetComponent<UnlockUI>();
        m_popup->Init(*row, [this] { ++m_finished; });
        // The row is kept so that tests can look up the offered item ids after the popup has been
        // opened.
        m_row = *row;
    }
    // Until the offer shows (about 4 s after opening); false if it never does.
    bool StepToTheOffer()
    {
        // Either button ends the wait, since the level and the row decide which pair appears. The
        // 5 s limit leaves about a second of slack.
        return m_world->StepUntilWithin(5.f, [this] {
            return Shown(m_popup->m_putOnButton) || Shown(m_popup->m_earnButton);
        });
    }

    std::unique_ptr<MenuWorld> m_world;
    UnlockUI* m_popup = nullptr;
    LevelFunnels_Data m_row;
    int m_finished = 0;
};

}  // namespace

TEST_F(UnlockUITest, TheOfferDependsOnTheLevelAndTheRow)
{
    struct Case {
        int level;
        bool wearNowOrLater;
    };
    // Level 2: an early level. Level 4: the video. Level 5: its row takes no video.
    for (const Case& c : std::vector<Case>{{2, true}, {4, false}, {5, true}}) {
        Open(c.level);
        // After 0.6 s the bar is full but no button is out yet. The icon's fill runs against the
        // bar: 0 at 100 % here, and 0.5 at 50 % in the next test.
        m_world->World().StepSeconds(0.6f);
        EXPECT_EQ(m_popup->progText->GetText(), "100%") << c.level;
        EXPECT_FLOAT_EQ(m_popup->prog->GetFillAmount(), 1.f) << c.level;
        EXPECT_FLOAT_EQ(m_popup->rewardIcon->GetFillAmount(), 0.f) << c.level;
        EXPECT_FALSE(Shown(m_popup->m_putOnButton) || Shown(m_popup->m_earnButton)) << c.level;

        ASSERT_TRUE(StepToTheOffer()) << c.level;
        EXPECT_TRUE(m_popup->light->IsActiveSelf()) << c.level;
        EXPECT_LT(m_popup->progText->GetColor().a, 0.05f) << "the percentage has faded, level " << c.level;
        // All four buttons are checked, so an offer that mixes the two pairs fails as well.
        EXPECT_EQ(Shown(m_popup->m_putOnButton), c.wearNowOrLater) << c.level;
        EXPECT_EQ(Shown(m_popup->m_laterButton), c.wearNowOrLater) << c.level;
        EXPECT_EQ(Shown(m_popup->m_earnButton), !c.wearNowOrLater) << c.level;
        EXPECT_EQ(Shown(m_popup->m_noThanksButton), !c.wearNowOrLater) << c.level;
        EXPECT_EQ(m_finished, 0) << c.level;
    }
}

TEST_F(UnlockUITest, ProgressShortOfTheFullBarFinishesAloneWithNothingUnlocked)
{
    Open(3);  // 25 % to 50 %
    // Read before any step: the bar has to start from the progress already made, not from 0.
    EXPECT_EQ(m_popup->prog->GetFillAmount(), 0.25f);
    m_world->World().StepSeconds(0.6f);
    EXPECT_EQ(m_popup->progText->GetText(), "50%");
    EXPECT_FLOAT_EQ(m_popup->rewardIcon->GetFillAmount(), 0.5f);
    // The steps bracket the finish: 0.6 + 0.6 = 1.2 s is still too early, and another 0.2 s, 1.4 s
    // in all, is past it.
    m_world->World().StepSeconds(0.6f);
    EXPECT_EQ(m_finished, 0);
    m_world->World().StepSeconds(0.2f);
    EXPECT_EQ(m_finished, 1) << "1.3 s after opening";
    EXPECT_FALSE(Player().IsUnlocked(301));
    EXPECT_FALSE(Shown(m_popup->m_putOnButton) || Shown(m_popup->m_earnButton) || Shown(m_popup->m_noThanksButton));
}

TEST_F(UnlockUITest, EachChoiceActsOnceAndLaterTapsChangeNothing)
{
    enum class EChoice { PutOn, Later, Video, NoThanks };
    const auto choose = [this](EChoice choice) {
        switch (choice) {
            case EChoice::PutOn: m_popup->OnPutOnButton(); break;
            case EChoice::Later: m_popup->OnLaterButton(); break;
            // Calls the success handler without playing a video; the test after this one goes
            // through the button and the video.
            case EChoice::Video: m_popup->OnEarnButtonSuccess(); break;
            case EChoice::NoThanks: m_popup->OnNoThanksButton(); break;
        }
    };
    // The flags describe the state that the first choice must leave behind. Later unlocks the item
    // without wearing it, while no thanks leaves it locked and puts it on the pending list.
    struct Case {
        const char* name;
        int level;
        EChoice first;
        EChoice late;
        bool unlocked;
        bool setAside;
        bool worn;
    };
    const std::vector<Case> cases{
        {"put on, then later", 2, EChoice::PutOn, EChoice::Later, true, false, true},
        {"later, then put on", 2, EChoice::Later, EChoice::PutOn, true, false, false},
        {"video, then no thanks", 4, EChoice::Video, EChoice::NoThanks, true, false, true},
        {"no thanks, then video", 4, EChoice::NoThanks, EChoice::Video, false, true, false},
    };
    for (const Case& c : cases) {
        Open(c.level);
        ASSERT_TRUE(StepToTheOffer()) << c.name;
        const int item = m_row.unlockItemsId.front();
        // The handlers are called directly, so the late choice arrives even if its button is
        // already hidden. Repeating the first choice at the end covers a double tap; all three
        // calls together may finish the popup once.
        choose(c.first);
        choose(c.late);
        choose(c.first);
        m_world->World().Step();
        EXPECT_EQ(m_finished, 1) << c.name;
        EXPECT_EQ(Player().IsUnlocked(item), c.unlocked) << c.name;
        EXPECT_EQ(Player().IsCacheUnlockItem(item), c.setAside) << c.name;
        // Looks at the cloth slot alone, so a new case needs a level whose first item is of that
        // type.
        EXPECT_EQ(Player().GetSelectedItemId(EItemType::Cloth) == item, c.worn) << c.name;
    }
}

TEST_F(UnlockUITest, AWatchedVideoUnlocksWearsAndSkipsTheNextInterstitial)
{
    Open(4);
    // The flag is static and may still be set from an earlier test; without this reset the check
    // below could pass although the video had not set it.
    AdsHelper::m_ignoreInterstitial = false;
    ASSERT_TRUE(StepToTheOffer());
    m_world->PlayVideo(*m_popup->m_earnButton, true);
    EXPECT_EQ(m_finished, 1);
    EXPECT_TRUE(Player().IsUnlocked(302));
    EXPECT_EQ(Player().GetSelectedItemId(EItemType::Cloth), 302);
    EXPECT_TRUE(AdsHelper::m_ignoreInterstitial);
    EXPECT_FALSE(Shown(m_popup->m_earnButton) || Shown(m_popup->m_noThanksButton));
    // Invoking the click event reaches the handler even though the button is hidden by now.
    m_popup->m_noThanksButton->OnClick().Invoke();
    EXPECT_FALSE(Player().IsCacheUnlockItem(302)) << "an owned item never goes on the pending list";
}

TEST_F(UnlockUITest, PuttingOnTwoItemsUnlocksBothAndWearsTheFirst)
{
    Open(7);
    // The popup keeps the row of level 7 with its two items, while the menu's level drops to 2
    // before the offer comes up. That combines two items with the put-on choice.
    m_world->SetLevel(2);  // an early level: put on and later
    ASSERT_TRUE(StepToTheOffer());
    m_popup->m_putOnButton->OnClick().Invoke();
    EXPECT_TRUE(Player().IsUnlocked(301));
    EXPECT_TRUE(Player().IsUnlocked(303));
    // Both items are owned afterwards, but just the first of the row, 301, is worn; the shoes 303
    // must not land in their slot.
    EXPECT_EQ(Player().GetSelectedItemId(EItemType::Cloth), 301);
    EXPECT_NE(Player().GetSelectedItemId(EItemType::Shoe_Equip), 303);
}

TEST(UnlockItemView, AnItemWithoutANameShowsItsCategory)
{
    Items_Data unnamed;
    unnamed.item_type = EItemType::Shoe_Equip;
    const std::vector<UnlockItemCategory> categories{{EItemType::Cloth, "NEW OUTFIT"}, {EItemType::Shoe_Equip, "NEW SHOES"}};
    // The name falls back in steps: the item's own name, then the text of its category, then the
    // name of the type itself when the list has no entry for it.
    EXPECT_EQ(UnlockItemView::GetItemName(categories, unnamed), "NEW SHOES");
    EXPECT_EQ(UnlockItemView::GetItemName({}, unnamed), "Shoe_Equip");
    Items_Data named = unnamed;
    named.item_name = "Ballet Flats";
    EXPECT_EQ(UnlockItemView::GetItemName(categories, named), "Ballet Flats");
}
