/*
 * Renders the dancer in running game scenes, saves the frames as pictures and checks that each has
 * a colour count above 50, so a blank or flat frame fails while her looks are left to the eye. One
 * test plays pose levels through PoseLevelWorld; the other dresses the rig of a HandleScene on a
 * lit stage. Both ask for the render device after a world is built and skip without one.
 */
#include "dancer/Character.h"
#include "dancer/CharacterSuitFactory.h"
#include "dancer/EnvironmentFactory.h"
#include "dancer/PoseLevel.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/HandleScene.h"
#include "game/Screenshot.h"
#include "support/game/PoseLevelWorld.h"

#include <gtest/gtest.h>

// How the dancer looks where a player meets her: the first level's start, an arabesque held at the
// win, a gown and a change of clothes. Written to "screenshots/dancer_look_<name>.png".
namespace {
constexpr int MirrorRoom = 20000007;
constexpr int JulietGown = 10000015;
constexpr int BallGown = 10000019;
constexpr int PinkTutu = 10000002;
constexpr int BunHair = 30000006;
constexpr int DefaultCloth = 10000001;

}  // namespace

TEST(DancerLookScreenshot, FirstLevelStartAndArabesqueWin)
{
    {
        // The inner block ends this world before the next PoseLevelWorld is built, so the two
        // never overlap.
        PoseLevelWorld game(1, true);
        if (RenderDevice::Current() == nullptr) {
            GTEST_SKIP() << "no OpenGL context";
        }
        ASSERT_TRUE(game.StepUntilStartScreen());
        game.World().StepSeconds(0.5f);
        EXPECT_GT(SaveScreenshot(game.World(), "dancer_look_level1_start").colours, 50);
    }
    PoseLevelWorld game(5, true);  // "Arabesque"
    TestWorld& world = game.World();
    ASSERT_TRUE(game.StepUntilStartScreen());
    game.TapStart();
    ASSERT_TRUE(game.StepUntilHandlesShown());
    game.DragAllToGoals();
    // The limit of 600 makes a win that never comes fail here instead of stepping forever.
    ASSERT_TRUE(world.StepUntil([] { return PoseLevelWorld::Level()->IsGameEnd(); }, 600));
    world.StepSeconds(1.5f);
    EXPECT_GT(SaveScreenshot(world, "dancer_look_arabesque").colours, 50);
}

TEST(DancerLookScreenshot, GownsAndAChangeOfClothes)
{
    // The dancer in the mirror room, dressed by the wardrobe's factory and drawn.
    const auto shoot = [](HandleScene& scene, const char* name, int cloth) {
        GameObject& girl = scene.rig.Girl().GetGameObject();
        CharacterSuitFactory::GenerateByItemType(girl, EItemType::Cloth, cloth);
        scene.rig.World().Step(2);
        EXPECT_GT(SaveScreenshot(scene.rig.World(), name).colours, 50) << name;
    };
    const auto stage = [](HandleScene& scene) {
        scene.LightStage();
        EnvironmentFactory::GenerateEnvironment(GameObject::Create("EnvironmentRoot").GetTransform(), MirrorRoom);
        CharacterSuitFactory::GenerateCharacter(scene.rig.Girl().GetGameObject(), BunHair, DefaultCloth, 0);
    };
    // Each gown gets a fresh scene, so nothing worn in one picture carries over into the next.
    for (const auto& [name, cloth] : {std::pair{"dancer_look_juliet_gown", JulietGown}, std::pair{"dancer_look_ball_gown", BallGown}}) {
        HandleScene scene(true);
        if (RenderDevice::Current() == nullptr) {
            GTEST_SKIP() << "no OpenGL context";
        }
        stage(scene);
        shoot(scene, name, cloth);
    }
    // One scene serves both pictures, so the second shows clothes replaced on a dancer already
    // dressed. The loop above has left the test by now if there is no device.
    HandleScene scene(true);
    stage(scene);
    shoot(scene, "dancer_look_dress_before", DefaultCloth);
    shoot(scene, "dancer_look_dress_after", PinkTutu);
}
