#include "TestWorld.h"
#include "engine/render/Texture2D.h"
#include "sdk/haptics/Haptics.h"
#include "sdk/haptics/HapticsFlash.h"

#include <gtest/gtest.h>

TEST(Haptics, PlaysAreRecordedWithTheirFrame)
{
    TestWorld world;
    world.Step(3);
    Haptics::Play(EHapticType::Heavy);
    Haptics::Play(EHapticType::Success);
    ASSERT_EQ(world.Haptics().Records().size(), 2u);
    EXPECT_EQ(world.Haptics().Records()[0].frame, 3);
    EXPECT_EQ(world.Haptics().Records()[0].type, EHapticType::Heavy);
    EXPECT_EQ(world.Haptics().Count(EHapticType::Success), 1);
}

// The game's stored switch is the one "haptics active" state: reads and writes go through it.
TEST(Haptics, TheBoundSwitchSilencesPlaysButNeverStops)
{
    TestWorld world;
    int storedOff = 0;  // the game's switch: 0 on, 1 off
    Haptics::BindActiveState([&] { return storedOff == 0; }, [&](bool active) { storedOff = active ? 0 : 1; });
    Haptics::SetActive(false);
    EXPECT_EQ(storedOff, 1);
    EXPECT_FALSE(Haptics::IsActive());
    Haptics::Play(EHapticType::Rigid);
    Haptics::StopAll();
    EXPECT_TRUE(world.Haptics().Records().empty());
    EXPECT_EQ(world.Haptics().StopCount(), 1);
    storedOff = 0;  // switched on elsewhere: the state follows the switch
    Haptics::Play(EHapticType::Light);
    EXPECT_EQ(world.Haptics().Count(EHapticType::Light), 1);
}

TEST(Haptics, FlashLastsEightyMillisecondsOfRealTimeUntilStopped)
{
    TestWorld world;
    Haptics::Play(EHapticType::Medium);
    EXPECT_FALSE(Haptics::IsFlashing());  // only with the flash installed
    HapticsFlash::Install(world.GetEngine());
    Haptics::Play(EHapticType::Medium);
    EXPECT_TRUE(Haptics::IsFlashing());
    world.Step(5);  // real time starts with the first frame: 67 ms later
    EXPECT_TRUE(Haptics::IsFlashing());
    world.Step(1);  // 83 ms
    EXPECT_FALSE(Haptics::IsFlashing());
    Haptics::Play(EHapticType::Medium);
    Haptics::StopAll();
    EXPECT_FALSE(Haptics::IsFlashing());
}

TEST(Haptics, TheFlashFramesTheScreenEdges)
{
    TestWorldOptions options;
    options.rendering = true;
    TestWorld world(options);
    HapticsFlash::Install(world.GetEngine());
    Haptics::Play(EHapticType::Heavy);
    const Texture2D flashing = world.RenderScreen();
    EXPECT_GT(flashing.GetPixel(4, 640).r, 0.5f) << "the left edge lights up";
    EXPECT_FLOAT_EQ(flashing.GetPixel(360, 640).r, 0.f) << "the middle stays as it was";
    world.Step(6);
    EXPECT_FLOAT_EQ(world.RenderScreen().GetPixel(4, 640).r, 0.f);
}
