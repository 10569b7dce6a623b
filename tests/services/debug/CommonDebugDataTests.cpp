/*
 * Writes a debug settings asset into a temporary content folder, starts a world on it and reads
 * the static accessors of CommonDebugData. Each test calls Start first, as there is no world
 * before that. A flag reads as on only if both the master switch and the module's own setting are
 * on, whereas the counter position is returned whatever the switch says.
 */
#include "TempDir.h"
#include "TestWorld.h"
#include "engine/core/Directory.h"
#include "engine/core/File.h"
#include "services/debug/CommonDebugData.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using Nuvo::Game::CommonDebugData;

namespace {

// A world whose debug settings asset is the given text (none when empty).
class CommonDebugDataTest : public ::testing::Test {
protected:
    void Start(const std::string& asset)
    {
        if (!asset.empty()) {
            const auto file = content.Path() / "resources/debug/debug_settings.json";
            // A failed assertion here returns from Start alone, so the test body would go on
            // without a world.
            ASSERT_TRUE(Directory::Create(file.parent_path()));
            ASSERT_TRUE(File::WriteAllText(file, asset));
        }
        // Registered before the world is made, so that the module type named in the asset is known
        // when the settings are loaded.
        CommonDebugData::Register();
        TestWorldOptions options;
        options.content = content.Path();
        world.emplace(options);
    }

    static std::string Asset(bool masterSwitch)
    {
        return std::string(R"({"isEnabled": )") + (masterSwitch ? "true" : "false") +
               R"(, "moduleDatas": [{"type": "Nuvo.Game.CommonDebugData", "settings": {"godMode": true, "m_IsSkipRVPopupEnabled": true,
               "m_IsFpsHudEnable": true, "m_FPSHudStartPos": [30, 40], "m_IsSkipInterstitialEnabled": false}}]})";
    }

    // Declared before the world, so the folder is destroyed after it.
    TempDir content;
    std::optional<TestWorld> world;
};

}  // namespace

TEST_F(CommonDebugDataTest, FlagsCountOnlyWithTheMasterSwitchOn)
{
    Start(Asset(true));
    EXPECT_TRUE(CommonDebugData::InGodMode());
    EXPECT_TRUE(CommonDebugData::SkipRVPopupEnabled());
    EXPECT_TRUE(CommonDebugData::FpsHUDEable());
    EXPECT_FALSE(CommonDebugData::SkipInterstitialEnabled());
    // The asset does not mention this flag at all, and a flag left out stays off.
    EXPECT_FALSE(CommonDebugData::DebugLogEnabled());
    EXPECT_EQ(CommonDebugData::FpsStartPos(), Vector2(30.f, 40.f));
}

TEST_F(CommonDebugDataTest, WithTheMasterSwitchOffEveryFlagIsOffButTheCounterPositionStays)
{
    Start(Asset(false));
    EXPECT_FALSE(CommonDebugData::InGodMode());
    EXPECT_FALSE(CommonDebugData::SkipRVPopupEnabled());
    EXPECT_FALSE(CommonDebugData::FpsHUDEable());
    EXPECT_EQ(CommonDebugData::FpsStartPos(), Vector2(30.f, 40.f));
}

TEST_F(CommonDebugDataTest, WithoutTheModuleEveryFlagIsOff)
{
    Start(R"({"isEnabled": true, "moduleDatas": []})");
    EXPECT_FALSE(CommonDebugData::InGodMode());
    EXPECT_FALSE(CommonDebugData::FlurryEnableEnabled());
    // With no module to supply a position, the accessor falls back to zero.
    EXPECT_EQ(CommonDebugData::FpsStartPos(), Vector2(0.f));
}
