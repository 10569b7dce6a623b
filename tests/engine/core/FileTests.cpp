/*
 * Checks whole-file reads, writes, moves and deletes against a real temporary folder. Writes go to
 * a temp file beside the target, named with a ".tmp" suffix, which is then renamed over it, so a
 * failed write leaves the target as it was. Failed reads return nullopt and failed writes, moves
 * or deletes return false, with an error in the log.
 */
#include "engine/core/File.h"

#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Sets up files without going through the class under test. Binary mode keeps the bytes as given
// on every platform.
void WritePlain(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

TEST(File, AtomicWritesRoundTripAndLeaveNoTempFile)
{
    const TempDir dir;
    // The zero byte would cut short anything treated as a C string, and 0x0a would change under
    // newline translation.
    const std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', 0x00, 0xff, 0x0a};
    ASSERT_TRUE(File::WriteAllBytesAtomic(dir / "a.png", bytes));
    EXPECT_EQ(File::ReadAllBytes(dir / "a.png"), bytes);

    // A leftover under the very name the writer uses for its temp file must not block the write or
    // leak into the result.
    WritePlain(dir / "b.json.tmp", "stale half-written temp from a crash");
    ASSERT_TRUE(File::WriteAllText(dir / "b.json", "{\"v\":1}"));
    ASSERT_TRUE(File::WriteAllText(dir / "b.json", "{\"v\":2}"));
    EXPECT_EQ(File::ReadAllText(dir / "b.json"), "{\"v\":2}");

    ASSERT_TRUE(File::WriteAllText(dir / "empty.txt", ""));
    // An empty file reads as an empty vector, which differs from the nullopt of a failed read.
    EXPECT_EQ(File::ReadAllBytes(dir / "empty.txt"), std::vector<std::uint8_t>{});

    EXPECT_FALSE(File::Exists(dir / "a.png.tmp"));
    EXPECT_FALSE(File::Exists(dir / "b.json.tmp"));
}

TEST(File, ReadFailuresLogAndGiveNone)
{
    const TempDir dir;
    LogCapture log;
    EXPECT_EQ(File::ReadAllBytes(dir / "missing.bin"), std::nullopt);
    EXPECT_EQ(File::ReadAllText(dir.Path()), std::nullopt);
    EXPECT_TRUE(log.Contains(ELogLevel::Error, "File->ReadAllBytes: no file")) << log.Dump();
    EXPECT_TRUE(log.Contains(ELogLevel::Error, "File->ReadAllText: not a file")) << log.Dump();
}

TEST(File, FailedWriteKeepsTheTargetAndRemovesTheTemp)
{
    const TempDir dir;
    // A folder with a file in it stands where the target should go. The temp file can be written
    // beside it, but the rename over it fails.
    std::filesystem::create_directory(dir / "taken");
    WritePlain(dir / "taken" / "inside.txt", "kept");
    LogCapture log;

    // The parent folder is missing and is not created, so this fails before any rename.
    EXPECT_FALSE(File::WriteAllText(dir / "no-such-folder" / "x.txt", "x"));
    EXPECT_FALSE(File::WriteAllBytesAtomic(dir / "taken", std::vector<std::uint8_t>{1, 2}));

    EXPECT_EQ(log.CountContaining("File->WriteAllText: cannot create"), 1) << log.Dump();
    EXPECT_EQ(log.CountContaining("File->WriteAllBytesAtomic: cannot rename"), 1) << log.Dump();
    EXPECT_EQ(File::ReadAllText(dir / "taken" / "inside.txt"), "kept");
    // The failed rename must clean up its temp file.
    EXPECT_FALSE(File::Exists(dir / "taken.tmp"));
}

TEST(File, ExistsDeleteAndMove)
{
    const TempDir dir;
    WritePlain(dir / "a", "A");
    WritePlain(dir / "b", "B");
    EXPECT_TRUE(File::Exists(dir / "a"));
    EXPECT_FALSE(File::Exists(dir.Path()));  // a folder is not a file

    // The target exists already, and Move replaces its content with "A".
    EXPECT_TRUE(File::Move(dir / "a", dir / "b"));
    EXPECT_FALSE(File::Exists(dir / "a"));
    EXPECT_EQ(File::ReadAllText(dir / "b"), "A");

    EXPECT_TRUE(File::Delete(dir / "b"));
    EXPECT_TRUE(File::Delete(dir / "b"));  // nothing left to delete is a success

    LogCapture log;
    EXPECT_FALSE(File::Move(dir / "gone", dir / "c"));
    // The folder is empty by now, so a plain filesystem remove would have deleted it. Delete has
    // to refuse it for being a folder.
    EXPECT_FALSE(File::Delete(dir.Path()));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path()));
    EXPECT_TRUE(log.Contains("File->Move: cannot rename")) << log.Dump();
    EXPECT_TRUE(log.Contains("File->Delete: not a file")) << log.Dump();
}
