/*
 * Tests a mixer's tree of groups and the named volumes it exposes, using the game's own mixer file
 * and small broken texts. A group is looked up by its path, which joins its ancestors' names with
 * slashes. Exposed parameters set a group's volume in decibels, and the gain read back is linear
 * and includes the parent's. Bad input either yields no mixer or drops just the entries that are
 * wrong.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Without a running engine, resources come from the source tree's content folder.
std::shared_ptr<AudioMixer> GameMixer() { return Resources::Load<AudioMixer>("AudioMixer"); }

// Turns groups into their paths and keeps their order, so one comparison checks both which groups
// were found and in what sequence.
std::vector<std::string> Paths(const std::vector<std::shared_ptr<AudioMixerGroup>>& groups)
{
    std::vector<std::string> paths;
    for (const auto& g : groups) {
        paths.push_back(g->GetPath());
    }
    return paths;
}

}  // namespace

TEST(AudioMixer, FindsGroupsByWholeNamesInDeclarationOrder)
{
    const auto mixer = GameMixer();
    ASSERT_TRUE(mixer);
    struct Case {
        std::string subPath;
        std::vector<std::string> found;
    };
    // Names match whole: "GM" does not find BGM. "Master" also returns both children because it is
    // part of their paths, and an empty search returns every group.
    const std::vector<Case> cases{
        {"BGM", {"Master/BGM"}},
        {"SFX", {"Master/SFX"}},
        {"Master/SFX", {"Master/SFX"}},
        {"Master", {"Master", "Master/BGM", "Master/SFX"}},
        {"GM", {}},
        {"", {"Master", "Master/BGM", "Master/SFX"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Paths(mixer->FindMatchingGroups(c.subPath)), c.found) << c.subPath;
    }
}

TEST(AudioMixer, ExposedVolumesAreDecibelsOnTheirGroup)
{
    const auto mixer = GameMixer();
    ASSERT_TRUE(mixer);
    const auto bgm = mixer->FindMatchingGroups("BGM").front();
    const auto sfx = mixer->FindMatchingGroups("SFX").front();
    EXPECT_EQ(mixer->GetFloat("BGM_Volume"), 0.f);
    EXPECT_TRUE(mixer->SetFloat("BGM_Volume", -20.f));
    EXPECT_EQ(mixer->GetFloat("BGM_Volume"), -20.f);
    // Gain is 10^(dB / 20), so -20 dB is 0.1. SFX stays at 1, since the two are siblings.
    EXPECT_NEAR(bgm->GetGain(), 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(sfx->GetGain(), 1.f);
    EXPECT_TRUE(mixer->SetFloat("SFX_Volume", -200.f));  // below the floor: silence, not a tiny gain
    EXPECT_EQ(mixer->GetFloat("SFX_Volume"), AudioMixerGroup::SilentDb);
    EXPECT_FLOAT_EQ(sfx->GetGain(), 0.f);
    mixer->FindMatchingGroups("Master").front()->SetVolumeDb(-6.0206f);  // a parent scales its children
    // -6.0206 dB is a gain of 0.5, and 0.5 * 0.1 = 0.05. BGM's own volume is untouched; the
    // parent's gain is multiplied in.
    EXPECT_NEAR(bgm->GetGain(), 0.05f, 1e-4f);
}

TEST(AudioMixer, UnknownParameterIsRefusedWithAWarning)
{
    const auto mixer = GameMixer();
    ASSERT_TRUE(mixer);
    LogCapture capture;
    EXPECT_FALSE(mixer->SetFloat("Music_Volume", -3.f));
    EXPECT_FALSE(mixer->GetFloat("Music_Volume"));
    EXPECT_TRUE(capture.Contains(ELogLevel::Warning, "AudioMixer->SetFloat: AudioMixer exposes no parameter Music_Volume"));
}

TEST(AudioMixer, MalformedFilesGiveNoMixerAndBadEntriesAreSkipped)
{
    // The four texts fail at different depths: not JSON, not an object, no groups, and groups that
    // are not a list.
    for (const char* text : {"not json", "[]", "{}", R"({"groups": 3})"}) {
        LogCapture capture;
        EXPECT_FALSE(AudioMixer::Parse("Broken", text)) << text;
        EXPECT_TRUE(capture.Contains(ELogLevel::Warning, "AudioMixer->Parse: Broken is not a mixer")) << text;
    }
    LogCapture capture;
    // Four entries are dropped: the empty name, the number 7, BGM with an unknown parent, and X
    // with an unknown group. Master and SFX remain, and SFX_Volume starts at the -6 dB given on
    // its group.
    const auto mixer = AudioMixer::Parse("Partial", R"({"groups": [{"name": "Master"}, {"name": ""}, 7, {"name": "BGM", "parent": "Nowhere"},
        {"name": "SFX", "parent": "Master", "volume": -6}], "exposed": [{"name": "SFX_Volume", "group": "SFX"}, {"name": "X", "group": "Y"}]})");
    ASSERT_TRUE(mixer);
    EXPECT_EQ(Paths(mixer->Groups()), (std::vector<std::string>{"Master", "Master/SFX"}));
    EXPECT_EQ(mixer->GetFloat("SFX_Volume"), -6.f);
    EXPECT_FALSE(mixer->GetFloat("X"));
    EXPECT_EQ(capture.CountContaining("skipped"), 4) << capture.Dump();
}
