/*
 * Loads the game's sound clips by path through the resource loader and checks that each exists and
 * has a length that suits its use. Effects must be short, loops exactly one second and music one
 * to two minutes. A final case pins down what a missing path gives: an empty result and a warning.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every clip the game plays by path is made at build time and found by the resource loader, so the
// game never meets a missing sound.
TEST(GeneratedClips, EveryEffectTheGamePlaysLoadsByPathAndIsShort)
{
    // A new effect has to be added to this list by hand to be covered.
    std::vector<std::string> effects{"click_sfx", "start_button", "coin", "star", "success", "fail_try_to_be_a_swan",
                                     "miss_1", "miss_2", "miss_3", "prefect_hit", "unprefect_hit", "bending_shoes_1",
                                     "bending_shoes_2", "camera_shutter", "box", "1.17", "1.18", "1.21"};
    // Adds "pop (1)" to "pop (9)", with the space and brackets that are part of the path.
    for (int n = 1; n <= 9; ++n) {
        effects.push_back("pop (" + std::to_string(n) + ")");
    }
    for (const std::string& name : effects) {
        const auto clip = Resources::Load<AudioClip>("Audio/" + name);
        // A missing clip ends the test here, as the checks below dereference the pointer.
        ASSERT_TRUE(clip) << name;
        // The name is the last part of the path, while GetPathOrName keeps the folder as well.
        EXPECT_EQ(clip->GetName(), name);
        EXPECT_EQ(clip->GetPathOrName(), "Audio/" + name);
        EXPECT_GT(clip->GetLength(), 0.05f) << name;
        EXPECT_LT(clip->GetLength(), 3.f) << name;
    }
}

TEST(GeneratedClips, LoopsLastExactlyOneSecondAndMusicOneToTwoMinutes)
{
    for (const char* loop : {"Audio/Coin_Counter_new", "Audio/cutting_insole_loop"}) {
        const auto clip = Resources::Load<AudioClip>(loop);
        ASSERT_TRUE(clip) << loop;
        EXPECT_FLOAT_EQ(clip->GetLength(), 1.f) << loop;
    }
    for (const char* music : {"Audio/bg_music_01", "Audio/bg_music_02", "Audio/minigame_music"}) {
        const auto clip = Resources::Load<AudioClip>(music);
        ASSERT_TRUE(clip) << music;
        EXPECT_GE(clip->GetLength(), 60.f) << music;
        EXPECT_LE(clip->GetLength(), 120.f) << music;
    }
}

TEST(GeneratedClips, AnUnknownClipIsNoneWithAWarning)
{
    LogCapture capture;
    EXPECT_FALSE(Resources::Load<AudioClip>("Audio/no_such_clip"));
    EXPECT_TRUE(capture.Contains(ELogLevel::Warning, "Resources->Load: not found Audio/no_such_clip"));
}
