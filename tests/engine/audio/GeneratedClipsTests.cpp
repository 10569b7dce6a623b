#include "engine/audio/AudioClip.h"
#include "engine/core/File.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::shared_ptr<AudioClip> LoadGenerated(const std::string& name)
{
    const auto path = std::filesystem::path(GENERATED_RESOURCES_DIR) / "Audio" / (name + ".wav");
    auto bytes = File::ReadAllBytes(path);
    return bytes ? AudioClip::Decode("Audio/" + name, std::move(*bytes)) : nullptr;
}

}  // namespace

// Every clip the game plays by path is made at build time, so the game never meets a missing sound.
TEST(GeneratedClips, EveryEffectTheGamePlaysIsShortAndDecodes)
{
    std::vector<std::string> effects{"click_sfx", "start_button", "coin", "star", "success", "fail_try_to_be_a_swan",
                                     "miss_1", "miss_2", "miss_3", "prefect_hit", "unprefect_hit", "bending_shoes_1",
                                     "bending_shoes_2", "camera_shutter", "box", "1.17", "1.18", "1.21"};
    for (int n = 1; n <= 9; ++n) {
        effects.push_back("pop (" + std::to_string(n) + ")");
    }
    for (const std::string& name : effects) {
        const auto clip = LoadGenerated(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->GetLength(), 0.05f) << name;
        EXPECT_LT(clip->GetLength(), 3.f) << name;
    }
}

TEST(GeneratedClips, LoopsLastExactlyOneSecondAndMusicOneToTwoMinutes)
{
    for (const char* loop : {"Coin_Counter_new", "cutting_insole_loop"}) {
        const auto clip = LoadGenerated(loop);
        ASSERT_TRUE(clip) << loop;
        EXPECT_FLOAT_EQ(clip->GetLength(), 1.f) << loop;
    }
    for (const char* music : {"bg_music_01", "bg_music_02", "minigame_music"}) {
        const auto clip = LoadGenerated(music);
        ASSERT_TRUE(clip) << music;
        EXPECT_GE(clip->GetLength(), 60.f) << music;
        EXPECT_LE(clip->GetLength(), 120.f) << music;
    }
}
