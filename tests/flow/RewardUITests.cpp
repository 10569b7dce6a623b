/*
 * Tests the reward popup, which offers an item and takes one choice: earn it by video, use it, or
 * decline. The fixture opens it either from a level row, which offers the video, or from a single
 * item id, which offers use. Tests then step past the opening animation, press buttons through the
 * helpers, and check the callback count and the player's data.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/RewardUI.h"
#include "meta/GameRvButton.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/AdsHelper.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/MenuWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

PlayerDataMgr& Player() { return *PlayerDataMgr::Instance(); }

bool Shown(const Component* control) { return control != nullptr && control->GetGameObject().IsActiveInHierarchy(); }

class RewardUITest : public ::testing::Test {
public:
    void SetUp() override
    {
        m_world.reset();  // one engine at a time
        m_world = std::make_unique<MenuWorld>(2);
        // Videos finish only when a test says so, which WatchVideo does with a successful result.
        m_world->AnswerVideosByHand();
        // The popup lives in the world made just above, so the pointer is fetched anew at each
        // SetUp; the old one died with the old world.
        GameObject* made = Object::Instantiate(*PrefabRegistry::Find(RewardUI::TEMPLATE_PATH), &m_world->PopupRoot());
        m_popup = made->GetComponent<RewardUI>();
    }
    void OpenForLevel(int level)
    {
        const auto row = LevelFunnelMgr::Instance()->GetLevelFunnels(level);
        ASSERT_TRUE(row.has_value());
        m_popup->Init(*row, [this] { ++m_chosen; }, {row->location});
    }
    void OpenForItem(int id) { m_popup->Init(id, [this] { ++m_chosen; }); }
    void WatchVideo() { m_world->PlayVideo(*m_popup->m_earnItBtn, true); }
    void Use() { m_popup->m_useBtn->OnClick().Invoke(); }
    void NoThanks() { m_popup->m_noThanksBtn->OnClick().Invoke(); }

    std::unique_ptr<MenuWorld> m_world;
    RewardUI* m_popup = nullptr;
    // Counts calls of the popup's callback. Both ways of opening share it, so it keeps adding up
    // over several showings.
    int m_chosen = 0;
};

}  // namespace

TEST_F(RewardUITest, ALevelRowOffersTheVideoAfterTheOpeningAndNamesTheItem)
{
    OpenForLevel(7);
    EXPECT_EQ(m_popup->m_RewardName->GetText(), "Swan Tutu");
    EXPECT_EQ(m_popup->m_earnItBtn->m_location, "Level7Reward");
    EXPECT_TRUE(m_popup->light->IsActiveSelf());
    m_world->World().StepSeconds(1.4f);
    EXPECT_FALSE(Shown(m_popup->m_noThanksBtn.Get()));
    // The buttons appear between 1.4 and 1.6 seconds after opening, which is why other tests step
    // 1.6 before they choose.
    m_world->World().StepSeconds(0.2f);
    EXPECT_TRUE(Shown(m_popup->m_noThanksBtn.Get()));
    EXPECT_TRUE(Shown(m_popup->m_earnItBtn.Get()));
    EXPECT_FALSE(Shown(m_popup->m_useBtn.Get()));
}

TEST_F(RewardUITest, OneItemOffersUseAndAnUnnamedOneShowsItsCategory)
{
    OpenForItem(302);
    EXPECT_EQ(m_popup->m_RewardName->GetText(), "NEW OUTFIT");
    EXPECT_EQ(m_popup->m_RewardNameShadow->GetText(), "NEW OUTFIT");
    m_world->World().StepSeconds(1.6f);
    EXPECT_TRUE(Shown(m_popup->m_useBtn.Get()));
    EXPECT_FALSE(Shown(m_popup->m_earnItBtn.Get()));
    EXPECT_TRUE(Shown(m_popup->m_noThanksBtn.Get()));
}

TEST_F(RewardUITest, EachOfTheThreeChoicesActsOncePerShowing)
{
    struct Case {
        const char* name;
        bool forLevel;
        std::function<void(RewardUITest&)> choose;
        bool unlocked;
        bool setAside;
        bool worn;
    };
    // The three flags are exclusive: a video unlocks item 301, declining sets it aside, and use
    // wears it without unlocking it.
    const std::vector<Case> cases{
        {"earn", true, [](RewardUITest& t) { t.WatchVideo(); }, true, false, false},
        {"no thanks", true, [](RewardUITest& t) { t.NoThanks(); }, false, true, false},
        {"use", false, [](RewardUITest& t) { t.Use(); }, false, false, true},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh player and popup, as an item unlocked or worn by the previous
        // case would spoil the checks. The callback count and the static ad flag outlive the
        // world, so they are reset by hand.
        SetUp();
        m_chosen = 0;
        AdsHelper::m_ignoreInterstitial = false;
        if (c.forLevel) {
            OpenForLevel(7);
        } else {
            OpenForItem(301);
        }
        m_world->World().StepSeconds(1.6f);
        c.choose(*this);
        // The remaining buttons are pressed after the choice and must change nothing. The video is
        // tried only for a level row, since an item showing does not offer it.
        NoThanks();
        Use();
        if (c.forLevel) {
            WatchVideo();
        }
        EXPECT_EQ(m_chosen, 1) << c.name;
        EXPECT_EQ(Player().IsUnlocked(301), c.unlocked) << c.name;
        EXPECT_EQ(Player().IsCacheUnlockItem(301), c.setAside) << c.name;
        EXPECT_EQ(Player().GetSelectedItemId(EItemType::Cloth) == 301, c.worn) << c.name;
        EXPECT_EQ(m_popup->m_MarkSelect, c.worn) << c.name;
        // Only the watched video sets the flag that skips the interstitial.
        EXPECT_EQ(AdsHelper::m_ignoreInterstitial, c.unlocked) << c.name;

        OpenForItem(301);  // a new showing takes a choice again
        m_world->World().StepSeconds(1.6f);
        NoThanks();
        EXPECT_EQ(m_chosen, 2) << c.name;
    }
}

TEST_F(RewardUITest, AnUnknownItemClosesAtOnce)
{
    OpenForItem(999);
    // The callback still fires, so the caller can go on, and the later press on the closed popup
    // does not fire it again.
    EXPECT_EQ(m_chosen, 1);
    EXPECT_TRUE(m_world->World().Log().Contains("RewardUI->Refresh: no item 999"));
    NoThanks();
    EXPECT_EQ(m_chosen, 1);
    EXPECT_FALSE(Player().IsCacheUnlockItem(999));
}
