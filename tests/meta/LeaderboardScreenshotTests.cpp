#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "meta/LeadBoardManager.h"
#include "meta/LeaderBoardPup.h"
#include "meta/StorylineUI.h"
#include "support/game/LevelWorld.h"
#include "support/game/Screenshot.h"
#include "support/game/TestMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

class Host : public Component {};

// Renders the screen into "screenshots/<name>.png" under the tests' build folder and checks that
// it shows more than a blank screen.
void Capture(TestWorld& world, const std::string& name)
{
    const Texture2D screen = world.RenderScreen();
    std::set<std::uint32_t> colours;
    for (const Color32& c : screen.GetPixels32()) {
        colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
    }
    EXPECT_GT(colours.size(), 5u) << name;
    const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    const std::vector<std::uint8_t> png = screen.EncodeToPNG();
    std::ofstream(folder / (name + ".png"), std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                    static_cast<std::streamsize>(png.size()));
    Log::Info("LeaderboardScreenshot: wrote " + (folder / (name + ".png")).string());
}

class LeaderboardScreenshot : public ::testing::Test {
protected:
    void Open(int level)
    {
        m_world = std::make_unique<LevelWorld>(level, LevelWorld::Tables{}, false, true);
        if (RenderDevice::Current() == nullptr) {
            GTEST_SKIP() << "no OpenGL 3.3 context (SDL offscreen driver with Mesa's llvmpipe is needed)";
        }
        LevelWorld::SetBestStars(level, 3);
        m_menu = TestMenu::Build();
    }

    std::unique_ptr<LevelWorld> m_world;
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
    ASSERT_TRUE(m_world->World().StepUntil(
        [&] {
            GameObject* object = GameObject::Find("MainCanvas/BaseUI/LeaderBoardUI(Clone)");
            popup = object != nullptr ? object->GetComponent<LeaderBoardPup>() : nullptr;
            return popup != nullptr && popup->m_Scroll->m_PlayerInfo->GetAnchoredPosition().y >= -350.f;
        },
        3000));
    Capture(m_world->World(), "leaderboard_mid_climb");
}

// The player's bar after its climb: the celebration bursts over it.
TEST_F(LeaderboardScreenshot, TheCelebrationBurstsOverThePlayersBar)
{
    Open(49);
    if (IsSkipped()) {
        return;
    }
    Host& host = GameObject::Create("Host").AddComponent<Host>();
    host.StartRoutine(LeadBoardManager::Instance()->LeadBoardUIPop());
    GameObject* celebrate = nullptr;
    ASSERT_TRUE(m_world->World().StepUntil(
        [&] {
            celebrate = GameObject::Find("MainCanvas/BaseUI/LeaderBoardUI(Clone)/Window/Viewport/Scroll/PlayerBar/LeaderboardCelebrate");
            return celebrate != nullptr && celebrate->IsActiveInHierarchy();
        },
        3000));
    m_world->World().StepSeconds(0.35f);
    int particles = 0;
    for (ParticleSystem* system : ParticleSystem::InHierarchy(*celebrate)) {
        particles += system->GetParticleCount();
    }
    EXPECT_GT(particles, 40);
    Capture(m_world->World(), "leaderboard_celebration");
    const Texture2D with = m_world->World().RenderScreen();
    celebrate->SetActive(false);
    const Texture2D without = m_world->World().RenderScreen();

    // Compare around the bar on the screen: the burst changes a good share of it.
    // The menu canvas is an overlay: its world corners are screen pixels.
    const auto corners = celebrate->GetTransform().GetParent()->GetGameObject().GetRectTransform()->GetWorldCorners();
    const Rect bar(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
    const float share = ChangedShare(with, without, static_cast<int>(bar.x), static_cast<int>(bar.y) - 80,
                                     static_cast<int>(bar.x + bar.width), static_cast<int>(bar.y + bar.height) + 160);
    EXPECT_GT(share, 0.03f);
}

// A gift opens: the title rays shine behind the new title.
TEST_F(LeaderboardScreenshot, TheTitleLightRaysShineBehindAnUnlockedTitle)
{
    Open(13);  // the "ARTIST" title is handed out
    if (IsSkipped()) {
        return;
    }
    Host& host = GameObject::Create("Host").AddComponent<Host>();
    host.StartRoutine(LeadBoardManager::Instance()->LeadBoardUIPop());
    GameObject* rays = nullptr;
    ASSERT_TRUE(m_world->World().StepUntil(
        [&] {
            rays = GameObject::Find("MainCanvas/BaseUI/LeaderBoardUI(Clone)/Window/TitleGroup/TitleLightRay");
            return rays != nullptr && rays->IsActiveInHierarchy();
        },
        4000));
    m_world->World().StepSeconds(1.5f);
    EXPECT_TRUE(rays->GetComponent<ParticleSystem>()->IsPlaying()) << "the rays play as soon as they are shown";
    Capture(m_world->World(), "leaderboard_title_light_ray");
    const Texture2D with = m_world->World().RenderScreen();
    rays->SetActive(false);
    const Texture2D without = m_world->World().RenderScreen();
    const auto corners = rays->GetTransform().GetParent()->GetGameObject().GetRectTransform()->GetWorldCorners();
    EXPECT_GT(ChangedShare(with, without, static_cast<int>(corners[0].x), static_cast<int>(corners[0].y),
                           static_cast<int>(corners[2].x), static_cast<int>(corners[2].y)),
              0.05f);
}

TEST_F(LeaderboardScreenshot, AStorylineCard)
{
    Open(3);
    if (IsSkipped()) {
        return;
    }
    m_menu.story->ShowStoryline(StoryLineType::Well_Done, {});
    m_world->World().Step(2);
    Capture(m_world->World(), "storyline_card");
}
