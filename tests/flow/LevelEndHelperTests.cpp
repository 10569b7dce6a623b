#include "engine/prefs/Prefs.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "flow/LevelEndHelper.h"
#include "flow/LevelFunnelMgr.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/LeaderBoardPup.h"
#include "meta/StorylineUI.h"
#include "support/game/EventSpy.h"
#include "support/game/LevelWorld.h"
#include "support/game/TestMenu.h"

#include <gtest/gtest.h>

namespace {

// The end of a won level as the level controllers run it: the storyline, the board, the next level.
class LevelEnd : public Component {
public:
    Routine Run()
    {
        co_await LevelEndHelper::ShowStoryLine();
        co_await LevelEndHelper::ShowLeaderBoardPopup(0.2f);
        GlobalEvent::DispatchEvent("NextFunnel");
    }
};

LeaderBoardPup* Popup()
{
    GameObject* object = GameObject::Find("MainCanvas/BaseUI/LeaderBoardUI(Clone)");
    return object != nullptr ? object->GetComponent<LeaderBoardPup>() : nullptr;
}

}  // namespace

TEST(LevelEndHelper, ALevelEndWithItsStorylineAndBoardReachesTheNextLevel)
{
    LevelWorld world(3);  // the storyline Well_Done and a board at rank 913
    LevelWorld::SetBestStars(3, 3);
    TestMenu menu = TestMenu::Build();
    (void)LevelFunnelMgr::Instance();
    EventSpy events;
    LevelEnd& end = GameObject::Create("Level").AddComponent<LevelEnd>();
    end.StartRoutine(end.Run());

    ASSERT_TRUE(world.World().StepUntil([&] { return menu.story->GetGameObject().IsActiveSelf(); }));
    world.World().Step(30);
    EXPECT_EQ(Popup(), nullptr) << "the board waits for the storyline";
    menu.story->m_MaskBtn->OnClick().Invoke();

    LeaderBoardPup* popup = nullptr;
    ASSERT_TRUE(world.World().StepUntil(
        [&] {
            popup = Popup();
            return popup != nullptr && popup->m_Next->GetGameObject().IsActiveSelf();
        },
        3000));
    EXPECT_EQ(events.Count("NextFunnel"), 0);
    popup->m_Next->OnClick().Invoke();

    ASSERT_TRUE(world.World().StepUntil([&] { return events.Count("NextFunnel") == 1; }));
    EXPECT_EQ(Prefs::GetInt("Well_Done"), 1);
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 4);
}
