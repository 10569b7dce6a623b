/*
 * Checks the text editor on strings in memory and on files. Content is read first, then changed by
 * whole-text replacements or by line edits, and then written out; editing before any content is
 * read is refused with a warning. The result of each edit call tells whether it had an effect, and
 * the log records refusals and changed lines.
 */
#include "TempDir.h"
#include "TestWorld.h"
#include "engine/core/File.h"
#include "framework/Widget/TextModifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Nuvo::Core::Widget::TextModifier;

namespace {

TEST(TextModifier, ModifyTextsReplacesEveryOccurrenceAndSaysWhetherAnythingChanged)
{
    TestWorld world;
    TextModifier modifier("[Build]");
    EXPECT_FALSE(modifier.ModifyTexts(std::vector<TextModifier::TextMod>{{"a", "b"}}));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Warning, "[Build] TextModifier->ModifyTexts: no content"));

    modifier.ReadFromString("minSdk 19; minSdk 19");
    EXPECT_FALSE(modifier.ModifyTexts({}));
    EXPECT_TRUE(world.Log().Contains("[Build] TextModifier->ModifyTexts: no text mods"));
    // The second mod has an empty search text; it must neither alter the text nor stop the first
    // mod from working.
    EXPECT_TRUE(modifier.ModifyTexts(std::vector<TextModifier::TextMod>{{"19", "21"}, {"", "x"}}));
    EXPECT_EQ(modifier.WriteToString(), "minSdk 21; minSdk 21");
    // Neither mod counts as a change: the first finds nothing, and the second replaces "21" by the
    // same text.
    EXPECT_FALSE(modifier.ModifyTexts(std::vector<TextModifier::TextMod>{{"absent", "x"}, {"21", "21"}}));
}

TEST(TextModifier, ModifyLinesWritesBeforesReplacesAndAfters)
{
    // In the two-mod row both patterns match "b". The befores 1 and 2 come first in array order,
    // then the line as "B", because only the second mod has a replacement, then the afters 3 and
    // 4.
    struct Case {
        const char* name;
        std::vector<TextModifier::LineMod> mods;
        const char* result;
        bool matched;
    };
    // Fields: pattern, before, after, replace.
    const std::vector<Case> cases{
        {"only an after keeps the line", {{"b", "", "after b", ""}}, "a\nb\nafter b\nc\n", true},
        {"replace and before", {{"b", "before b", "", "B"}}, "a\nbefore b\nB\nc\n", true},
        {"two mods in array order",
         {{"b", "1", "3", ""}, {"b", "2", "4", "B"}},
         "a\n1\n2\nB\n3\n4\nc\n",
         true},
        {"no match", {{"z", "x", "y", "w"}}, "a\nb\nc\n", false},
    };
    for (const Case& c : cases) {
        TestWorld world;
        TextModifier modifier;
        // Mixes three line endings on purpose; each one splits a line, and the result is written
        // with "\n" throughout.
        modifier.ReadFromString("a\r\nb\rc\n");
        EXPECT_EQ(modifier.ModifyLines(c.mods), c.matched) << c.name;
        EXPECT_EQ(modifier.WriteToString(), c.result) << c.name;
        // A matched line is logged once, even when two mods apply to it.
        EXPECT_EQ(world.Log().CountContaining(" TextModifier->ModifyLines: [Pattern]: b\n[Original]:\nb\n[Modified]:\n"),
                  c.matched ? 1 : 0)
            << c.name;
    }
}

TEST(TextModifier, ReadsAndWritesFiles)
{
    TestWorld world;
    TempDir dir;
    TextModifier modifier("[Tool]");
    EXPECT_FALSE(modifier.ReadFromFile(dir / "missing.gradle"));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Warning, "[Tool] TextModifier->ReadFromFile: file not exists in path: " +
                                                             (dir / "missing.gradle").string()));

    ASSERT_TRUE(File::WriteAllText(dir / "build.gradle", "versionCode 1\n"));
    ASSERT_TRUE(modifier.ReadFromFile(dir / "build.gradle"));
    modifier.ModifyTexts(std::vector<TextModifier::TextMod>{{"1", "2"}});
    ASSERT_TRUE(modifier.WriteToFile(dir / "build.gradle"));
    // Read back from disk, so this covers the edit and the write together.
    EXPECT_EQ(File::ReadAllText(dir / "build.gradle"), "versionCode 2\n");
}

}  // namespace
