/*
 * Boots a whole game world into its start scene and drives the audition screen by taps on object
 * paths, as a player would, then reads the screen's fields, the stored choices and the dispatched
 * events. One fixture does the boot and looks the screen up; a second one runs the same boot with
 * rendering on for the picture test. A test has to begin with the lookup and its null check, since
 * what follows dereferences the result.
 */
#include "TestWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "flow/GameMainUIManager.h"
#include "flow/LevelFunnelMgr.h"
#include "game/EventSpy.h"
#include "meta/AuditionUI.h"
#include "support/game/ListWorld.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {
constexpr const char* AuditionPath = "MainCanvas/BaseUI/AuditionUI(Clone)";

// A fresh install booted into level 1, where the audition waits over the dancer.
class AuditionTest : public ::testing::Test {
protected:
    explicit AuditionTest(bool rendering = false) : world(GameWorldOptions(GameContent(), rendering))
    {
        SceneManager::LoadScene("Boot");
        // A failed boot is recorded with EXPECT, since a constructor cannot use ASSERT; the tests
        // then stop at their own null check.
        EXPECT_TRUE(world.StepUntil([this] {
            return !LevelFunnelMgr::Instance()->IsLevelLoading() && world.Find("LoadingUI") == nullptr;
        }));
    }
    AuditionUI* Audition()
    {
        GameObject* shown = world.Find(AuditionPath);
        // A destroyed object can still be found by its path until its destruction is carried out,
        // so a pending one counts as gone here.
        return shown != nullptr && !shown->IsPendingDestroy() ? shown->GetComponent<AuditionUI>() : nullptr;
    }

    TestWorld world;
};

class AuditionScreenshotTest : public AuditionTest {
protected:
    AuditionScreenshotTest() : AuditionTest(true) {}
};
}  // namespace

TEST_F(AuditionTest, EachCardDeliversItsOutfitWithTheChignonAndNextActsOnce)
{
    AuditionUI* audition = Audition();
    ASSERT_NE(audition, nullptr);
    EXPECT_FALSE(audition->m_Next->GetGameObject().IsActiveSelf()) << "nothing to confirm yet";
    const std::array<Handle<Button>, 3> cards{audition->m_oufit_01, audition->m_oufit_02, audition->m_oufit_03};
    const std::array<int, 3> outfits{10000039, 10000038, 10000040};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        world.Tap(std::string(AuditionPath) + "/Oufit_0" + std::to_string(i + 1));
        EXPECT_EQ(audition->oufit_select, outfits[i]);
        EXPECT_EQ(audition->model_select, 30000004);
        for (std::size_t other = 0; other < cards.size(); ++other) {
            EXPECT_EQ(cards[other]->GetTransform().Find("select")->GetGameObject().IsActiveSelf(), other == i) << i << " " << other;
        }
    }
    // The loop ended on the third card, so tapping the second again makes 10000038, and not the
    // last outfit of the loop, the one that must be stored.
    world.Tap(std::string(AuditionPath) + "/Oufit_02");
    EventSpy spy;
    world.Tap(std::string(AuditionPath) + "/Next");
    world.Tap(std::string(AuditionPath) + "/Next");
    EXPECT_EQ(spy.Count("RetryFunnel"), 1) << "a second tap before the screen goes does nothing";
    EXPECT_EQ(Prefs::GetInt("Cloth"), 10000038);
    EXPECT_EQ(Prefs::GetInt("Model"), 30000004);
    world.StepSeconds(0.6f);
    EXPECT_EQ(Audition(), nullptr);
}

TEST_F(AuditionScreenshotTest, TheCardsAndTitleLeaveTheDancerInView)
{
    AuditionUI* audition = Audition();
    ASSERT_NE(audition, nullptr);
    world.Tap(std::string(AuditionPath) + "/Oufit_01");
    const Screenshot shot = SaveScreenshot(world, "audition");
    EXPECT_GT(shot.colours, 50);
    // The dancer stands in the screen's middle: the banner keeps above it and the cards below.
    const Rect banner = ListWorld::ScreenRect(*world.Find(std::string(AuditionPath) + "/Banner"));
    const Rect card = ListWorld::ScreenRect(audition->m_oufit_02->GetGameObject());
    // Heights grow upwards: the banner's lower edge must be above 1024 and the card's upper edge
    // below 358.4 of 1280.
    EXPECT_GT(banner.y, 1280.f * 0.8f);
    EXPECT_LT(card.y + card.height, 1280.f * 0.28f);
}
