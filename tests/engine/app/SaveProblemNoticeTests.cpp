/*
 * Makes real preference saves fail by swapping the data folder for a plain file, and checks when
 * the notice appears, what it says and when it stays away. The long test takes one world through
 * failing, still failing, mended and failing again, so each stage relies on the state the one
 * before it left. BreakDataFolder and MendDataFolder must alternate, because the real folder waits
 * under a ".kept" name in between.
 */
#include "engine/app/SaveProblemNotice.h"

#include "TestWorld.h"
#include "engine/core/File.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

SaveProblemNotice& Notice(TestWorld& world) { return *world.GetEngine().GetSystem<SaveProblemNotice>(); }

std::vector<std::string> NoticeTexts(const GameObject& notice)
{
    std::vector<std::string> texts;
    for (const Text* text : notice.GetComponentsInChildren<Text>()) {
        texts.push_back(text->GetText());
    }
    return texts;
}

// The data folder becomes a file, as a full or broken disk would leave it: every save fails.
void BreakDataFolder(const std::filesystem::path& data)
{
    std::filesystem::rename(data, std::filesystem::path(data.string() + ".kept"));
    ASSERT_TRUE(File::WriteAllText(data, "not a folder"));
}

void MendDataFolder(const std::filesystem::path& data)
{
    std::filesystem::remove(data);
    std::filesystem::rename(std::filesystem::path(data.string() + ".kept"), data);
}

// Counts by name among the persistent scene's roots, so a duplicate that Showing() does not return
// is found too.
int NoticesAlive()
{
    int count = 0;
    for (const GameObject* root : SceneManager::GetSceneByName(SceneManager::PersistentSceneName).GetRootGameObjects()) {
        count += root->GetName() == "SaveProblemNotice" ? 1 : 0;
    }
    return count;
}

}  // namespace

TEST(SaveProblemNotice, AFailingSaveIsToldOnceWithItsReasonAndToldAgainAfterSavingWorkedAgain)
{
    TestWorldOptions options;
    // Preferences have to be written to disk here, or breaking the data folder would make no save
    // fail.
    options.filePrefs = true;
    TestWorld world(options);
    world.Step();
    EXPECT_EQ(Notice(world).Showing(), nullptr);

    BreakDataFolder(world.DataDir());
    for (int frame = 0; frame < 30; ++frame) {
        Prefs::SetInt("Counter", frame);  // a change every frame: a save every frame, each failing
        world.Step();
    }
    ASSERT_NE(Notice(world).Showing(), nullptr);
    // The whole list is compared, so the title must come first and nothing may follow the reason,
    // which is the system's text for a path whose parent is a file.
    EXPECT_EQ(NoticeTexts(*Notice(world).Showing()),
              (std::vector<std::string>{SaveProblemNotice::Title, "Not a directory"}));
    EXPECT_EQ(NoticesAlive(), 1) << "one notice, not one a frame";
    EXPECT_TRUE(Prefs::HasFailedToSave());

    // Waits half a second past the display time, then makes a change, so a save is due while the
    // folder is still broken.
    world.StepSeconds(SaveProblemNotice::ShowSeconds + 0.5f);
    Prefs::SetInt("Counter", 100);
    world.Step(2);
    EXPECT_EQ(Notice(world).Showing(), nullptr) << "gone after its time, and not shown again while saving still fails";

    MendDataFolder(world.DataDir());
    // This save succeeds; it empties the problem text and lets the next failure be shown again.
    Prefs::SetInt("Counter", 101);
    world.Step(2);
    EXPECT_EQ(Prefs::SaveProblem(), "");
    EXPECT_EQ(Notice(world).Showing(), nullptr);

    BreakDataFolder(world.DataDir());
    Prefs::SetInt("Counter", 102);
    world.Step(2);
    EXPECT_NE(Notice(world).Showing(), nullptr) << "a new failure is told again";
    MendDataFolder(world.DataDir());
}

TEST(SaveProblemNotice, ASessionThatSavesShowsNothing)
{
    TestWorldOptions options;
    options.filePrefs = true;
    TestWorld world(options);
    for (int frame = 0; frame < 10; ++frame) {
        Prefs::SetInt("Counter", frame);
        world.Step();
    }
    EXPECT_EQ(Notice(world).Showing(), nullptr);
    EXPECT_FALSE(Prefs::HasFailedToSave());
}
