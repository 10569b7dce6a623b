/*
 * Draws the leaderboard popup and a storyline card offscreen, saves pictures of them and measures
 * how much of the screen a chosen element changes. Each test calls Open first, which builds the
 * rendering world and the menu, and stops if no OpenGL context exists. The popup is then driven by
 * running the manager's LeadBoardUIPop routine on a helper component while the world is stepped
 * frame by frame. Effects are judged by comparing a frame that has them with one that hides them,
 * with no step in between.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/LeadBoardManager.h"
#include "meta/LeaderBoardPup.h"
#include "meta/StorylineUI.h"
#include "support/game/LevelWorld.h"
#include "support/game/Screenshot.h"
#include "support/game/TestMenu.h"

#include <gtest/gtest.h>

namespace {

// Has no behaviour of its own: it is a component in the scene for the popup's routine to run on.
class Host : public Component {};


class LeaderboardScreenshot : public ::testing::Test {
protected:
    // GTEST_SKIP and a failed ASSERT leave only this function, so each test has to check
    // IsSkipped() after calling it. On a skip the menu has not been built.
    void Open(int level)
    {
        m_world = std::make_unique<LevelWorld>(level, LevelWorld::Tables{}, false, true);
        // The device is looked up only after the world has been constructed with rendering on.
        if (RenderDevice::Current() == nullptr) {
            GTEST_SKIP() << "no OpenGL 3.3 context (SDL offscreen driver with Mesa's llvmpipe is needed)";
        }
        LevelWorld::SetBestStars(level, 3);
        m_menu = TestMenu::Build();
    }

    // Pops the board up and plays it until the effect under the popup at `path` shows; null when
    // it never does.
    GameObject* PlayUntilShown(const std::string& path, int maxFrames)
    {
        Host& host = GameObject::Create("Host").AddComponent<Host>();
        host.StartRoutine(LeadBoardManager::Instance()->LeadBoardUIPop());
        GameObject* effect = nullptr;
        m_world->World().StepUntil(
            [&] {
                // The popup is a clone that appears while the routine runs, so the path is looked
                // up again at each check.
                effect = GameObject::Find("MainCanvas/BaseUI/LeaderBoardUI(Clone)/Window/" + path);
                return effect != nullptr && effect->IsActiveInHierarchy();
            },
            maxFrames);
        // Stepping also ends when the frames run out, and `effect` may then point to an object
        // that exists but is still hidden. Its visibility is therefore tested once more.
        return effect != nullptr && effect->IsActiveInHierarchy() ? effect : nullptr;
    }

    // The share of `rect`'s screen area that the effect changes (the menu canvas is an overlay:
    // world corners are screen pixels), after a screenshot named `name`.
    float CaptureAndCompare(GameObject& effect, const RectTransform& rect, const std::string& name, int below, int above)
    {
        SaveScreenshot(m_world->World(), name);
        // The two renders must follow each other without a step, otherwise other animation would
        // count as a change. The effect stays hidden afterwards, so read its state before calling
        // this.
        const Texture2D with = m_world->World().RenderScreen();
        effect.SetActive(false);
        const Texture2D without = m_world->World().RenderScreen();
        const auto corners = rect.GetWorldCorners();
        // Corner 0 holds the low x and y and corner 2 the high ones. `below` and `above` widen the
        // area vertically for effects that spill over the element.
        return ChangedShare(with, without, static_cast<int>(corners[0].x), static_cast<int>(corners[0].y) - below,
                            static_cast<int>(corners[2].x), static_cast<int>(corners[2].y) + above);
    }

    std::unique_ptr<LevelWorld> m_world;
    // Declared after the world, so the menu references are destroyed before the world is.
    TestMenu m_menu;
};

}  // namespace

TEST_F(LeaderboardScreenshot, TheBoardMidClimb)
{
    Open(49);  // rank 2: the player climbs two rows
    if (IsSkipped()) {
        return;
    }
    Host& host = GameObject::Create("Host").AddComponent<Host>();
    host.StartRoutine(LeadBoardManager::Instance()->LeadBoardUIPop());
    LeaderBoardPup* popup = nullptr;
    // The condition also fills in `popup`. It ends the stepping at the first frame where the
    // player's bar has risen to y = -350 or higher, which catches it during the climb.
    ASSERT_TRUE(m_world->World().StepUntil(
        [&] {
            GameObject* object = GameObject::Find("MainCanvas/BaseUI/LeaderBoardUI(Clone)");
            popup = object != nullptr ? object->GetComponent<LeaderBoardPup>() : nullptr;
            return popup != nullptr && popup->m_Scroll->m_PlayerInfo->GetAnchoredPosition().y >= -350.f;
        },
        3000));
    SaveScreenshot(m_world->World(), "leaderboard_mid_climb");
    EXPECT_GT(ShareDrawnBy(m_world->World(), popup->m_Scroll->m_PlayerInfo->GetGameObject()), 0.5f) << "the player's bar on its way up";
}

// The player's bar after its climb: the celebration bursts over it.
TEST_F(LeaderboardScreenshot, TheCelebrationBurstsOverThePlayersBar)
{
    Open(49);
    if (IsSkipped()) {
        return;
    }
    GameObject* celebrate = PlayUntilShown("Viewport/Scroll/PlayerBar/LeaderboardCelebrate", 3000);
    ASSERT_NE(celebrate, nullptr);
    // Gives the burst time to emit before its particles are counted.
    m_world->World().StepSeconds(0.35f);
    int particles = 0;
    // The effect may consist of several systems, so the counts of the whole hierarchy are added
    // up.
    for (ParticleSystem* system : ParticleSystem::InHierarchy(*celebrate)) {
        particles += system->GetParticleCount();
    }
    EXPECT_GT(particles, 40);
    // Around the bar: the burst changes a good share of it.
    const RectTransform& bar = *celebrate->GetTransform().GetParent()->GetGameObject().GetRectTransform();
    // Compares the area of the bar, the effect's parent, extended by 80 pixels below and 160 above
    // for the particles that fly out.
    const float share = CaptureAndCompare(*celebrate, bar, "leaderboard_celebration", 80, 160);
    EXPECT_GT(share, 0.03f);
}

// A gift opens: the title rays shine behind the new title.
TEST_F(LeaderboardScreenshot, TheTitleLightRaysShineBehindAnUnlockedTitle)
{
    Open(13);  // the "ARTIST" title is handed out
    if (IsSkipped()) {
        return;
    }
    GameObject* rays = PlayUntilShown("TitleGroup/TitleLightRay", 4000);
    ASSERT_NE(rays, nullptr);
    m_world->World().StepSeconds(1.5f);
    // Checked before the capture, because CaptureAndCompare deactivates the rays.
    EXPECT_TRUE(rays->GetComponent<ParticleSystem>()->IsPlaying()) << "the rays play as soon as they are shown";
    // The rays are measured over their parent's rectangle, the title group, without any margin.
    const RectTransform& title = *rays->GetTransform().GetParent()->GetGameObject().GetRectTransform();
    EXPECT_GT(CaptureAndCompare(*rays, title, "leaderboard_title_light_ray", 0, 0), 0.05f);
}

TEST_F(LeaderboardScreenshot, AStorylineCard)
{
    Open(3);
    if (IsSkipped()) {
        return;
    }
    m_menu.story->ShowStoryline(StoryLineType::Well_Done, {});
    m_world->World().Step(2);
    SaveScreenshot(m_world->World(), "storyline_card");
    EXPECT_GT(ShareDrawnBy(m_world->World(), m_menu.story->m_content->GetGameObject()), 0.3f) << "the story picture";
    // Letters cover far less of their box than a picture does, so a much lower share is enough
    // here.
    EXPECT_GT(ShareDrawnBy(m_world->World(), m_menu.story->m_Title->GetGameObject()), 0.03f) << "the title";
}
