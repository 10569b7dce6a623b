#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "flow/GameMainUIManager.h"
#include "meta/CurrencyUI.h"
#include "meta/StorylineUI.h"
#include "minigames/DressingRoom.h"
#include "minigames/photoshoot/MiniPhotoshootUI.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/LevelEndAnswers.h"
#include "support/game/MiniGameLaunch.h"
#include "support/game/PhotoshootWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using Step = MiniGame_Photoshoot::Step;

const std::string CardKey = ToString(StoryLineType::PreshowGiselle);

// The room with its upgrade screen, as the guide leaves the player in it.
bool RoomOpen()
{
    const GameObject* upgrades = GameMainUIManager::Instance()->DressSceneUpgradeUI();
    return IsDressingRoomShowing() && upgrades != nullptr && upgrades->IsActiveInHierarchy();
}

const StorylineUI* ShownCard()
{
    const GameMainUIManager* menu = GameMainUIManager::Instance();
    return menu != nullptr ? menu->GetGameObject().GetComponentInChildren<StorylineUI>() : nullptr;
}

// A player who reaches the first photoshoot has seen neither the dressing room's guide nor the
// photoshoot's card; 1000 coins buy the floor's next level in the room.
PhotoshootWorld FirstPhotoshoot()
{
    return PhotoshootWorld(false, [] {
        Prefs::DeleteKey(CardKey);
        Prefs::DeleteKey(GameMainUIManager::DRESS_UPGRADE_GUIDE_END);
        Prefs::SetInt(PlayerDataMgr::GAME_CURRENCY, 1000);
    });
}
}  // namespace

// The guide opens the dressing room over the photoshoot: it stays open and usable, with neither the
// photoshoot's card nor its shoes under it, until the player leaves it with BACK; then the card
// shows once and the shoes begin behind it.
TEST(DressingRoomGuide, TheFirstPhotoshootWaitsForTheRoomThenShowsItsCardOnce)
{
    PhotoshootWorld pw = FirstPhotoshoot();
    TestWorld& world = pw.World();
    ASSERT_TRUE(StepUntilLevelReady(world, RoomOpen, 900)) << "the guide opens the room";
    EXPECT_EQ(Prefs::GetInt(GameMainUIManager::DRESS_UPGRADE_GUIDE_END), 1);
    EXPECT_TRUE(CurrencyUI::Instance()->m_root->IsActiveSelf()) << "the room shows the coins";

    for (int second = 1; second <= 6; ++second) {
        world.StepSeconds(1.f);
        SCOPED_TRACE(std::to_string(second) + " s in the room");
        ASSERT_TRUE(RoomOpen());
        EXPECT_EQ(ShownCard(), nullptr) << "no card over the room";
        EXPECT_NE(PhotoshootWorld::Game().GameStep(), Step::SelectShoe) << "the shoes wait";
    }

    LevelEndAnswers::TapOnScreen(world, *world.Find("MainCanvas/DressSceneUpgradeUI/RowFloor/CurrencyButton"));
    world.Step();
    EXPECT_EQ(PlayerDataMgr::Instance()->GetDressSceneUpgradeLevel(EDressSceneUpgradeType::Floor), 2);
    ASSERT_TRUE(RoomOpen()) << "an upgrade keeps the room open";

    LevelEndAnswers::TapOnScreen(world, *world.Find("MainCanvas/DressSceneUpgradeUI/BackButton"));
    ASSERT_TRUE(world.StepUntil([] { return ShownCard() != nullptr; }, 10)) << "the card follows the room";
    EXPECT_FALSE(RoomOpen());
    EXPECT_FALSE(CurrencyUI::Instance()->m_root->IsActiveSelf()) << "the photoshoot hides the coins again";

    const auto screens = [] { return PhotoshootWorld::Screen().GetTransform().GetParent(); };
    ASSERT_TRUE(LevelEndAnswers::AnswerUntil(world, screens, [] { return Prefs::GetInt(CardKey) == 1; }, 60));
    ASSERT_TRUE(pw.StepUntilReady(60)) << "the shoes follow the card";
    world.StepSeconds(2.f);
    EXPECT_EQ(ShownCard(), nullptr) << "the card shows once";
    EXPECT_FALSE(IsDressingRoomShowing());
}
